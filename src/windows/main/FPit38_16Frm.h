#pragma once
// The window of PIT-38 version 16, which serves the sets of both tax years: income from capital
// (part C) and from virtual currencies (part E). Boxes 22, 23, 34 and 35 hold the part the user
// types while the model adds the totals of the set's PIT/ZG; Enter in an empty tax-rate box
// (30, 40) puts in the rate of 19 %.
#include "windows/frame/OknoZeznania.h"

class TCustPit38;

namespace kalvar {
const BoxTable& TabelaPit38_16();
}  // namespace kalvar

class TPit38_16Frm : public kalvar::TOknoZeznania {
    Q_OBJECT
public:
    explicit TPit38_16Frm(QWidget* parent = nullptr);

    TCustPit38& FPit;
};
