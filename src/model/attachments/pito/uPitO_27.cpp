/*
 * Registers TPitO_27 as the model the factory builds for PIT/O version 27.
 */
#include "model/attachments/pito/uPitO_27.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PITO, 27, TworzModel<TPitO_27>);
}  // namespace
