#pragma once
// The window of PIT-37 version 30 (tax year 2023): its box table, laid out with version 29's
// and turned into its own by its version map, and its lists.
#include "model/basic/uPit37_30.h"
#include "windows/frame/WersjaOkna.h"
#include "windows/main/FPit37Frm.h"

namespace kalvar {

const BoxTable& TabelaPit37_30();
const WersjaOknaPit37& WersjaPit37_30();

}  // namespace kalvar

class TPit37_30Frm final : public kalvar::OknoWersji<kalvar::TPit37Frm, TPit37_30, kalvar::WersjaPit37_30> {
    using OknoWersji::OknoWersji;
};
