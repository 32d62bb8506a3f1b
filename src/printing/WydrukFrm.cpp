/*
 * Prints the fixed-layout forms. The kind picks a version and a template from a table, and the
 * attachment model of that kind and version is created and loaded by id. Its ticks then go into
 * the report's script variables, and the pages are prepared and shown. A kind with no creator is
 * reported with its symbol and version, and nothing is printed.
 */
#include "printing/WydrukFrm.h"

#include "core/Deklar.h"
#include "model/TworzPIT.h"
#include "model/Zalacznik.h"
#include "printing/ZmienneSkryptu.h"

TWydrukFrm* WydrukFrm = nullptr;

namespace {

struct TStalyWydruk {
    std::uint8_t rodzaj;
    int wersja;
    const char* szablon;
};

const TStalyWydruk kStale[] = {
    {kalvar::form::PITWZR, 2, "PitWZR_2.fr3"},
    {kalvar::form::PITWZ, 2, "PitWZ_2.fr3"},
};

}  // namespace

void TWydrukFrm::Drukuj(std::uint8_t rodzaj, int id) {
    const TStalyWydruk* staly = nullptr;
    // The loop does not stop at the first match, so if a kind appeared twice the last row would be
    // used.
    for (const TStalyWydruk& s : kStale)
        if (s.rodzaj == rodzaj) staly = &s;
    if (!staly) return;

    Rap.clearPages();
    const TTworzZalacz tworz = TworcaZalacz(staly->rodzaj, staly->wersja);
    if (!tworz) {
        BrakModelu(Symbol_PIT(staly->rodzaj), std::to_string(staly->wersja));
        return;
    }
    const std::unique_ptr<TZalacznik> model = tworz();
    model->Wczytaj(id);
    FRodzaj = staly->rodzaj;
    if (!WczytajSzablon(staly->szablon)) return;
    UstawZmienneSkryptu(Rap, *model);
    {
        TBiezacy<TZalacznik> biezacy(FZal, model.get());
        Rap.prepare(true);
    }
    PokazStrony();
}

void TWydrukFrm::DrukujUPO(const std::string& nrRefer) {
    Rap.clearPages();
    PrzygotujUPO(nrRefer, true);
    PokazStrony();
}
