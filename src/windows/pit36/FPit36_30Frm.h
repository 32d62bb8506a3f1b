#pragma once
// The window of PIT-36 version 30 (tax year 2022): its box table and its lists.
#include "model/pit36/uPit36_30.h"
#include "windows/frame/WersjaOkna.h"
#include "windows/pit36/FPit36Frm.h"

namespace kalvar {

const BoxTable& TabelaPit36_30();
const WersjaOknaPit36& WersjaPit36_30();

}  // namespace kalvar

class TPit36_30Frm final : public kalvar::OknoWersji<kalvar::TPit36Frm, TPit36_30, kalvar::WersjaPit36_30> {
    using OknoWersji::OknoWersji;
};
