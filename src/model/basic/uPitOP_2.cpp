/*
 * Registers version 2 of PIT-OP with the model factory during static initialization.
 */
#include "model/basic/uPitOP_2.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujPitGL(kalvar::form::PITOP, 2, TworzModel<TPitOP_2>);
}  // namespace
