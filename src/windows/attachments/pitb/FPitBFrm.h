#pragma once
// TPitBFrm: the window of a PIT/B attachment (business income of the person and of up to two
// partnerships), one for both form versions, which differ only by their model. Part B and parts
// E to G are typed only on the person's attachment number 1 (the others carry only their two
// partnerships); typing a partnership's share, revenue or costs fills the taxpayer's part of its
// revenue and costs from the share.
#include "model/attachments/pitb/uPitB_20.h"
#include "model/attachments/pitb/uPitB_21.h"
#include "windows/attachments/OknoZalacznika.h"
#include "windows/frame/WersjaOkna.h"

namespace kalvar {

class TPitBFrm : public TOknoZalacznika {
    Q_OBJECT
public:
    TCustPitB& FPit;

protected:
    TPitBFrm(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, QWidget* parent);
    void KwotaOpuszczona(int n, const recKwota& k) override;
    void PokazWlasne() override;
};

const BoxTable& TabelaPitB_20();
const BoxTable& TabelaPitB_21();
OpisOkna OpisPitB_20();
OpisOkna OpisPitB_21();

}  // namespace kalvar

class TPitB_20Frm final : public kalvar::OknoWersji<kalvar::TPitBFrm, TPitB_20, kalvar::OpisPitB_20> {
    using OknoWersji::OknoWersji;
};

class TPitB_21Frm final : public kalvar::OknoWersji<kalvar::TPitBFrm, TPitB_21, kalvar::OpisPitB_21> {
    using OknoWersji::OknoWersji;
};
