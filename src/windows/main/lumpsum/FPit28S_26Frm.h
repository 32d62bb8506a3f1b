#pragma once
// The window of PIT-28S version 26 (tax year 2023): its box table and its lists.
#include "model/lumpsum/uPit28S_26.h"
#include "windows/frame/WersjaOkna.h"
#include "windows/main/lumpsum/FPit28SFrm.h"

namespace kalvar {

const BoxTable& TabelaPit28S_26();
const OpisOkna& OpisPit28S_26();

}  // namespace kalvar

class TPit28S_26Frm final : public kalvar::OknoWersji<kalvar::TPit28SFrm, TPit28S_26, kalvar::OpisPit28S_26> {
    using OknoWersji::OknoWersji;
};
