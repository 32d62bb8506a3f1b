#pragma once
// The window of PIT-OP version 2 (tax year 2022): its record, from which its box table and lists
// are made.
#include "windows/main/FPitOPFrm.h"

namespace kalvar {
const BoxTable& TabelaPitOP_2();
const WersjaOknaPitOP& WersjaPitOP_2();
}  // namespace kalvar

class TPitOP_2Frm : public kalvar::TPitOPFrm {
    Q_OBJECT
public:
    explicit TPitOP_2Frm(QWidget* parent = nullptr);
};
