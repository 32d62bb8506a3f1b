/*
 * Registers TPitB_21 as the PITB model for version 21, during static initialisation.
 */
#include "model/attachments/pitb/uPitB_21.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PITB, 21, TworzModel<TPitB_21>);
}  // namespace
