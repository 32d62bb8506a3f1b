#pragma once
// What the tests of the partnership windows share: a set with the attachment's numbers 1 (pit)
// and 2 (pit + 1), an amount typed and left, a box's frame white or grey.
#include <QString>

#include "core/checks/errModule.h"
#include "widgets/Krata.h"
#include "../OknoZalacznikaTest.h"

namespace kalvar::test {

class SpolkiOknaTest : public OknoZalacznikaTest {
protected:
    void dwa(const char* glowny, int rok, const char* symbol, const char* wersja) {
        zestaw(glowny, rok, 0);
        zalacznik(symbol, wersja, 1, pit);
        zalacznik(symbol, wersja, 2, pit + 1);
    }
    bool biala(int n) const { return K<TKrata>(NazwaB(n))->Brush().color() == KolorPola(GetKolorPola(true)); }
    void wpisz(int n, const char* tekst) {
        type(F(n), tekst);
        tab();
    }
    QString E(int n) const { return F(n)->text(); }
};

}  // namespace kalvar::test
