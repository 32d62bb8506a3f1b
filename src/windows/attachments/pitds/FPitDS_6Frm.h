#pragma once
// TPitDS_6Frm: the window of PIT/DS version 6 (both tax years): three branch units run alone
// (part B) and three run with others (part C), each with its place, kind of production and
// branch number (typed, or picked from the year's list of special branches, whose name the
// unit then shows), and part D, the person's totals. For a unit run with others the taxpayer's
// revenue and costs are proposed from the share as soon as the share or a total changes; they
// stay ordinary typed amounts the user may correct.
#include "windows/attachments/OknoZalacznika.h"

class TCustPitDS;

namespace kalvar {

const BoxTable& TabelaPitDS_6();

}  // namespace kalvar

class TPitDS_6Frm : public kalvar::TOknoZalacznika {
    Q_OBJECT
public:
    explicit TPitDS_6Frm(QWidget* parent = nullptr);

    TCustPitDS& FPit;

protected:
    void KwotaOpuszczona(int n, const recKwota& k) override;
    void WyborZListy(TComboEdit* kontrolka) override;
    void PokazWlasne() override;
};
