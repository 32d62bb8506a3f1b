#pragma once
// The window of PIT-37 version 29 (tax year 2022): its box table and its lists.
#include "windows/main/FPit37Frm.h"

namespace kalvar {

// The box table of version 29 (registered for PIT-37 version 29); version 30 derives its own.
const BoxTable& TabelaPit37_29();
const WersjaOknaPit37& WersjaPit37_29();

}  // namespace kalvar

class TPit37_29Frm : public kalvar::TPit37Frm {
    Q_OBJECT
public:
    explicit TPit37_29Frm(QWidget* parent = nullptr);
};
