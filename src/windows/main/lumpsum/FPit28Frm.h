#pragma once
// TPit28Frm: the window of a PIT-28 return (the registered lump sum on revenue), one for both
// form versions. Each version unit (FPit28_25Frm, FPit28_26Frm) gives its box table and its
// lists (OpisOkna); what PIT-28 adds to the lump-sum window is here: the header without the
// "Pod_" prefix, the ticks of the purpose, the correction kind, the three reliefs, the squares
// of the exemption choice, OPP, PIT/D, the large-family card and the two ticks of additional
// information; the paid contributions behind "sklSpol"; the attachment counts; the three boxes
// taken from an attached PIT/D. An amount left is handed to the model and the window
// redisplayed every time, and the warnings are listed like the errors in both versions.
#include <array>

#include "windows/main/lumpsum/OknoRyczaltu.h"

class TCustPit28;

namespace kalvar {

// What differs between the layouts of the two PIT-28 versions. The table is laid out in
// version 26's numbers; version 25 has the PIT/WZR count (box 260), its map moves the boxes
// from there on by one.
struct CechyTabeliPit28 {
    VersionLayout uklad;
    // The count of attached PIT/WZR.
    bool liczbaPitWZR = false;
    // The increases, decreases and unsettled value of revenue (144, 157, 170) are typed in.
    bool zmianyWpisywane = false;
    // The page of the exemption squares and the lump sum paid (234 to 237), and of the refund
    // account with the representative.
    int stronaZaplaty = 0;
    int stronaRachunku = 0;
    // The first box of pages 6, 7 and 8: the form turns these pages inside its sections H to K
    // (page 5 begins with section H).
    std::array<int, 3> poczatkiStron{};
    // The captions of the additional-information ticks and of the forms PIT/D went with.
    std::string_view dodInfo1, dodInfo2, formyPitD;
};

// The box table of a PIT-28 version.
BoxTable TabelaPit28(const CechyTabeliPit28& c);
// Where a version's lists depart from its table: the additional-information ticks are no jump
// target; with a PIT/D in the set the model takes boxes 100, 102 and 230 from it: shown, not
// typed.
WyjatkiList WyjatkiPit28(const CechyTabeliPit28& c);
std::vector<RegulaPol> RegulyPit28();

class TPit28Frm : public TOknoRyczaltu {
    Q_OBJECT
public:
    TCustPit28& FPit;

protected:
    TPit28Frm(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, QWidget* parent);
    Currency SumaRyczaltuMies() const override;
};

}  // namespace kalvar
