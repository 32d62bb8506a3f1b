/*
 * Fixes the layout of PIT/WZR version 2 and registers its window. ukladWZR builds that layout
 * once, as a function-local static, on first call. The table builder, the window constructor and
 * OpisPitWZR_2 all read the same object. The table is built by TabelaDlugow and reached through
 * TabelaWersji.
 */
#include "windows/attachments/dlugi/FPitWZR_2Frm.h"

#include "core/Deklar.h"

namespace kalvar {

namespace {

const UkladDlugow& ukladWZR() {
    static const UkladDlugow u{
        .rodzaj = form::PITWZR,
        .wersja = 2,
        .sekcje = TPitWZR_2::Sekcje,
        .klasa = "TPitWZR_2Frm",
        .tytul = "PIT/WZR  INFORMACJA O WIERZYTELNOŚCIACH I ZOBOWIĄZANIACH ZMNIEJSZAJĄCYCH LUB ZWIĘKSZAJĄCYCH "
                 "PRZYCHODY, WYNIKAJĄCYCH Z TRANSAKCJI HANDLOWYCH",
        .uwaga = "Załącznik do zeznań PIT-28 i PIT-28S.",
        .wierszeNaStronie = {3, 5, 5, 3},
        .dzialalnosci = {"działalność gospodarcza", "sprzedaż przetworzonych produktów roślinnych i zwierzęcych"}};
    return u;
}

BoxTable zbudujWZR() { return TabelaDlugow(ukladWZR()); }

}  // namespace

// The caller supplies the description and model; the layout is always ukladWZR.
TPitWZRFrm::TPitWZRFrm(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, QWidget* parent)
    : TOknoDlugow(opis, std::move(model), ukladWZR(), parent) {}

const BoxTable& TabelaPitWZR_2() { return TabelaWersji<zbudujWZR>(); }
OpisOkna OpisPitWZR_2() { return OpisDlugow(TabelaPitWZR_2(), ukladWZR()); }

// Runs at static initialisation and registers TabelaPitWZR_2 as the function that gives the table.
const bool zarejestrowane = RejestrujWersje<TPitWZR_2Frm>(form::PITWZR, 2, TabelaPitWZR_2);

}  // namespace kalvar
