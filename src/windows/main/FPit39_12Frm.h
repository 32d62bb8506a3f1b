#pragma once
// The window of PIT-39 version 12, which serves the sets of both tax years: income from the
// paid disposal of real estate and property rights. Boxes 20, 21 and 22 hold the part the user
// types while the model adds the totals of the set's PIT/ZG.
#include "windows/frame/OknoZeznania.h"

class TCustPit39;

namespace kalvar {
const BoxTable& TabelaPit39_12();
}  // namespace kalvar

class TPit39_12Frm : public kalvar::TOknoZeznania {
    Q_OBJECT
public:
    explicit TPit39_12Frm(QWidget* parent = nullptr);

    TCustPit39& FPit;
};
