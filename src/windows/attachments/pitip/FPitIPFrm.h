#pragma once
// TPitIPFrm: the window of a PIT/IP attachment (income from qualified intellectual property
// taxed at 5%), one for both form versions: the number of rights by kind, the tick of 15, the
// income and its exemption, the base and the tax. The amounts that commercial debts add to or
// take from the loss and the base (30, 32, 36, 37) are typed in version 5; version 4 shows
// them as its model takes them from the person's PIT/WZ.
#include "model/attachments/pitip/uPitIP_4.h"
#include "model/attachments/pitip/uPitIP_5.h"
#include "windows/attachments/OknoZalacznika.h"
#include "windows/frame/WersjaOkna.h"

namespace kalvar {

class TPitIPFrm : public TOknoZalacznika {
    Q_OBJECT
protected:
    TPitIPFrm(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, QWidget* parent);
};

const BoxTable& TabelaPitIP_4();
const BoxTable& TabelaPitIP_5();
OpisOkna OpisPitIP_4();
OpisOkna OpisPitIP_5();

}  // namespace kalvar

class TPitIP_4Frm final : public kalvar::OknoWersji<kalvar::TPitIPFrm, TPitIP_4, kalvar::OpisPitIP_4> {
    using OknoWersji::OknoWersji;
};

class TPitIP_5Frm final : public kalvar::OknoWersji<kalvar::TPitIPFrm, TPitIP_5, kalvar::OpisPitIP_5> {
    using OknoWersji::OknoWersji;
};
