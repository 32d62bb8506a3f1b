#pragma once
// The window of DSF-1 version 2, which serves the sets of both tax years: the solidarity levy
// of 4 % on the filer's income above 1 000 000 zł. Box 4 shows the year the levy is due, the
// year after the tax year; the model computes boxes 23 to 27.
#include "windows/frame/OknoZeznania.h"

class TCustDSF;

namespace kalvar {
const BoxTable& TabelaDSF1_2();
}  // namespace kalvar

class TDSF1_2Frm : public kalvar::TOknoZeznania {
    Q_OBJECT
public:
    explicit TDSF1_2Frm(QWidget* parent = nullptr);

    TCustDSF& FPit;

protected:
    void PokazWlasne() override;
};
