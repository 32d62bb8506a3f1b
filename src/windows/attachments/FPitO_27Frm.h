#pragma once
// The window of PIT/O version 27 (tax year 2022): the layout of its form.
#include "windows/attachments/FPitOFrm.h"

namespace kalvar {

const UkladPitO& UkladPitO_27();
const BoxTable& TabelaPitO_27();

}  // namespace kalvar

class TPitO_27Frm : public kalvar::TPitOFrm {
    Q_OBJECT
public:
    explicit TPitO_27Frm(QWidget* parent = nullptr);
};
