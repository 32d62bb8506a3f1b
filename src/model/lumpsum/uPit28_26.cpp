/*
 * Hands RejestrujPitGL the TPit28_26 factory for PIT28 version 26 during static initialization.
 */
#include "model/lumpsum/uPit28_26.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujPitGL(kalvar::form::PIT28, 26, TworzModel<TPit28_26>);
}  // namespace
