#pragma once
// The window of PIT/ZG version 8 (tax year 2023), its box table and its dialogs.
#include "model/attachments/pitzg/uPitZG_8.h"
#include "windows/attachments/pitzg/FPitZGFrm.h"
#include "windows/frame/WersjaOkna.h"

namespace kalvar {

const UkladPitZG& UkladPitZG_8();
const BoxTable& TabelaPitZG_8();

}  // namespace kalvar

class TPitZG_8Frm final : public kalvar::OknoWersji<kalvar::TPitZGFrm, TPitZG_8, kalvar::UkladPitZG_8> {
    using OknoWersji::OknoWersji;
};
