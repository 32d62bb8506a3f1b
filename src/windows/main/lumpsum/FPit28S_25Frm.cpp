#include "windows/main/lumpsum/FPit28S_25Frm.h"

#include "core/Deklar.h"

namespace kalvar {

namespace {

// The form as printed in 2022: the increases and decreases of revenue come from PIT/WZR, whose
// count (box 195) moves the boxes from there on by one; the payment-terminal expenses open page
// 2 and the lump sum paid closes page 5.
const CechyTabeliPit28S kCechy{
    .uklad = {.version = 25,
              .pages = {{"Strona &1", {{1, 70}}},
                        {"Strona &2", {{71, 94}}},
                        {"Strona &3", {{95, 117}}},
                        {"Strona &4", {{118, 141}}},
                        {"Strona &5", {{142, 175}}},
                        {"Strona &6", {{176, 198}}}},
              .map = {.numbers = {Przesun(195, 197, 1)}}},
    .liczbaPitWZR = true,
    .zmianyWpisywane = false,
    .strona71 = 2,
    .stronaZaplaty = 5,
    .przyciskStrat = "F51Btn",
};

const BoxTable& tabela() {
    static const BoxTable t = TabelaPit28S(kCechy);
    return t;
}

const bool zarejestrowane = RejestrujWersje<TPit28S_25Frm>(form::PIT28S, 25, tabela);

}  // namespace

const BoxTable& TabelaPit28S_25() { return tabela(); }

const OpisOkna& OpisPit28S_25() {
    static const OpisOkna o = ListyZTabeli({.tabela = &tabela(),
                                            .klasa = "TPit28S_25Frm",
                                            .ostatniePole = 198,
                                            .szerokosc = 1240,
                                            .wysokosc = 740,
                                            .stronyKolka = {1, 2, 3, 4, 5},
                                            // The additional-information ticks have no entry.
                                            .wyjatki = {.bezWpisu = kCechy.uklad.map.numbers({{195, 196}})}});
    return o;
}

}  // namespace kalvar
