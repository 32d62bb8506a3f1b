/*
 * Registers the PIT/DS version 6 factory, TworzModel<TPitDS_6>, through RejestrujZalacz.
 */
#include "model/attachments/pitds/uPitDS_6.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PITDS, 6, TworzModel<TPitDS_6>);
}  // namespace
