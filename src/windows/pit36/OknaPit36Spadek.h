#pragma once
// The windows of PIT-36S (versions 30 and 31) and PIT-36LS (versions 19 and 20): each version's
// box table and lists over the one window of the returns of an enterprise in estate.
#include "model/pit36/uPit36LS_19.h"
#include "model/pit36/uPit36LS_20.h"
#include "model/pit36/uPit36S_30.h"
#include "model/pit36/uPit36S_31.h"
#include "windows/frame/WersjaOkna.h"
#include "windows/pit36/FPit36SpadekFrm.h"

namespace kalvar {

const BoxTable& TabelaPit36S_30();
const BoxTable& TabelaPit36S_31();
const BoxTable& TabelaPit36LS_19();
const BoxTable& TabelaPit36LS_20();
const OpisOkna& OpisPit36S_30();
const OpisOkna& OpisPit36S_31();
const OpisOkna& OpisPit36LS_19();
const OpisOkna& OpisPit36LS_20();

}  // namespace kalvar

class TPit36S_30Frm final : public kalvar::OknoWersji<kalvar::TPit36SpadekFrm, TPit36S_30, kalvar::OpisPit36S_30> {
    using OknoWersji::OknoWersji;
};
class TPit36S_31Frm final : public kalvar::OknoWersji<kalvar::TPit36SpadekFrm, TPit36S_31, kalvar::OpisPit36S_31> {
    using OknoWersji::OknoWersji;
};
class TPit36LS_19Frm final : public kalvar::OknoWersji<kalvar::TPit36SpadekFrm, TPit36LS_19, kalvar::OpisPit36LS_19> {
    using OknoWersji::OknoWersji;
};
class TPit36LS_20Frm final : public kalvar::OknoWersji<kalvar::TPit36SpadekFrm, TPit36LS_20, kalvar::OpisPit36LS_20> {
    using OknoWersji::OknoWersji;
};
