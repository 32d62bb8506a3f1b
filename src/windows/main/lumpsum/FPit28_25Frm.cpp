/*
 * Builds the PIT-28 version 25 window from the feature record kCechy. The box table is made from
 * kCechy once, on the first call of tabela(), and the description of the window's lists is made
 * once from that same table. The registration runs while this unit's statics are initialised and
 * hands over the function tabela rather than a table, so the table is built only when it is first
 * asked for. The number map holds Przesun(260, 273, 1) for boxes 260 to 273.
 */
#include "windows/main/lumpsum/FPit28_25Frm.h"

#include "core/Deklar.h"

namespace kalvar {

namespace {

// The form as printed in 2022: the increases and decreases of revenue come from PIT/WZR, whose
// box 260 moves the boxes from there on by one; the lump sum paid closes page 8 and the refund
// account page 9.
const CechyTabeliPit28 kCechy{
    .uklad = {.version = 25,
              .pages = {{"Strona &1", {{1, 24}, {274, 274}}},
                        {"Strona &2", {{25, 72}}},
                        {"Strona &3", {{96, 105}}},
                        {"Strona &4", {}},
                        {"Strona &5", {}},
                        {"Strona &6", {}},
                        {"Strona &7", {{183, 183}}},
                        {"Strona &8", {{208, 235}}},
                        {"Strona &9", {{238, 273}}}},
              .map = {.numbers = {Przesun(260, 273, 1)}}},
    .liczbaPitWZR = true,
    .zmianyWpisywane = false,
    .stronaZaplaty = 8,
    .stronaRachunku = 9,
    .poczatkiStron = {159, 182, 203},
    .dodInfo1 = "1. podatnik wybrał kwartalny sposób opłacania ryczałtu na podstawie art. 21 ust. 1a ustawy",
    .dodInfo2 = "2. podatnik wybrał metodę ustalania daty powstania przychodów na podstawie art. 14 ust. 1j "
                "ustawy o podatku dochodowym",
    .formyPitD = "PIT-28|PIT-36|PIT-37",
};

// A function-local static: it is built on the first call, and every later call gets the same
// table.
const BoxTable& tabela() {
    static const BoxTable t = TabelaPit28(kCechy);
    return t;
}

// Runs at static initialisation; the bool exists only so that the call is made.
const bool zarejestrowane = RejestrujWersje<TPit28_25Frm>(form::PIT28, 25, tabela);

}  // namespace

const BoxTable& TabelaPit28_25() { return tabela(); }

// Built once, from the same table. ostatniePole is 274, the box kept alone on page 1, and all nine
// pages of the layout are listed.
const OpisOkna& OpisPit28_25() {
    static const OpisOkna o = ListyZTabeli({.tabela = &tabela(),
                                            .klasa = "TPit28_25Frm",
                                            .ostatniePole = 274,
                                            .szerokosc = 1240,
                                            .wysokosc = 740,
                                            .stronyKolka = {1, 2, 3, 4, 5, 6, 7, 8, 9},
                                            .wyjatki = WyjatkiPit28(kCechy),
                                            .reguly = RegulyPit28()});
    return o;
}

}  // namespace kalvar
