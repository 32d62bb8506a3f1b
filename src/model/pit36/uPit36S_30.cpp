/*
 * Registers the PIT-36S version 30 model with the factory during static initialisation.
 */
#include "model/pit36/uPit36S_30.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujPitGL(kalvar::form::PIT36S, 30, TworzModel<TPit36S_30>);
}  // namespace
