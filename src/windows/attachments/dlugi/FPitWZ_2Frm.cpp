/*
 * Supplies the layout that makes the shared bad-debt window into PIT/WZ version 2, and registers
 * that window. The page quotas 3, 5, 5, 5, 5, 1 hold 24 debt rows, two per section. There are
 * three activities, one for each group of four sections, and ticks go on the first four sections.
 * The box table and the window description are both built from this one layout.
 */
#include "windows/attachments/dlugi/FPitWZ_2Frm.h"

#include "core/Deklar.h"

namespace kalvar {

namespace {

const UkladDlugow& ukladWZ() {
    // Kept as a function static because TOknoDlugow holds the layout by reference for as long as
    // the window lives.
    static const UkladDlugow u{
        .rodzaj = form::PITWZ,
        .wersja = 2,
        .sekcje = TPitWZ_2::Sekcje,
        .klasa = "TPitWZ_2Frm",
        .tytul = "PIT/WZ  INFORMACJA O WIERZYTELNOŚCIACH I ZOBOWIĄZANIACH ZMNIEJSZAJĄCYCH LUB ZWIĘKSZAJĄCYCH "
                 "PODSTAWĘ OPODATKOWANIA (STRATĘ) WYNIKAJĄCYCH Z TRANSAKCJI HANDLOWYCH",
        .uwaga = "Załącznik do zeznań: PIT-36, PIT-36S, PIT-36L i PIT-36LS.",
        .wierszeNaStronie = {3, 5, 5, 5, 5, 1},
        .dzialalnosci = {"działalność gospodarcza", "działy specjalne produkcji rolnej",
                         "sprzedaż przetworzonych produktów roślinnych i zwierzęcych"},
        .sekcjeZeZnacznikami = 4,
        .znacznik = "Przepisz do PIT/IP"};
    return u;
}

BoxTable zbudujWZ() { return TabelaDlugow(ukladWZ()); }

}  // namespace

TPitWZFrm::TPitWZFrm(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, QWidget* parent)
    : TOknoDlugow(opis, std::move(model), ukladWZ(), parent) {}

// Asked afresh each time PokazWlasne runs. The cast assumes that the model behind this window is a
// TCustPitWZ.
bool TPitWZFrm::ZnacznikiWidoczne() const { return static_cast<const TCustPitWZ&>(dlugi()).JestPitIP(); }

const BoxTable& TabelaPitWZ_2() { return TabelaWersji<zbudujWZ>(); }
OpisOkna OpisPitWZ_2() { return OpisDlugow(TabelaPitWZ_2(), ukladWZ()); }

const bool zarejestrowaneWZ = RejestrujWersje<TPitWZ_2Frm>(form::PITWZ, 2, TabelaPitWZ_2);

}  // namespace kalvar
