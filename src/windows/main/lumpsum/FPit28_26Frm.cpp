/*
 * Builds the PIT-28 version 26 window the same way as version 25. One box table is made from
 * kCechy on the first call of tabela(), and a description of the lists is made once from it. The
 * registration for form PIT28 version 26 runs while this unit's statics are initialised. This
 * layout has no number map and has ten pages, the last holding boxes 266 to 272.
 */
#include "windows/main/lumpsum/FPit28_26Frm.h"

#include "core/Deklar.h"

namespace kalvar {

namespace {

// The form as printed in 2023: the increases and decreases of revenue are typed in, the lump sum
// paid stands with the monthly lump sums, the refund account has a page of its own.
const CechyTabeliPit28 kCechy{
    .uklad = {.version = 26,
              .pages = {{"Strona &1", {{1, 24}, {273, 273}}},
                        {"Strona &2", {{25, 72}}},
                        {"Strona &3", {{96, 105}}},
                        {"Strona &4", {}},
                        {"Strona &5", {{144, 144}}},
                        {"Strona &6", {{157, 157}, {170, 170}}},
                        {"Strona &7", {{183, 183}}},
                        {"Strona &8", {{208, 233}}},
                        {"Strona &9", {{234, 265}}},
                        {"Strona 10", {{266, 272}}}}},
    .zmianyWpisywane = true,
    .stronaZaplaty = 9,
    .stronaRachunku = 10,
    .poczatkiStron = {157, 176, 197},
    .dodInfo1 = "podatnik wybrał kwartalny sposób opłacania ryczałtu na podstawie art. 21 ust. 1a ustawy",
    .dodInfo2 = "podatnik wybrał metodę ustalania daty powstania przychodów na podstawie art. 14 ust. 1j ustawy "
                "o podatku dochodowym",
    .formyPitD = "1. PIT-28|2. PIT-36|3. PIT-37",
};

// A function-local static: it is built on the first call, and every later call gets the same
// table.
const BoxTable& tabela() {
    static const BoxTable t = TabelaPit28(kCechy);
    return t;
}

// Runs at static initialisation; the bool exists only so that the call is made.
const bool zarejestrowane = RejestrujWersje<TPit28_26Frm>(form::PIT28, 26, tabela);

}  // namespace

const BoxTable& TabelaPit28_26() { return tabela(); }

const OpisOkna& OpisPit28_26() {
    // ostatniePole is 273, the box kept alone on page 1, and all ten pages are listed, one more
    // than in version 25.
    static const OpisOkna o = ListyZTabeli({.tabela = &tabela(),
                                            .klasa = "TPit28_26Frm",
                                            .ostatniePole = 273,
                                            .szerokosc = 1240,
                                            .wysokosc = 740,
                                            .stronyKolka = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                            .wyjatki = WyjatkiPit28(kCechy),
                                            .reguly = RegulyPit28()});
    return o;
}

}  // namespace kalvar
