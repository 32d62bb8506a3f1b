/*
 * Hands RejestrujPitGL the TPit28S_26 factory for PIT28S version 26 during static initialization.
 */
#include "model/lumpsum/uPit28S_26.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujPitGL(kalvar::form::PIT28S, 26, TworzModel<TPit28S_26>);
}  // namespace
