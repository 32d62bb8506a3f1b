#pragma once
// TPitMFrm: the window of a PIT/M attachment (the minor children's income), one for both form
// versions. Its page is the model's version record laid out row by row: each source of revenue
// of parts B.1 and B.2 with its revenue, costs and advance typed in (each with its breakdown
// list "...") and its income and loss computed, the totals, the halves of part B.2 and part B.3.
#include "model/attachments/pitm/uPitM_10.h"
#include "model/attachments/pitm/uPitM_9.h"
#include "windows/attachments/OknoZalacznika.h"
#include "windows/frame/WersjaOkna.h"

namespace kalvar {

class TPitMFrm : public TOknoZalacznika {
    Q_OBJECT
protected:
    TPitMFrm(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, QWidget* parent);
};

const BoxTable& TabelaPitM_9();
const BoxTable& TabelaPitM_10();
OpisOkna OpisPitM_9();
OpisOkna OpisPitM_10();

}  // namespace kalvar

class TPitM_9Frm final : public kalvar::OknoWersji<kalvar::TPitMFrm, TPitM_9, kalvar::OpisPitM_9> {
    using OknoWersji::OknoWersji;
};

class TPitM_10Frm final : public kalvar::OknoWersji<kalvar::TPitMFrm, TPitM_10, kalvar::OpisPitM_10> {
    using OknoWersji::OknoWersji;
};
