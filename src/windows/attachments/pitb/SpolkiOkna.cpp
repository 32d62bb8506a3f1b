/*
 * Rewrites the labels of boxes od..do_ that begin with their own number, skipping labels and
 * buttons: with przesuniecie 27, box 38 "38. Nazwa" becomes "11. Nazwa"; any other label stays.
 */
#include "windows/attachments/pitb/SpolkiOkna.h"

#include <string>

namespace kalvar {

void PodpisyJakPierwszej(BoxTable& t, int od, int do_, int przesuniecie) {
    for (BoxDef& d : t.boxes) {
        if (d.nr < od || d.nr > do_ || d.kind == BoxKind::Label || d.kind == BoxKind::Button) continue;
        const std::string wlasny = std::to_string(d.nr) + ".";
        std::string_view l = d.label;
        if (l.substr(0, wlasny.size()) != wlasny) continue;
        d.label = tekst(t, std::to_string(d.nr - przesuniecie) + "." + std::string(l.substr(wlasny.size())));
    }
}

}  // namespace kalvar
