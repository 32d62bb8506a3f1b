/*
 * Registers the PIT-36L version 19 model with the factory during static initialisation.
 */
#include "model/pit36/uPit36L_19.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujPitGL(kalvar::form::PIT36L, 19, TworzModel<TPit36L_19>);
}  // namespace
