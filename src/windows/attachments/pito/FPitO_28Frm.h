#pragma once
// The window of PIT/O version 28 (tax year 2023): the layout of its form.
#include "model/attachments/pito/uPitO_28.h"
#include "windows/attachments/pito/FPitOFrm.h"
#include "windows/frame/WersjaOkna.h"

namespace kalvar {

const UkladPitO& UkladPitO_28();
const BoxTable& TabelaPitO_28();

}  // namespace kalvar

class TPitO_28Frm final : public kalvar::OknoWersji<kalvar::TPitOFrm, TPitO_28, kalvar::UkladPitO_28> {
    using OknoWersji::OknoWersji;
};
