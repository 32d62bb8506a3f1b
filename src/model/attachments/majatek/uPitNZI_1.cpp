/*
 * Registers TPitNZI_1 for PIT/NZI under number 1 during static initialization.
 */
#include "model/attachments/majatek/uPitNZI_1.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PITNZI, 1, TworzModel<TPitNZI_1>);
}  // namespace
