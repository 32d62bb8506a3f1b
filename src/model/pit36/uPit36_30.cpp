/*
 * Registers PIT-36 version 30 and builds its box attributes: boxes 70 to 554 as amounts, then the
 * shared rules.
 */
#include "model/pit36/uPit36_30.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujPitGL(kalvar::form::PIT36, 30, TworzModel<TPit36_30>);
}  // namespace

TPit36_30::TPit36_30() : TCustPit36(StalePit36_30::Cechy, StalePit36_30::Wersja) {
  UstawPola({{.Od = 70, .Do = 554, .Rodzaj = 1, .TypPola = tpKwota}});
  UstawPolaWspolne();
}
