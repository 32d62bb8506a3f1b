/*
 * Builds PIT-36L version 20 in the same way as version 19: the table from a single static model
 * and page ranges, the version description built once, and registration made during static
 * initialisation.
 */
#include "windows/pit36/FPit36L_20Frm.h"

#include "core/Deklar.h"
#include "windows/pit36/TabelaPit36L.h"

namespace kalvar {

namespace {

const TPit36L_20& model() {
    static const TPit36L_20 m;
    return m;
}

BoxTable zbudujTabele() {
    // Unlike version 19, boxes 57, 76–83 and 192 are in no range. Box 194 goes to page 5 and 193
    // alone to page 6.
    return pit36l::Tabela(model(), {{"Strona &1", {{1, 27}}},
                                    {"Strona &2", {{32, 56}}},
                                    {"Strona &3", {{58, 75}}},
                                    {"Strona &4", {{84, 143}}},
                                    {"Strona &5", {{144, 191}, {194, 194}}},
                                    {"Strona &6", {{193, 193}}}});
}

constexpr auto tabela = &TabelaWersji<zbudujTabele>;

const bool zarejestrowane = RejestrujWersje<TPit36L_20Frm>(form::PIT36L, 20, tabela);

}  // namespace

const BoxTable& TabelaPit36L_20() { return tabela(); }

const WersjaOknaPit36JednejOsoby& WersjaPit36L_20() {
    static const WersjaOknaPit36JednejOsoby w = pit36l::Wersja(tabela(), model(), "TPit36L_20Frm");
    return w;
}

}  // namespace kalvar
