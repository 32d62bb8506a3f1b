/*
 * Registers the PIT-36LS version 19 model with the factory during static initialisation.
 */
#include "model/pit36/uPit36LS_19.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujPitGL(kalvar::form::PIT36LS, 19, TworzModel<TPit36LS_19>);
}  // namespace
