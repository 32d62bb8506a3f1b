#pragma once
// TPit28SFrm: the window of a PIT-28S return (the lump sum of an enterprise in succession), one
// for both form versions, each version unit (FPit28S_25Frm, FPit28S_26Frm) giving its box table
// and its lists. What PIT-28S adds to the lump-sum window is here: the short header of the
// deceased entrepreneur (NIP, names, birth date, no address), the ticks of the purpose, the
// correction kind, OPP and the additional information, the succession administrator, the
// attachment counts, and the breakdown list of the losses the entrepreneur did not deduct
// (box 69) behind its own "..." button. The sum of the monthly lump sums goes into the lump sum
// paid in both versions.
#include <string_view>
#include <vector>

#include "windows/main/lumpsum/OknoRyczaltu.h"

class TCustPit28S;

namespace kalvar {

// What differs between the layouts of the two PIT-28S versions.
// The table is laid out in version 26's numbers; version 25 has the PIT/WZR count (box 195), its
// map moves the boxes from there on by one.
struct CechyTabeliPit28S {
    VersionLayout uklad;
    // The count of attached PIT/WZR.
    bool liczbaPitWZR = false;
    // The increases, decreases and the value left for later years (95, 107, 119) are typed in.
    bool zmianyWpisywane = false;
    // The page of the payment-terminal expenses (71) and of the lump sum paid (173 to 175).
    int strona71 = 0;
    int stronaZaplaty = 0;
    // The name of the "..." beside box 69.
    std::string_view przyciskStrat;
};

BoxTable TabelaPit28S(const CechyTabeliPit28S& c);

class TPit28SFrm : public TOknoRyczaltu {
    Q_OBJECT
public:
    TCustPit28S& FPit;

    // The breakdown list of box 69 (kind 0) and, on its end, its sum into the box.
    void SumaClick();

protected:
    TPit28SFrm(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, QWidget* parent);
    Currency SumaRyczaltuMies() const override;
};

}  // namespace kalvar
