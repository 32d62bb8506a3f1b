#include "windows/main/lumpsum/FPit28S_25Frm.h"

#include "core/Deklar.h"
#include "model/lumpsum/uPit28S_25.h"
#include "shell/sets/FormWindows.h"

namespace kalvar {

namespace {

// The form as printed in 2022: the increases and decreases of revenue come from PIT/WZR, whose
// count (box 195) moves the boxes from there on by one; the payment-terminal expenses open page
// 2 and the lump sum paid closes page 5.
const CechyTabeliPit28S kCechy{
    .wersja = 25,
    .K = 1,
    .zmianyWpisywane = false,
    .strona71 = 2,
    .stronaZaplaty = 5,
    .przyciskStrat = "F51Btn",
    .strony = {{"Strona &1", {{1, 70}}},
               {"Strona &2", {{71, 94}}},
               {"Strona &3", {{95, 117}}},
               {"Strona &4", {{118, 141}}},
               {"Strona &5", {{142, 175}}},
               {"Strona &6", {{176, 198}}}},
};

const BoxTable& tabela() {
    static const BoxTable t = TabelaPit28S(kCechy);
    return t;
}

const bool tabelaZarejestrowana = registerBoxTable(form::PIT28S, 25, tabela);
const bool oknoZarejestrowane = RejestrujOkno<TPit28S_25Frm>(form::PIT28S, "25");

}  // namespace

const BoxTable& TabelaPit28S_25() { return tabela(); }

const OpisOkna& OpisPit28S_25() {
    static const OpisOkna o{
        .tabela = &tabela(),
        .klasa = "TPit28S_25Frm",
        .ostatniePole = 198,
        .szerokosc = 1240,
        .wysokosc = 740,
        .wprowadzane = {{1, 1}, {5, 5}, {7, 9}, {10, 18}, {40, 48}, {68, 69}, {71, 71}, {131, 131}, {152, 152},
                        {164, 166}, {171, 173}, {176, 190}, {192, 192}, {198, 198}},
        .stale = {{6, "F6_1"}, {191, "FZgodaOPP"}, {198, "FZarzadca"}},
        .kwoty = {{10, 18}, {40, 48}, {68, 69}, {71, 71}, {131, 131}, {152, 152}, {164, 166}, {171, 173},
                  {176, 187}, {189, 189}},
        .kropki = {{10, 18}},
        .pokazywane = {{10, 187}, {189, 189}},
        .stronyKolka = {1, 2, 3, 4, 5},
    };
    return o;
}

}  // namespace kalvar

TPit28S_25Frm::TPit28S_25Frm(QWidget* parent)
    : TPit28SFrm(kalvar::OpisPit28S_25(), std::make_unique<kalvar::ModelFormy<TPit28S_25>>(), parent) {}
