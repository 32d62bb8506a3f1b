#pragma once
// The window of PIT-28 version 25 (tax year 2022): its box table and its lists.
#include "windows/main/lumpsum/FPit28Frm.h"

namespace kalvar {

const BoxTable& TabelaPit28_25();
const OpisOkna& OpisPit28_25();

}  // namespace kalvar

class TPit28_25Frm : public kalvar::TPit28Frm {
    Q_OBJECT
public:
    explicit TPit28_25Frm(QWidget* parent = nullptr);
};
