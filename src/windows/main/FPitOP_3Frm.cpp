/*
 * Gives PIT-OP version 3 its window record and a box table built once from that record, then hands
 * the window class, the form, version 3 and the table function to RejestrujWersje.
 */
#include "windows/main/FPitOP_3Frm.h"

#include "core/Deklar.h"

namespace kalvar {

namespace {

const BoxTable& tabela() {
    // Built on the first call and kept; WersjaPitOP_3 is a function-local static too, so it is
    // ready by the time this table is built.
    static const BoxTable t = TabelaPitOP(WersjaPitOP_3());
    return t;
}

// Runs when this unit's namespace-scope variables are initialized, so no code has to call it for
// version 3 to be registered.
const bool zarejestrowane = RejestrujWersje<TPitOP_3Frm>(form::PITOP, 3, tabela);

}  // namespace

const BoxTable& TabelaPitOP_3() { return tabela(); }

const WersjaOknaPitOP& WersjaPitOP_3() {
    static const WersjaOknaPitOP w{
        .wersja = 3,
        .klasa = "TPitOP_3Frm",
        .tytul = "Oświadczenie o przekazaniu lub wycofaniu zgody na przekazanie 1,5% podatku należnego\n"
                 "na rzecz organizacji pożytku publicznego",
        .zgoda = "1. tak",
        .informacjeDodatkowe = false,
        .wycofanie = 12,
        .kontakt = 13,
        .podpis = 16,
    };
    return w;
}

}  // namespace kalvar
