#include "windows/main/lumpsum/FPit28S_26Frm.h"

#include "core/Deklar.h"
#include "model/lumpsum/uPit28S_26.h"
#include "shell/sets/FormWindows.h"

namespace kalvar {

namespace {

// The form as printed in 2023: the increases, decreases and the value left for later years are
// typed in; the lump sum paid stands with the monthly lump sums.
const CechyTabeliPit28S kCechy{
    .wersja = 26,
    .K = 0,
    .zmianyWpisywane = true,
    .strona71 = 1,
    .stronaZaplaty = 6,
    .przyciskStrat = "F69Btn",
    .strony = {{"Strona &1", {{1, 71}}},
               {"Strona &2", {}},
               {"Strona &3", {{95, 95}, {107, 107}}},
               {"Strona &4", {{119, 119}, {131, 131}}},
               {"Strona &5", {{152, 172}}},
               {"Strona &6", {{173, 197}}}},
};

const BoxTable& tabela() {
    static const BoxTable t = TabelaPit28S(kCechy);
    return t;
}

const bool tabelaZarejestrowana = registerBoxTable(form::PIT28S, 26, tabela);
const bool oknoZarejestrowane = RejestrujOkno<TPit28S_26Frm>(form::PIT28S, "26");

}  // namespace

const BoxTable& TabelaPit28S_26() { return tabela(); }

const OpisOkna& OpisPit28S_26() {
    static const OpisOkna o{
        .tabela = &tabela(),
        .klasa = "TPit28S_26Frm",
        .ostatniePole = 197,
        .szerokosc = 1240,
        .wysokosc = 740,
        .wprowadzane = {{1, 1}, {5, 5}, {7, 9}, {10, 18}, {40, 48}, {68, 69}, {71, 71}, {95, 95}, {107, 107},
                        {119, 119}, {131, 131}, {152, 152}, {164, 166}, {171, 173}, {176, 190}, {192, 192},
                        {197, 197}},
        .stale = {{6, "F6_1"}, {191, "FZgodaOPP"}, {197, "FZarzadca"}},
        .kwoty = {{10, 18}, {40, 48}, {68, 69}, {71, 71}, {95, 95}, {107, 107}, {119, 119}, {131, 131},
                  {152, 152}, {164, 166}, {171, 173}, {176, 187}, {189, 189}},
        .kropki = {{10, 18}},
        .pokazywane = {{10, 187}, {189, 189}},
        .stronyKolka = {1, 2, 3, 4, 5, 6},
    };
    return o;
}

}  // namespace kalvar

TPit28S_26Frm::TPit28S_26Frm(QWidget* parent)
    : TPit28SFrm(kalvar::OpisPit28S_26(), std::make_unique<kalvar::ModelFormy<TPit28S_26>>(), parent) {}
