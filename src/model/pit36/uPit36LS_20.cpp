/*
 * Registers the PIT-36LS version 20 model with the factory during static initialisation.
 */
#include "model/pit36/uPit36LS_20.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujPitGL(kalvar::form::PIT36LS, 20, TworzModel<TPit36LS_20>);
}  // namespace
