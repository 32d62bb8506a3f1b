/*
 * Registers the PIT/D version 30 factory, TworzModel<TPitD_30>, through RejestrujZalacz.
 */
#include "model/attachments/pitd/uPitD_30.h"

#include "model/TworzPIT.h"

namespace {
// The bool is only there so the call runs while namespace-scope objects are initialized, before
// main.
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PITD, 30, TworzModel<TPitD_30>);
}  // namespace
