#pragma once
// The window of PIT/D version 31 (tax year 2023) and its box table: version 30's boxes under the
// headings of the 2023 form.
#include "windows/attachments/FPitDFrm.h"

namespace kalvar {

const BoxTable& TabelaPitD_31();

}  // namespace kalvar

class TPitD_31Frm : public kalvar::TPitDFrm {
    Q_OBJECT
public:
    explicit TPitD_31Frm(QWidget* parent = nullptr);
};
