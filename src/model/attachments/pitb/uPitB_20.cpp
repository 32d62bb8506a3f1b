/*
 * Registers TPitB_20 as the PITB model for version 20, during static initialisation.
 */
#include "model/attachments/pitb/uPitB_20.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PITB, 20, TworzModel<TPitB_20>);
}  // namespace
