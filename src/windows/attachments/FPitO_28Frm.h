#pragma once
// The window of PIT/O version 28 (tax year 2023): the layout of its form.
#include "windows/attachments/FPitOFrm.h"

namespace kalvar {

const UkladPitO& UkladPitO_28();
const BoxTable& TabelaPitO_28();

}  // namespace kalvar

class TPitO_28Frm : public kalvar::TPitOFrm {
    Q_OBJECT
public:
    explicit TPitO_28Frm(QWidget* parent = nullptr);
};
