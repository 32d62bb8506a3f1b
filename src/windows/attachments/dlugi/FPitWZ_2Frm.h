#pragma once
// The window of PIT/WZ, the bad-debt attachment of the PIT-36 family: twelve sections B to M on
// six pages; the rows of sections B to E may be ticked to go to PIT/IP while the person has one.
#include "model/attachments/dlugi/uPitWZ_2.h"
#include "windows/attachments/dlugi/OknoDlugow.h"
#include "windows/frame/WersjaOkna.h"

namespace kalvar {

class TPitWZFrm : public TOknoDlugow {
    Q_OBJECT
public:
    TPitWZFrm(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, QWidget* parent);

protected:
    // The ticks are offered only while the person has a PIT/IP; hidden ones are saved unchanged.
    bool ZnacznikiWidoczne() const override;
};

const BoxTable& TabelaPitWZ_2();
OpisOkna OpisPitWZ_2();

}  // namespace kalvar

class TPitWZ_2Frm final : public kalvar::OknoWersji<kalvar::TPitWZFrm, TPitWZ_2, kalvar::OpisPitWZ_2> {
    using OknoWersji::OknoWersji;
};
