#pragma once
// The window of PIT-36L version 19 (tax year 2022): the one-person window of the PIT-36 family
// over its box table.
#include "model/pit36/uPit36L_19.h"
#include "windows/frame/WersjaOkna.h"
#include "windows/pit36/OknoPit36JednejOsoby.h"

namespace kalvar {
const BoxTable& TabelaPit36L_19();
const WersjaOknaPit36JednejOsoby& WersjaPit36L_19();
}  // namespace kalvar

class TPit36L_19Frm final
    : public kalvar::OknoWersji<kalvar::TPit36JednaOsobaFrm, TPit36L_19, kalvar::WersjaPit36L_19> {
public:
    using OknoWersji::OknoWersji;
};
