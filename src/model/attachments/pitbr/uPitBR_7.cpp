#include "model/attachments/pitbr/uPitBR_7.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PITBR, 7, TworzModel<TPitBR_7>);
}  // namespace
