/*
 * Registers the PIT/IP version 4 factory, TworzModel<TPitIP_4>, through RejestrujZalacz.
 */
#include "model/attachments/pitip/uPitIP_4.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PITIP, 4, TworzModel<TPitIP_4>);
}  // namespace
