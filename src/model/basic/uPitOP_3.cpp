/*
 * Registers version 3 of PIT-OP with the model factory during static initialization.
 */
#include "model/basic/uPitOP_3.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujPitGL(kalvar::form::PITOP, 3, TworzModel<TPitOP_3>);
}  // namespace
