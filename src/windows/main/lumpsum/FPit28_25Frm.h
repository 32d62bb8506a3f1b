#pragma once
// The window of PIT-28 version 25 (tax year 2022): its box table and its lists.
#include "model/lumpsum/uPit28_25.h"
#include "windows/frame/WersjaOkna.h"
#include "windows/main/lumpsum/FPit28Frm.h"

namespace kalvar {

const BoxTable& TabelaPit28_25();
const OpisOkna& OpisPit28_25();

}  // namespace kalvar

class TPit28_25Frm final : public kalvar::OknoWersji<kalvar::TPit28Frm, TPit28_25, kalvar::OpisPit28_25> {
    using OknoWersji::OknoWersji;
};
