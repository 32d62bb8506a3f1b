/*
 * Defines PIT-37 version 29 and registers TPit37_29Frm for it. The version's box table comes from
 * the shared PIT-37 layout, with version 29's pages and captions, and is built once through
 * TabelaWersji. The unit also provides the version record that TPit37Frm reads.
 */
#include "windows/main/FPit37_29Frm.h"

#include "core/Deklar.h"
#include "windows/main/TabelaPit37.h"

namespace kalvar {

namespace {

// The form as printed in 2022: the filing method's squares under the identifiers.
BoxTable zbudujTabele() {
    // Each page lists the box ranges it holds; page 5 gets an empty list.
    return pit37::TabelaPit37({.uklad = {.version = 29,
                                         .pages = {{"Strona &1", {{1, 35}}},
                                                   {"Strona &2", {{36, 82}}},
                                                   {"Strona &3", {{87, 136}}},
                                                   {"Strona &4", {{140, 163}}},
                                                   {"Strona &5", {}}}},
                               .cel = "1. złożenie zeznania|2. korekta zeznania",
                               .rodzajKorekty = "1. korekta zeznania, o której mowa w art. 81 Ordynacji podatkowej|"
                                                "2. korekta zeznania, o której mowa w art. 81b § 1a Ordynacji podatkowej",
                               .celSzczegolowy = "149. Cel szczegółowy 1,5%"});
}

constexpr auto tabela = &TabelaWersji<zbudujTabele>;

// The call runs while this unit's statics are initialised; the bool only keeps its result.
const bool zarejestrowane = RejestrujWersje<TPit37_29Frm>(form::PIT37, 29, tabela);

}  // namespace

const BoxTable& TabelaPit37_29() { return tabela(); }

const WersjaOknaPit37& WersjaPit37_29() {
    // Built on the first call. That call reaches tabela(), so the table is built first.
    // pierwszyKwadrat 36 makes the relief-kind ticks F36 to F43.
    static const WersjaOknaPit37 w{
        .opis = ListyZTabeli({.tabela = &tabela(),
                              .klasa = "TPit37_29Frm",
                              .ostatniePole = 168,
                              .stronyKolka = {1, 2, 3, 4},
                              .wyjatki = pit37::wyjatki(6),
                              .reguly = pit37::reguly()}),
        .wlaczoneMalzonka = {"F8", "F37", "F39", "F41", "F43"},
        .sposob = "F6",
        .art29Pod = "F7",
        .art29Mal = "F8",
        .cel = "F10",
        .pierwszyKwadrat = 36,
    };
    return w;
}

}  // namespace kalvar
