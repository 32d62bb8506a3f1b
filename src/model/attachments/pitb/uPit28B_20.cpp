/*
 * Registers TPit28B_20 as the PIT28B model for version 20, during static initialisation.
 */
#include "model/attachments/pitb/uPit28B_20.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PIT28B, 20, TworzModel<TPit28B_20>);
}  // namespace
