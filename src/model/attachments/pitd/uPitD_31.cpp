/*
 * Registers the PIT/D version 31 factory, TworzModel<TPitD_31>, through RejestrujZalacz.
 */
#include "model/attachments/pitd/uPitD_31.h"

#include "model/TworzPIT.h"

namespace {
// The bool is only there so the call runs while namespace-scope objects are initialized.
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PITD, 31, TworzModel<TPitD_31>);
}  // namespace
