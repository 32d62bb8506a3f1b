#pragma once
// The window of PIT-28 version 26 (tax year 2023): its box table and its lists.
#include "model/lumpsum/uPit28_26.h"
#include "windows/frame/WersjaOkna.h"
#include "windows/main/lumpsum/FPit28Frm.h"

namespace kalvar {

const BoxTable& TabelaPit28_26();
const OpisOkna& OpisPit28_26();

}  // namespace kalvar

class TPit28_26Frm final : public kalvar::OknoWersji<kalvar::TPit28Frm, TPit28_26, kalvar::OpisPit28_26> {
    using OknoWersji::OknoWersji;
};
