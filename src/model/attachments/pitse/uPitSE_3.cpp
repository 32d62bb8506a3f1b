/*
 * At static initialization, hands PIT/SE version 3 and TworzModel<TPitSE_3> to RejestrujZalacz.
 */
#include "model/attachments/pitse/uPitSE_3.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PITSE, 3, TworzModel<TPitSE_3>);
}  // namespace
