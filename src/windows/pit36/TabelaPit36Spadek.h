#pragma once
// The box tables of the returns of an enterprise in estate, PIT-36S (on the tax scale) and
// PIT-36LS (at 19%), of both tax years. The four forms run through the same parts in the same
// order; their box numbers differ only by the shifts the estate model knows (TCustPit36Spadek::Poz),
// so the layout is written once in the numbering of PIT-36S of 2023 and every box takes its
// version's number from the version's model. Which boxes the user types and in what unit is the
// model's too (saved boxes are typed, the others computed).
#include <string_view>
#include <vector>

#include "model/pit36/custPit36Spadek.h"
#include "shell/kit/BoxTable.h"

namespace kalvar::pit36 {

// What one version's table takes of its own.
struct CechySpadku {
    // The version's model (numbers, value types, saved boxes, ticks and attachments).
    const TCustPit36Spadek* model = nullptr;
    // The pages: caption and the boxes a jump leads to, in the version's numbers.
    std::vector<PageDef> strony;
    // The first box of pages 2, 3 and 4, in the numbering of PIT-36S of 2023: the paper's page
    // breaks fall at different boxes in each version.
    int strona2 = 0;
    int strona3 = 0;
    int strona4 = 0;
    // The administrator's box (no getter of the model gives it).
    int zarzadca = 0;
    // The button that copies the total of the advances due into the business row's advance.
    bool sumaZaliczek = false;
};

BoxTable TabelaPit36Spadek(const CechySpadku& c);

}  // namespace kalvar::pit36
