/*
 * Gives PIT-OP version 2's record: no contact part, withdrawal in box 13, signature in box 15. It
 * builds the version's table once from that record with TabelaPitOP and registers TPitOP_2Frm with
 * it.
 */
#include "windows/main/FPitOP_2Frm.h"

#include "core/Deklar.h"

namespace kalvar {

namespace {

const BoxTable& tabela() {
    // Built on the first call, from the record.
    static const BoxTable t = TabelaPitOP(WersjaPitOP_2());
    return t;
}

const bool zarejestrowane = RejestrujWersje<TPitOP_2Frm>(form::PITOP, 2, tabela);

}  // namespace

const BoxTable& TabelaPitOP_2() { return tabela(); }

const WersjaOknaPitOP& WersjaPitOP_2() {
    static const WersjaOknaPitOP w{
        .wersja = 2,
        .klasa = "TPitOP_2Frm",
        .tytul = "OŚWIADCZENIE O PRZEKAZANIU LUB WYCOFANIU ZGODY NA PRZEKAZANIE CZĘŚCI\n"
                 "PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU PUBLICZNEGO",
        .zgoda = "Wyrażam zgodę",
        .informacjeDodatkowe = true,
        .wycofanie = 13,
        .kontakt = 0,
        .podpis = 15,
    };
    return w;
}

}  // namespace kalvar
