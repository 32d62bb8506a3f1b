#pragma once
// The windows of PIT-36S (versions 30 and 31) and PIT-36LS (versions 19 and 20), the returns of
// an enterprise in estate: each version's box table and description over the one-person window
// of the PIT-36 family. Their own: the ticks of part C are the estate model's flags, every
// amount left redisplays the whole return, and PIT-36S always shows "Suma do poz.".
#include "model/pit36/uPit36LS_19.h"
#include "model/pit36/uPit36LS_20.h"
#include "model/pit36/uPit36S_30.h"
#include "model/pit36/uPit36S_31.h"
#include "windows/frame/WersjaOkna.h"
#include "windows/pit36/OknoPit36JednejOsoby.h"

namespace kalvar {

const BoxTable& TabelaPit36S_30();
const BoxTable& TabelaPit36S_31();
const BoxTable& TabelaPit36LS_19();
const BoxTable& TabelaPit36LS_20();
const WersjaOknaPit36JednejOsoby& WersjaPit36S_30();
const WersjaOknaPit36JednejOsoby& WersjaPit36S_31();
const WersjaOknaPit36JednejOsoby& WersjaPit36LS_19();
const WersjaOknaPit36JednejOsoby& WersjaPit36LS_20();

}  // namespace kalvar

class TPit36S_30Frm final : public kalvar::OknoWersji<kalvar::TPit36JednaOsobaFrm, TPit36S_30, kalvar::WersjaPit36S_30> {
    using OknoWersji::OknoWersji;
};
class TPit36S_31Frm final : public kalvar::OknoWersji<kalvar::TPit36JednaOsobaFrm, TPit36S_31, kalvar::WersjaPit36S_31> {
    using OknoWersji::OknoWersji;
};
class TPit36LS_19Frm final : public kalvar::OknoWersji<kalvar::TPit36JednaOsobaFrm, TPit36LS_19, kalvar::WersjaPit36LS_19> {
    using OknoWersji::OknoWersji;
};
class TPit36LS_20Frm final : public kalvar::OknoWersji<kalvar::TPit36JednaOsobaFrm, TPit36LS_20, kalvar::WersjaPit36LS_20> {
    using OknoWersji::OknoWersji;
};
