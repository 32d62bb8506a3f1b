/*
 * Registers TPitWZ_2 as PIT/WZ version 2 during static initialization.
 */
#include "model/attachments/dlugi/uPitWZ_2.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PITWZ, 2, TworzModel<TPitWZ_2>);
}  // namespace
