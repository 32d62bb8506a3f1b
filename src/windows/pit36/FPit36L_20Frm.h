#pragma once
// The window of PIT-36L version 20 (tax year 2023): the one-person window of the PIT-36 family
// over its box table.
#include "model/pit36/uPit36L_20.h"
#include "windows/frame/WersjaOkna.h"
#include "windows/pit36/OknoPit36JednejOsoby.h"

namespace kalvar {
const BoxTable& TabelaPit36L_20();
const WersjaOknaPit36JednejOsoby& WersjaPit36L_20();
}  // namespace kalvar

class TPit36L_20Frm final
    : public kalvar::OknoWersji<kalvar::TPit36JednaOsobaFrm, TPit36L_20, kalvar::WersjaPit36L_20> {
public:
    using OknoWersji::OknoWersji;
};
