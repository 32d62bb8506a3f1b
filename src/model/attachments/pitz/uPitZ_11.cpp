/*
 * At static initialization, hands PIT/Z version 11 and TworzModel<TPitZ_11> to RejestrujZalacz.
 */
#include "model/attachments/pitz/uPitZ_11.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PITZ, 11, TworzModel<TPitZ_11>);
}  // namespace
