/*
 * Registers the PIT-36L version 20 model with the factory during static initialisation.
 */
#include "model/pit36/uPit36L_20.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujPitGL(kalvar::form::PIT36L, 20, TworzModel<TPit36L_20>);
}  // namespace
