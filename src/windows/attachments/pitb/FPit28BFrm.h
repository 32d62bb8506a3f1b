#pragma once
// TPit28BFrm: the window of a PIT-28/B attachment (the revenue of up to two partnerships by
// lump-sum rate and the taxpayer's part of it), one for both form versions. In 2022 the
// taxpayer's parts follow the share at every recompute (labels); in 2023 they are typed, or
// filled from the share by the partnership's "Wstaw wg stawki ->". Part D and the suspension
// periods belong to the set's attachment number 1; a NIP failing its check turns red at once.
#include "model/attachments/pitb/uPit28B_19.h"
#include "model/attachments/pitb/uPit28B_20.h"
#include "windows/attachments/OknoZalacznika.h"
#include "windows/frame/WersjaOkna.h"

namespace kalvar {

class TPit28BFrm : public TOknoZalacznika {
    Q_OBJECT
public:
    TCustPit28B& FPit;

protected:
    TPit28BFrm(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, QWidget* parent);
    void PokazWlasne() override;
};

const BoxTable& TabelaPit28B_19();
const BoxTable& TabelaPit28B_20();
OpisOkna OpisPit28B_19();
OpisOkna OpisPit28B_20();

}  // namespace kalvar

class TPit28B_19Frm final : public kalvar::OknoWersji<kalvar::TPit28BFrm, TPit28B_19, kalvar::OpisPit28B_19> {
    using OknoWersji::OknoWersji;
};

class TPit28B_20Frm final : public kalvar::OknoWersji<kalvar::TPit28BFrm, TPit28B_20, kalvar::OpisPit28B_20> {
    using OknoWersji::OknoWersji;
};
