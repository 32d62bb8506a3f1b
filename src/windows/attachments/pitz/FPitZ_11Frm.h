#pragma once
// TPitZ_11Frm: the window of PIT/Z version 11 (both tax years). Which part the attachment fills
// follows the main return: part B takes the revenue and costs of the activity outside the
// exemption (10, 11) and the income from qualified intellectual property (18); part C takes 20 %
// of the income of the exempt year (32). Only the edits of the part in use are shown; every
// other box is computed from the person's PIT/B and the main return.
#include "windows/attachments/OknoZalacznika.h"

class TCustPitZ;

namespace kalvar {

const BoxTable& TabelaPitZ_11();

}  // namespace kalvar

class TPitZ_11Frm : public kalvar::TOknoZalacznika {
    Q_OBJECT
public:
    explicit TPitZ_11Frm(QWidget* parent = nullptr);

    TCustPitZ& FPit;

protected:
    void PokazWlasne() override;
};
