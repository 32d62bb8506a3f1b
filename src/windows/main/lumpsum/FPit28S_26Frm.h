#pragma once
// The window of PIT-28S version 26 (tax year 2023): its box table and its lists.
#include "windows/main/lumpsum/FPit28SFrm.h"

namespace kalvar {

const BoxTable& TabelaPit28S_26();
const OpisOkna& OpisPit28S_26();

}  // namespace kalvar

class TPit28S_26Frm : public kalvar::TPit28SFrm {
    Q_OBJECT
public:
    explicit TPit28S_26Frm(QWidget* parent = nullptr);
};
