#pragma once
// The window of PIT-37 version 30 (tax year 2023): its box table, derived from version 29's
// where the two forms agree, and its lists.
#include "windows/main/FPit37Frm.h"

namespace kalvar {

const BoxTable& TabelaPit37_30();
const WersjaOknaPit37& WersjaPit37_30();

}  // namespace kalvar

class TPit37_30Frm : public kalvar::TPit37Frm {
    Q_OBJECT
public:
    explicit TPit37_30Frm(QWidget* parent = nullptr);
};
