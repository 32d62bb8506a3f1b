/*
 * Registers TPitWZR_2 as PIT/WZR version 2 during static initialization.
 */
#include "model/attachments/dlugi/uPitWZR_2.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PITWZR, 2, TworzModel<TPitWZR_2>);
}  // namespace
