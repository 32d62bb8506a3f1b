/*
 * Builds PIT-36 version 31's box table from a default-constructed TPit36_31 and registers
 * TPit36_31Frm for form PIT36, version 31. The version description is built only on its first
 * request, from that same table and model.
 */
#include "windows/pit36/FPit36_31Frm.h"

#include "core/Deklar.h"
#include "windows/pit36/OpisPit36.h"

namespace kalvar {

namespace {

const TPit36_31& model() {
    static const TPit36_31 m;
    return m;
}

BoxTable zbudujTabele() { return pit36::Tabela(model(), 31); }

constexpr auto tabela = &TabelaWersji<zbudujTabele>;

// A namespace-scope initializer runs during static initialization, so the registration happens
// without any call. The value itself is never read.
const bool zarejestrowane = RejestrujWersje<TPit36_31Frm>(form::PIT36, 31, tabela);

}  // namespace

const BoxTable& TabelaPit36_31() { return tabela(); }

const WersjaOknaPit36& WersjaPit36_31() {
    static const WersjaOknaPit36 w = pit36::Wersja(tabela(), model(), "TPit36_31Frm");
    return w;
}

}  // namespace kalvar
