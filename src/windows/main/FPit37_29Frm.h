#pragma once
// The window of PIT-37 version 29 (tax year 2022): its box table and its lists.
#include "model/basic/uPit37_29.h"
#include "windows/frame/WersjaOkna.h"
#include "windows/main/FPit37Frm.h"

namespace kalvar {

// The box table of version 29 (registered for PIT-37 version 29).
const BoxTable& TabelaPit37_29();
const WersjaOknaPit37& WersjaPit37_29();

}  // namespace kalvar

class TPit37_29Frm final : public kalvar::OknoWersji<kalvar::TPit37Frm, TPit37_29, kalvar::WersjaPit37_29> {
    using OknoWersji::OknoWersji;
};
