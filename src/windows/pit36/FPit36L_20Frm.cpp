#include "windows/pit36/FPit36L_20Frm.h"

#include "core/Deklar.h"
#include "windows/pit36/TabelaPit36L.h"

namespace kalvar {

namespace {

constexpr auto tabela = &TabelaWersji<pit36l::Tabela20>;

const bool zarejestrowane = RejestrujWersje<TPit36L_20Frm>(form::PIT36L, 20, tabela);

}  // namespace

const BoxTable& TabelaPit36L_20() { return tabela(); }

const WersjaOknaPit36JednejOsoby& WersjaPit36L_20() {
    static const WersjaOknaPit36JednejOsoby w = pit36l::Wersja(tabela(), "TPit36L_20Frm", 194, false);
    return w;
}

}  // namespace kalvar
