#pragma once
// The window of PIT/ZG version 7 (tax year 2022), its box table and its dialogs.
#include "model/attachments/pitzg/uPitZG_7.h"
#include "windows/attachments/pitzg/FPitZGFrm.h"
#include "windows/frame/WersjaOkna.h"

namespace kalvar {

const UkladPitZG& UkladPitZG_7();
const BoxTable& TabelaPitZG_7();

}  // namespace kalvar

class TPitZG_7Frm final : public kalvar::OknoWersji<kalvar::TPitZGFrm, TPitZG_7, kalvar::UkladPitZG_7> {
    using OknoWersji::OknoWersji;
};
