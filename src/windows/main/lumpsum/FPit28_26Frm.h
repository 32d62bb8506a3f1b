#pragma once
// The window of PIT-28 version 26 (tax year 2023): its box table and its lists.
#include "windows/main/lumpsum/FPit28Frm.h"

namespace kalvar {

const BoxTable& TabelaPit28_26();
const OpisOkna& OpisPit28_26();

}  // namespace kalvar

class TPit28_26Frm : public kalvar::TPit28Frm {
    Q_OBJECT
public:
    explicit TPit28_26Frm(QWidget* parent = nullptr);
};
