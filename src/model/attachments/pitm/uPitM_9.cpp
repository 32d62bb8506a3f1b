/*
 * Registers TworzModel<TPitM_9> through RejestrujZalacz for PIT/M variant 9 during static
 * initialisation.
 */
#include "model/attachments/pitm/uPitM_9.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PITM, 9, TworzModel<TPitM_9>);
}  // namespace
