#pragma once
// The window of PIT-OP version 3 (tax year 2023): its record, from which its box table and lists
// are made.
#include "windows/main/FPitOPFrm.h"

namespace kalvar {
const BoxTable& TabelaPitOP_3();
const WersjaOknaPitOP& WersjaPitOP_3();
}  // namespace kalvar

class TPitOP_3Frm : public kalvar::TPitOPFrm {
    Q_OBJECT
public:
    explicit TPitOP_3Frm(QWidget* parent = nullptr);
};
