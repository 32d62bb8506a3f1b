#include "windows/main/lumpsum/FPit28S_26Frm.h"

#include "core/Deklar.h"

namespace kalvar {

namespace {

// The form as printed in 2023: the increases, decreases and the value left for later years are
// typed in; the lump sum paid stands with the monthly lump sums.
const CechyTabeliPit28S kCechy{
    .uklad = {.version = 26,
              .pages = {{"Strona &1", {{1, 71}}},
                        {"Strona &2", {}},
                        {"Strona &3", {{95, 95}, {107, 107}}},
                        {"Strona &4", {{119, 119}, {131, 131}}},
                        {"Strona &5", {{152, 172}}},
                        {"Strona &6", {{173, 197}}}}},
    .zmianyWpisywane = true,
    .strona71 = 1,
    .stronaZaplaty = 6,
    .przyciskStrat = "F69Btn",
};

const BoxTable& tabela() {
    static const BoxTable t = TabelaPit28S(kCechy);
    return t;
}

const bool zarejestrowane = RejestrujWersje<TPit28S_26Frm>(form::PIT28S, 26, tabela);

}  // namespace

const BoxTable& TabelaPit28S_26() { return tabela(); }

const OpisOkna& OpisPit28S_26() {
    static const OpisOkna o = ListyZTabeli({.tabela = &tabela(),
                                            .klasa = "TPit28S_26Frm",
                                            .ostatniePole = 197,
                                            .szerokosc = 1240,
                                            .wysokosc = 740,
                                            .stronyKolka = {1, 2, 3, 4, 5, 6},
                                            // The additional-information ticks have no entry.
                                            .wyjatki = {.bezWpisu = kCechy.uklad.map.numbers({{195, 196}})}});
    return o;
}

}  // namespace kalvar
