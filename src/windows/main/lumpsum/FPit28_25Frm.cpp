#include "windows/main/lumpsum/FPit28_25Frm.h"

#include "core/Deklar.h"
#include "model/lumpsum/uPit28_25.h"
#include "shell/sets/FormWindows.h"

namespace kalvar {

namespace {

// The form as printed in 2022: the increases and decreases of revenue come from PIT/WZR, whose
// box 260 moves the boxes from there on by one; the lump sum paid closes page 8 and the refund
// account page 9.
const CechyTabeliPit28 kCechy{
    .wersja = 25,
    .K = 1,
    .zmianyWpisywane = false,
    .stronaZaplaty = 8,
    .stronaRachunku = 9,
    .poczatkiStron = {159, 182, 203},
    .strony = {{"Strona &1", {{1, 24}, {274, 274}}},
               {"Strona &2", {{25, 72}}},
               {"Strona &3", {{96, 105}}},
               {"Strona &4", {}},
               {"Strona &5", {}},
               {"Strona &6", {}},
               {"Strona &7", {{183, 183}}},
               {"Strona &8", {{208, 235}}},
               {"Strona &9", {{238, 273}}}},
    .dodInfo1 = "1. podatnik wybrał kwartalny sposób opłacania ryczałtu na podstawie art. 21 ust. 1a ustawy",
    .dodInfo2 = "2. podatnik wybrał metodę ustalania daty powstania przychodów na podstawie art. 14 ust. 1j "
                "ustawy o podatku dochodowym",
    .formyPitD = "PIT-28|PIT-36|PIT-37",
};

const BoxTable& tabela() {
    static const BoxTable t = TabelaPit28(kCechy);
    return t;
}

const bool tabelaZarejestrowana = registerBoxTable(form::PIT28, 25, tabela);
const bool oknoZarejestrowane = RejestrujOkno<TPit28_25Frm>(form::PIT28, "25");

}  // namespace

const BoxTable& TabelaPit28_25() { return tabela(); }

const OpisOkna& OpisPit28_25() {
    static const OpisOkna o{
        .tabela = &tabela(),
        .klasa = "TPit28_25Frm",
        .ostatniePole = 274,
        .szerokosc = 1240,
        .wysokosc = 740,
        .wprowadzane = {{1, 1}, {5, 5}, {7, 18}, {20, 20}, {22, 22}, {24, 33}, {45, 46}, {48, 48}, {63, 72},
                        {96, 96}, {104, 105}, {183, 183}, {208, 209}, {224, 226}, {232, 233}, {235, 235},
                        {238, 253}, {255, 255}, {263, 263}, {267, 270}, {272, 272}},
        .stale = {{6, "FCel_Zloz_1"}, {19, "F19"},         {21, "F21"},          {23, "F23"},
                  {234, "FZwol_1"},   {254, "FZgodaOPP"},  {261, "FPitD_Kto_1"}, {262, "FPitD_Form_1"},
                  {263, "FPitD_Info"}, {264, "FKDR"},      {272, "FPelnomocnik"}, {274, "FRodz_Kor_1"}},
        .kwoty = {{20, 20}, {22, 22}, {24, 33}, {45, 46}, {48, 48}, {63, 72}, {96, 96}, {100, 100}, {102, 102},
                  {104, 105}, {183, 183}, {208, 209}, {224, 226}, {230, 230}, {232, 233}, {235, 235},
                  {238, 250}, {252, 252}},
        .kropki = {{25, 33}, {45, 46}, {48, 48}, {104, 105}},
        .pokazywane = {{20, 20}, {22, 22}, {24, 233}, {235, 250}, {252, 252}},
        .stronyKolka = {1, 2, 3, 4, 5, 6, 7, 8, 9},
    };
    return o;
}

}  // namespace kalvar

TPit28_25Frm::TPit28_25Frm(QWidget* parent)
    : TPit28Frm(kalvar::OpisPit28_25(), std::make_unique<kalvar::ModelFormy<TPit28_25>>(), parent) {}
