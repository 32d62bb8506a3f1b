#pragma once
// TPitMIT_2Frm: the window of PIT/MIT version 2 (both tax years): five fixed assets, each a name
// and a number of items, and the monthly tax base, which only the person's attachment number 1
// carries (on the others its boxes are grey and take nothing). The findings of the verification
// and its warnings are listed apart.
#include "windows/attachments/OknoZalacznika.h"

class TCustPitMIT;

namespace kalvar {

const BoxTable& TabelaPitMIT_2();

}  // namespace kalvar

class TPitMIT_2Frm : public kalvar::TOknoZalacznika {
    Q_OBJECT
public:
    explicit TPitMIT_2Frm(QWidget* parent = nullptr);

    TCustPitMIT& FPit;

protected:
    void PokazWlasne() override;
};
