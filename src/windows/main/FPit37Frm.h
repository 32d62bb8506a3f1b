#pragma once
// TPit37Frm: the window of a PIT-37 return, one for both form versions. Each version unit
// (FPit37_29Frm, FPit37_30Frm) gives its box table and its lists (WersjaOknaPit37); what
// PIT-37 adds to the frame of a main return is here: the ticks of the filing method, the
// art. 29 ust. 4 squares, the purpose and the correction kind, the relief kinds, OPP, PIT/D,
// the refund account and the large-family card; the employee-cost menus of the taxpayer and
// the spouse; the attachment counts; the three boxes taken from an attached PIT/D.
#include <string_view>
#include <vector>

#include "windows/frame/OknoZeznania.h"

class QMenu;
class TCustPit37;

namespace kalvar {

// What one PIT-37 version gives its window.
struct WersjaOknaPit37 {
    OpisOkna opis;
    // Controls of the spouse's part enabled while the spouse files with the taxpayer.
    std::vector<std::string_view> wlaczoneMalzonka;
    // Names of the ticks: the filing method's squares ("F6" -> F6_1 to F6_4), the art. 29
    // ust. 4 ticks of the taxpayer and the spouse, the purpose ("F10" -> F10_1, F10_2), and
    // the box of the first relief-kind square (the eight follow it).
    std::string_view sposob;
    std::string_view art29Pod;
    std::string_view art29Mal;
    std::string_view cel;
    int pierwszyKwadrat = 0;
};

class TPit37Frm : public TOknoZeznania {
    Q_OBJECT
public:
    // The employee's costs of obtaining revenue the menus insert (the frame's, shared with
    // PIT-36).

    TCustPit37& FPit;

    // The menus of the taxpayer's and the spouse's employment costs (boxes 53 and 88).
    QMenu* PodKosztyMnu;
    QMenu* MalKosztyMnu;

protected:
    TPit37Frm(const WersjaOknaPit37& wersja, std::unique_ptr<ModelOkna> model, QWidget* parent);
};

}  // namespace kalvar
