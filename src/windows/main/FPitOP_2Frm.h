#pragma once
// The window of PIT-OP version 2 (tax year 2022): its record, from which its box table and lists
// are made.
#include "model/basic/uPitOP_2.h"
#include "windows/frame/WersjaOkna.h"
#include "windows/main/FPitOPFrm.h"

namespace kalvar {
const BoxTable& TabelaPitOP_2();
const WersjaOknaPitOP& WersjaPitOP_2();
}  // namespace kalvar

class TPitOP_2Frm final : public kalvar::OknoWersji<kalvar::TPitOPFrm, TPitOP_2, kalvar::WersjaPitOP_2> {
    using OknoWersji::OknoWersji;
};
