#pragma once
// The window of PIT-28S version 25 (tax year 2022): its box table and its lists.
#include "windows/main/lumpsum/FPit28SFrm.h"

namespace kalvar {

const BoxTable& TabelaPit28S_25();
const OpisOkna& OpisPit28S_25();

}  // namespace kalvar

class TPit28S_25Frm : public kalvar::TPit28SFrm {
    Q_OBJECT
public:
    explicit TPit28S_25Frm(QWidget* parent = nullptr);
};
