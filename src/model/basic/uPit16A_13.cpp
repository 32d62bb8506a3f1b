/*
 * Registers version 13 of PIT-16A with the model factory, with boxes 10 to 33 as amounts that are
 * saved and loaded.
 */
#include "model/basic/uPit16A_13.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujPitGL(kalvar::form::PIT16A, 13, TworzModel<TPit16A_13>);
}  // namespace

TPit16A_13::TPit16A_13() : TCustPit16A(Cechy) {
  UstawPola({{.Od = 10, .Do = 33, .Rodzaj = 1, .TypPola = tpKwota, .Flagi = fpZapisOdczyt}});
}
