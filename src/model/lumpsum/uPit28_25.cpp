/*
 * Hands RejestrujPitGL the TPit28_25 factory for PIT28 version 25 during static initialization.
 */
#include "model/lumpsum/uPit28_25.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujPitGL(kalvar::form::PIT28, 25, TworzModel<TPit28_25>);
}  // namespace
