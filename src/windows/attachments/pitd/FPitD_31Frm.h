#pragma once
// The window of PIT/D version 31 (tax year 2023) and its box table.
#include "model/attachments/pitd/uPitD_31.h"
#include "windows/attachments/pitd/FPitDFrm.h"
#include "windows/frame/WersjaOkna.h"

namespace kalvar {

const BoxTable& TabelaPitD_31();
OpisOkna OpisPitD_31();

}  // namespace kalvar

class TPitD_31Frm final : public kalvar::OknoWersji<kalvar::TPitDFrm, TPitD_31, kalvar::OpisPitD_31> {
    using OknoWersji::OknoWersji;
};
