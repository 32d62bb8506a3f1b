#pragma once
// The window of PIT-OP version 3 (tax year 2023): its record, from which its box table and lists
// are made.
#include "model/basic/uPitOP_3.h"
#include "windows/frame/WersjaOkna.h"
#include "windows/main/FPitOPFrm.h"

namespace kalvar {
const BoxTable& TabelaPitOP_3();
const WersjaOknaPitOP& WersjaPitOP_3();
}  // namespace kalvar

class TPitOP_3Frm final : public kalvar::OknoWersji<kalvar::TPitOPFrm, TPitOP_3, kalvar::WersjaPitOP_3> {
    using OknoWersji::OknoWersji;
};
