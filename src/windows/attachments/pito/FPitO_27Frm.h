#pragma once
// The window of PIT/O version 27 (tax year 2022): the layout of its form.
#include "model/attachments/pito/uPitO_27.h"
#include "windows/attachments/pito/FPitOFrm.h"
#include "windows/frame/WersjaOkna.h"

namespace kalvar {

const UkladPitO& UkladPitO_27();
const BoxTable& TabelaPitO_27();

}  // namespace kalvar

class TPitO_27Frm final : public kalvar::OknoWersji<kalvar::TPitOFrm, TPitO_27, kalvar::UkladPitO_27> {
    using OknoWersji::OknoWersji;
};
