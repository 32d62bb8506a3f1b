/*
 * Builds PIT-36L version 19: its box table comes from one model instance and a list of page ranges
 * and is cached by TabelaWersji. The version description is built once, on first use. Registration
 * happens during static initialisation, through the initializer of `zarejestrowane`.
 */
#include "windows/pit36/FPit36L_19Frm.h"

#include "core/Deklar.h"
#include "windows/pit36/TabelaPit36L.h"

namespace kalvar {

namespace {

// One default-constructed model, made on first call, backs both the table and the version.
const TPit36L_19& model() {
    static const TPit36L_19 m;
    return m;
}

// The boxes of part G carried from PIT/WZ are no jump's target.
BoxTable zbudujTabele() {
    // Boxes 28–31, 49–69, 77–84, 145–146 and 194 fall in no page's range. Box 196 goes to page 5
    // and 195 alone to page 6.
    return pit36l::Tabela(model(), {{"Strona &1", {{1, 27}}},
                                    {"Strona &2", {{32, 48}}},
                                    {"Strona &3", {{70, 76}}},
                                    {"Strona &4", {{85, 144}}},
                                    {"Strona &5", {{147, 193}, {196, 196}}},
                                    {"Strona &6", {{195, 195}}}});
}

constexpr auto tabela = &TabelaWersji<zbudujTabele>;

const bool zarejestrowane = RejestrujWersje<TPit36L_19Frm>(form::PIT36L, 19, tabela);

}  // namespace

const BoxTable& TabelaPit36L_19() { return tabela(); }

const WersjaOknaPit36JednejOsoby& WersjaPit36L_19() {
    static const WersjaOknaPit36JednejOsoby w = pit36l::Wersja(tabela(), model(), "TPit36L_19Frm");
    return w;
}

}  // namespace kalvar
