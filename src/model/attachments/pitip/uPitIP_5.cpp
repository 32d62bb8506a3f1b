/*
 * Registers the PIT/IP version 5 factory, TworzModel<TPitIP_5>, through RejestrujZalacz.
 */
#include "model/attachments/pitip/uPitIP_5.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PITIP, 5, TworzModel<TPitIP_5>);
}  // namespace
