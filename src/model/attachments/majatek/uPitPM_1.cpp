/*
 * Registers TPitPM_1 for PIT/PM under number 1 during static initialization.
 */
#include "model/attachments/majatek/uPitPM_1.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PITPM, 1, TworzModel<TPitPM_1>);
}  // namespace
