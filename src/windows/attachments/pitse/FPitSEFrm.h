#pragma once
// TPitSEFrm: the window of a PIT/SE attachment (income from activity under a zone permit or a
// decision on support), one for both form versions. The form is laid out once, in the numbers of
// version 3; version 4's table passes through its version map (one amount less in a part-E row,
// so everything after it comes one number earlier) and takes its own wording of the part-E
// amounts and its own page for part F.
//
// The rows of parts B, D and E (two of each on every attachment) are the model's row records:
// permit numbers kept as typed, names in upper case, NIPs as digits (ten at most), dates. The
// form prints row 2 with row 1's numbers, and so does the window. Parts C and F belong to the
// person's first attachment: on a later one they are hidden and cannot be entered.
#include <string_view>
#include <vector>

#include "model/attachments/pitse/uPitSE_3.h"
#include "model/attachments/pitse/uPitSE_4.h"
#include "windows/attachments/OknoZalacznika.h"
#include "windows/frame/WersjaOkna.h"

namespace kalvar {

// What a version's form has of its own.
struct UkladPitSE {
    VersionLayout uklad;
    std::string_view klasa;
    const TCechyPitSE* cechy = nullptr;
    // The descriptions of a part-E row's amounts (from 39 on).
    std::vector<std::string_view> kwotyE;
    // The page of part F.
    int stronaF = 0;
};

BoxTable TabelaPitSE(const UkladPitSE& u);

class TPitSEFrm : public TOknoZalacznika {
    Q_OBJECT
public:
    TCustPitSE& FPit;

protected:
    TPitSEFrm(const UkladPitSE& u, std::unique_ptr<ModelOkna> model, QWidget* parent);
    // Parts C and F only on the person's first attachment; once, after loading.
    void PoWczytaniu() override;

private:
    const UkladPitSE& uklad_;
};

const UkladPitSE& UkladPitSE_3();
const UkladPitSE& UkladPitSE_4();
const BoxTable& TabelaPitSE_3();
const BoxTable& TabelaPitSE_4();

}  // namespace kalvar

class TPitSE_3Frm final : public kalvar::OknoWersji<kalvar::TPitSEFrm, TPitSE_3, kalvar::UkladPitSE_3> {
    using OknoWersji::OknoWersji;
};

class TPitSE_4Frm final : public kalvar::OknoWersji<kalvar::TPitSEFrm, TPitSE_4, kalvar::UkladPitSE_4> {
    using OknoWersji::OknoWersji;
};
