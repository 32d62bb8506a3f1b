/*
 * Registers the PIT-36S version 31 model with the factory during static initialisation.
 */
#include "model/pit36/uPit36S_31.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujPitGL(kalvar::form::PIT36S, 31, TworzModel<TPit36S_31>);
}  // namespace
