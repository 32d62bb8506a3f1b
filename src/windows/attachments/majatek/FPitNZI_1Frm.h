#pragma once
// TPitNZI_1Frm: the window of PIT/NZI version 1 (both tax years): the EU member state (completed
// from the foreign countries as it is typed, or picked from the list of member states; its code
// follows, and stays empty for a country outside the Union, which the verification reports), and
// four rows of an asset: its kind, its market value, whether the state's authority set it
// (otherwise the method used) and whether the authority confirmed it. The header shows this
// attachment's number over the person's count.
#include "windows/attachments/OknoZalacznika.h"

class TCustPitNZI;

namespace kalvar {

const BoxTable& TabelaPitNZI_1();

}  // namespace kalvar

class TPitNZI_1Frm : public kalvar::TOknoZalacznika {
    Q_OBJECT
public:
    explicit TPitNZI_1Frm(QWidget* parent = nullptr);

    TCustPitNZI& FPit;
};
