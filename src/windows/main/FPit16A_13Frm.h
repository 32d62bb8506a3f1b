#pragma once
// The window of PIT-16A version 13, which serves the sets of both tax years: the
// health-insurance contribution paid and the one deducted from the tax, month by month. The
// model's warnings (more deducted than paid) are listed and lead to their boxes; "&Zapisz" is
// the default button, so Enter in a box saves, the box's value handed on first.
#include "windows/frame/OknoZeznania.h"

namespace kalvar {
const BoxTable& TabelaPit16A_13();
}  // namespace kalvar

class TPit16A_13Frm : public kalvar::TOknoZeznania {
    Q_OBJECT
public:
    explicit TPit16A_13Frm(QWidget* parent = nullptr);
};
