#include "windows/main/FPitOP_2Frm.h"

#include "core/Deklar.h"
#include "model/basic/uPitOP_2.h"
#include "shell/sets/FormWindows.h"

namespace kalvar {

namespace {

const BoxTable& tabela() {
    static const BoxTable t = TabelaPitOP(WersjaPitOP_2());
    return t;
}

const bool tabelaZarejestrowana = registerBoxTable(form::PITOP, 2, tabela);
const bool oknoZarejestrowane = RejestrujOkno<TPitOP_2Frm>(form::PITOP, "2");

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

TPitOP_2Frm::TPitOP_2Frm(QWidget* parent)
    : TPitOPFrm(kalvar::OpisPitOP(kalvar::WersjaPitOP_2(), kalvar::TabelaPitOP_2()),
                std::make_unique<kalvar::ModelFormy<TPitOP_2>>(), parent) {}
