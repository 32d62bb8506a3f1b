#pragma once
// TPitPM_1Frm: the window of PIT/PM version 1 (both tax years): five rows of an asset taken out
// of Poland, each the country (completed from the foreign countries as it is typed, or picked
// from their list; its code follows), the kind of asset, the date it left, its market value and
// the dates it came back or is expected back.
#include "windows/attachments/OknoZalacznika.h"

class TCustPitPM;

namespace kalvar {

const BoxTable& TabelaPitPM_1();

}  // namespace kalvar

class TPitPM_1Frm : public kalvar::TOknoZalacznika {
    Q_OBJECT
public:
    explicit TPitPM_1Frm(QWidget* parent = nullptr);

    TCustPitPM& FPit;
};
