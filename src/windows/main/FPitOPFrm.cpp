/*
 * Builds any PIT-OP version's box table and window from its WersjaOknaPitOP record. TabelaPitOP
 * lays out one page, from the title down to the signature box. It places the contact part and
 * re-letters the signature part according to the record. OpisPitOP makes the window's lists over
 * the table. The constructor looks up the version's registered table by form and version, so that
 * table must be registered before a window is made. It then ties the consent and withdrawal ticks
 * to FPit.
 */
#include "windows/main/FPitOPFrm.h"

#include <string>

#include "core/Deklar.h"
#include "model/basic/custPitOP.h"
#include "windows/main/OknoJednejOsoby.h"

namespace kalvar {

using namespace jednaOsoba;

BoxTable TabelaPitOP(const WersjaOknaPitOP& w) {
    // One page, holding boxes 1 to the record's signature box.
    BoxTable t{form::PITOP, w.wersja, {{"Strona &1", {{1, w.podpis}}}}, {}};
    auto& b = t.boxes;
    TableRows r(t.pages.size());

    b.push_back(Naglowek(1, r(1), w.tytul).Nazwa("TytulLbl"));
    identyfikator(t, r, "Identyfikator podatkowy NIP / numer PESEL podatnika", kMaskaNipPesel, 11);
    b.push_back(Naglowek(1, r(1), "A. MIEJSCE SKŁADANIA OŚWIADCZENIA"));
    b.push_back(Pole(BoxKind::Combo, 5, 1, r(1), 0, "5. Urząd skarbowy, do którego adresowane jest oświadczenie")
                    .Nazwa("FUrzad").Span(4).Dlugosc(60));
    // Taxpayer data from box 6 on, without an address, and with the date filled from the PESEL.
    osoba(t, r, "B. DANE IDENTYFIKACYJNE PODATNIKA", 6, {.adres = false, .dataZPesel = true, .adresDomyslny = false});
    opp(t, r, 1, "C. WNIOSEK O PRZEKAZANIE 1,5% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU PUBLICZNEGO (OPP)", 9, 0);
    // Box 10 carries the record's consent caption. informacjeDodatkowe adds box 12.
    informacjeOPP(t, r, 1, "", 10, w.zgoda, w.informacjeDodatkowe);
    b.push_back(Naglowek(1, r(1), "D. WYCOFANIE ZGODY NA PRZEKAZANIE 1,5% PODATKU NALEŻNEGO"));
    b.push_back(Kratki(w.wycofanie, 1, r(1), 0,
                       numerowany(t, w.wycofanie, "Wycofuję zgodę na przekazanie 1,5% podatku należnego"), "1. tak")
                    .Nazwa("FWycofanie").Span(4));
    // The contact part exists only when kontakt is positive. It holds the phone in box kontakt and
    // the e-mail in kontakt + 1.
    if (w.kontakt > 0) {
        b.push_back(Naglowek(1, r(1), "E. DANE KONTAKTOWE"));
        const int k = r(1);
        b.push_back(Tekst(w.kontakt, 1, k, 0, numerowany(t, w.kontakt, "Telefon")).Nazwa("FTelefon").Span(2));
        b.push_back(Tekst(w.kontakt + 1, 1, k, 2, numerowany(t, w.kontakt + 1, "E-mail")).Nazwa("FEmail").Span(2));
    }
    // Without a contact part the signature becomes part E. Example: version 2 has kontakt 0, so
    // its signature is part E at box 15.
    podpis(t, r, 1,
           w.kontakt > 0 ? "F. PODPIS PODATNIKA / OSOBY REPREZENTUJĄCEJ PODATNIKA"
                         : "E. PODPIS PODATNIKA / OSOBY REPREZENTUJĄCEJ PODATNIKA",
           w.podpis);
    return t;
}

OpisOkna OpisPitOP(const WersjaOknaPitOP& w, const BoxTable& tabela) {
    // The withdrawal's square has no entry: a finding on it leads nowhere.
    return ListyZTabeli({.tabela = &tabela,
                         .klasa = w.klasa,
                         .ostatniePole = w.podpis,
                         .wyjatki = {.bezWpisu = {{w.wycofanie, w.wycofanie}}}});
}

TPitOPFrm::TPitOPFrm(const WersjaOknaPitOP& wersja, std::unique_ptr<ModelOkna> model, QWidget* parent)
    : TOknoZeznania(OpisPitOP(wersja, *findBoxTable(form::PITOP, wersja.wersja)), std::move(model),
                    [this] {
                        DaneZeznania d = jednaOsoba::dane([this]() -> TPitGL& { return pit(); }, Cel::Brak, false);
                        // Turns off the OPP amount notice.
                        d.uwagaKwotyOPP = false;
                        d.znaczniki.push_back(znacznik("FZgodaOPP", [this]() -> bool& { return FPit.OppZgoda; }));
                        d.znaczniki.push_back(znacznik("FWycofanie", [this]() -> bool& { return FPit.Wycofanie; }));
                        return d;
                    }(),
                    [] {
                        OpcjeOkna o;
                        o.ostrzezenia = true;
                        return o;
                    }(),
                    parent),
      FPit(static_cast<TCustPitOP&>(pit())) {}

}  // namespace kalvar
