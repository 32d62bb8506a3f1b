/*
 * Registers TPitO_28 as the model the factory builds for PIT/O version 28.
 */
#include "model/attachments/pito/uPitO_28.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PITO, 28, TworzModel<TPitO_28>);
}  // namespace
