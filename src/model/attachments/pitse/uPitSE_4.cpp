/*
 * At static initialization, hands PIT/SE version 4 and TworzModel<TPitSE_4> to RejestrujZalacz.
 */
#include "model/attachments/pitse/uPitSE_4.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PITSE, 4, TworzModel<TPitSE_4>);
}  // namespace
