#pragma once
// The window of PIT/WZR, the bad-debt attachment of PIT-28 and PIT-28S: eight sections B to I on
// four pages, names kept as typed, no ticks.
#include "model/attachments/dlugi/uPitWZR_2.h"
#include "windows/attachments/dlugi/OknoDlugow.h"
#include "windows/frame/WersjaOkna.h"

namespace kalvar {

class TPitWZRFrm : public TOknoDlugow {
    Q_OBJECT
public:
    TPitWZRFrm(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, QWidget* parent);
};

const BoxTable& TabelaPitWZR_2();
OpisOkna OpisPitWZR_2();

}  // namespace kalvar

class TPitWZR_2Frm final : public kalvar::OknoWersji<kalvar::TPitWZRFrm, TPitWZR_2, kalvar::OpisPitWZR_2> {
    using OknoWersji::OknoWersji;
};
