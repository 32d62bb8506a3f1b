#pragma once
// The window of PIT/D version 30 (tax year 2022) and its box table.
#include "model/attachments/pitd/uPitD_30.h"
#include "windows/attachments/pitd/FPitDFrm.h"
#include "windows/frame/WersjaOkna.h"

namespace kalvar {

const BoxTable& TabelaPitD_30();
OpisOkna OpisPitD_30();

}  // namespace kalvar

class TPitD_30Frm final : public kalvar::OknoWersji<kalvar::TPitDFrm, TPitD_30, kalvar::OpisPitD_30> {
    using OknoWersji::OknoWersji;
};
