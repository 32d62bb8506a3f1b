/*
 * Registers TPit28B_19 as the PIT28B model for version 19, during static initialisation.
 */
#include "model/attachments/pitb/uPit28B_19.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PIT28B, 19, TworzModel<TPit28B_19>);
}  // namespace
