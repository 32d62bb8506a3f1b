#pragma once
// The window of PIT/D version 30 (tax year 2022) and its box table.
#include "windows/attachments/FPitDFrm.h"

namespace kalvar {

const BoxTable& TabelaPitD_30();

}  // namespace kalvar

class TPitD_30Frm : public kalvar::TPitDFrm {
    Q_OBJECT
public:
    explicit TPitD_30Frm(QWidget* parent = nullptr);
};
