#pragma once
// The window of PIT-28S version 25 (tax year 2022): its box table and its lists.
#include "model/lumpsum/uPit28S_25.h"
#include "windows/frame/WersjaOkna.h"
#include "windows/main/lumpsum/FPit28SFrm.h"

namespace kalvar {

const BoxTable& TabelaPit28S_25();
const OpisOkna& OpisPit28S_25();

}  // namespace kalvar

class TPit28S_25Frm final : public kalvar::OknoWersji<kalvar::TPit28SFrm, TPit28S_25, kalvar::OpisPit28S_25> {
    using OknoWersji::OknoWersji;
};
