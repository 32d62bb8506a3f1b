/*
 * Hands RejestrujPitGL the TPit28S_25 factory for PIT28S version 25 during static initialization.
 */
#include "model/lumpsum/uPit28S_25.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujPitGL(kalvar::form::PIT28S, 25, TworzModel<TPit28S_25>);
}  // namespace
