#pragma once
// TPitDFrm: the window of a PIT/D attachment (housing deductions under acquired rights), one for
// both form versions. Each version unit (FPitD_30Frm, FPitD_31Frm) gives its box table, which
// differs only in the wording of the printed form's headings; what PIT/D adds to the frame of an
// attachment is here: the list of kinds of expenses (17), the remarks of the compute on their
// boxes, and the "»" buttons that put the total of 20 into 21 and of 29 into 30.
#include "windows/attachments/OknoZalacznika.h"

class TCustPitD;

namespace kalvar {

// The window's description for a version's box table and class name.
OpisOkna OpisOknaPitD(const BoxTable& tabela, std::string_view klasa);

class TPitDFrm : public TOknoZalacznika {
    Q_OBJECT
public:
    TCustPitD& FPit;

protected:
    TPitDFrm(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, QWidget* parent);
};

}  // namespace kalvar
