#include "model/attachments/pitm/uPitM_10.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujZalacz(kalvar::form::PITM, 10, TworzModel<TPitM_10>);
}  // namespace
