/*
 * Builds PIT-36 version 30's box table from a default-constructed TPit36_30 and registers
 * TPit36_30Frm for form PIT36, version 30. The version description is built only on its first
 * request, from that same table and model.
 */
#include "windows/pit36/FPit36_30Frm.h"

#include "core/Deklar.h"
#include "windows/pit36/OpisPit36.h"

namespace kalvar {

namespace {

const TPit36_30& model() {
    static const TPit36_30 m;
    return m;
}

BoxTable zbudujTabele() { return pit36::Tabela(model(), 30); }

constexpr auto tabela = &TabelaWersji<zbudujTabele>;

// A namespace-scope initializer runs during static initialization, so the registration happens
// without any call. The value itself is never read.
const bool zarejestrowane = RejestrujWersje<TPit36_30Frm>(form::PIT36, 30, tabela);

}  // namespace

const BoxTable& TabelaPit36_30() { return tabela(); }

const WersjaOknaPit36& WersjaPit36_30() {
    static const WersjaOknaPit36 w = pit36::Wersja(tabela(), model(), "TPit36_30Frm");
    return w;
}

}  // namespace kalvar
