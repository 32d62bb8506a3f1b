#pragma once
// The window of PIT-36 version 31 (tax year 2023): its box table and its lists.
#include "model/pit36/uPit36_31.h"
#include "windows/frame/WersjaOkna.h"
#include "windows/pit36/FPit36Frm.h"

namespace kalvar {

const BoxTable& TabelaPit36_31();
const WersjaOknaPit36& WersjaPit36_31();

}  // namespace kalvar

class TPit36_31Frm final : public kalvar::OknoWersji<kalvar::TPit36Frm, TPit36_31, kalvar::WersjaPit36_31> {
    using OknoWersji::OknoWersji;
};
