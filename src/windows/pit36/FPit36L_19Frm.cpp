#include "windows/pit36/FPit36L_19Frm.h"

#include "core/Deklar.h"
#include "windows/pit36/FPit36L_20Frm.h"
#include "windows/pit36/TabelaPit36L.h"

namespace kalvar {

namespace {

BoxTable zbudujTabele() { return pit36l::Tabela19(TabelaPit36L_20()); }

constexpr auto tabela = &TabelaWersji<zbudujTabele>;

const bool zarejestrowane = RejestrujWersje<TPit36L_19Frm>(form::PIT36L, 19, tabela);

}  // namespace

const BoxTable& TabelaPit36L_19() { return tabela(); }

const WersjaOknaPit36JednejOsoby& WersjaPit36L_19() {
    static const WersjaOknaPit36JednejOsoby w = pit36l::Wersja(tabela(), "TPit36L_19Frm", 196, true);
    return w;
}

}  // namespace kalvar
