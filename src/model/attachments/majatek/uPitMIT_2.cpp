/*
 * Registers TPitMIT_2 for PIT/MIT under number 2 during static initialization.
 */
#include "model/attachments/majatek/uPitMIT_2.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PITMIT, 2, TworzModel<TPitMIT_2>);
}  // namespace
