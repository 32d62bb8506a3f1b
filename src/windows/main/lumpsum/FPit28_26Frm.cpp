#include "windows/main/lumpsum/FPit28_26Frm.h"

#include "core/Deklar.h"
#include "model/lumpsum/uPit28_26.h"
#include "shell/sets/FormWindows.h"

namespace kalvar {

namespace {

// The form as printed in 2023: the increases and decreases of revenue are typed in, the lump sum
// paid stands with the monthly lump sums, the refund account has a page of its own.
const CechyTabeliPit28 kCechy{
    .wersja = 26,
    .K = 0,
    .zmianyWpisywane = true,
    .stronaZaplaty = 9,
    .stronaRachunku = 10,
    .poczatkiStron = {157, 176, 197},
    .strony = {{"Strona &1", {{1, 24}, {273, 273}}},
               {"Strona &2", {{25, 72}}},
               {"Strona &3", {{96, 105}}},
               {"Strona &4", {}},
               {"Strona &5", {{144, 144}}},
               {"Strona &6", {{157, 157}, {170, 170}}},
               {"Strona &7", {{183, 183}}},
               {"Strona &8", {{208, 233}}},
               {"Strona &9", {{234, 265}}},
               {"Strona 10", {{266, 272}}}},
    .dodInfo1 = "podatnik wybrał kwartalny sposób opłacania ryczałtu na podstawie art. 21 ust. 1a ustawy",
    .dodInfo2 = "podatnik wybrał metodę ustalania daty powstania przychodów na podstawie art. 14 ust. 1j ustawy "
                "o podatku dochodowym",
    .formyPitD = "1. PIT-28|2. PIT-36|3. PIT-37",
};

const BoxTable& tabela() {
    static const BoxTable t = TabelaPit28(kCechy);
    return t;
}

const bool tabelaZarejestrowana = registerBoxTable(form::PIT28, 26, tabela);
const bool oknoZarejestrowane = RejestrujOkno<TPit28_26Frm>(form::PIT28, "26");

}  // namespace

const BoxTable& TabelaPit28_26() { return tabela(); }

const OpisOkna& OpisPit28_26() {
    static const OpisOkna o{
        .tabela = &tabela(),
        .klasa = "TPit28_26Frm",
        .ostatniePole = 273,
        .szerokosc = 1240,
        .wysokosc = 740,
        .wprowadzane = {{1, 1}, {5, 5}, {7, 18}, {20, 20}, {22, 22}, {24, 33}, {45, 46}, {48, 48}, {63, 72},
                        {96, 96}, {104, 105}, {144, 144}, {157, 157}, {170, 170}, {183, 183}, {208, 209},
                        {224, 226}, {232, 233}, {235, 235}, {238, 253}, {255, 255}, {262, 262}, {266, 269},
                        {271, 271}},
        .stale = {{6, "FCel_Zloz_1"}, {19, "F19"},         {21, "F21"},          {23, "F23"},
                  {234, "FZwol_1"},   {254, "FZgodaOPP"},  {260, "FPitD_Kto_1"}, {261, "FPitD_Form_1"},
                  {262, "FPitD_Info"}, {263, "FKDR"},      {271, "FPelnomocnik"}, {273, "FRodz_Kor_1"}},
        .kwoty = {{20, 20}, {22, 22}, {24, 33}, {45, 46}, {48, 48}, {63, 72}, {96, 96}, {100, 100}, {102, 102},
                  {104, 105}, {144, 144}, {157, 157}, {170, 170}, {183, 183}, {208, 209}, {224, 226}, {230, 230},
                  {232, 233}, {235, 235}, {238, 250}, {252, 252}},
        .kropki = {{25, 33}, {45, 46}, {48, 48}, {104, 105}},
        .pokazywane = {{20, 20}, {22, 22}, {24, 233}, {235, 250}, {252, 252}},
        .stronyKolka = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
    };
    return o;
}

}  // namespace kalvar

TPit28_26Frm::TPit28_26Frm(QWidget* parent)
    : TPit28Frm(kalvar::OpisPit28_26(), std::make_unique<kalvar::ModelFormy<TPit28_26>>(), parent) {}
