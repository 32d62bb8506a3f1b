/*
 * Fills and copies a form window's monthly columns through the window's own boxes.
 */
#include "windows/frame/MiesiaceOkna.h"

#include "core/StrFun.h"
#include "core/Bledy.h"
#include "shell/kit/FormKit.h"
#include "widgets/zz_EditCalc.h"
#include "windows/frame/OknoFormularza.h"

namespace kalvar {

void WstawWMiesiace(TOknoFormularza& okno, const TKolumnaMiesieczna& kolumna, int od, int do_, Currency kwota) {
    // When od is greater than do_, nothing is written.
    for (int m = od; m <= do_; ++m) okno.WstawKwote(kolumna.Miesiac(m), kwota, false);
}

void PrzepiszMiesiace(TOknoFormularza& okno, const TKolumnaMiesieczna& zrodlo, const TKolumnaMiesieczna& cel) {
    FormKit& kit = okno.kit();
    for (int m = 1; m <= 12; ++m) {
        const int z = zrodlo.Miesiac(m), c = cel.Miesiac(m);
        auto* ze = kit.control<TGSkEditCalc>(NazwaF(z));
        auto* ce = kit.control<TGSkEditCalc>(NazwaF(c));
        if (!ze || !ce) {
            // Names the missing box (the source's when it is missing, else the target's) and skips
            // only that month.
            MsgBrakKomponentu(NazwaF(ze ? c : z));
            continue;
        }
        if (ze->IsEmpty()) {
            ce->SetIsEmpty(true);
        } else {
            ce->SetValue(ze->ValueReal());
            ce->SetIsEmpty(false);
        }
        // Each target box is handed on right after it changes, month by month.
        kit.amountLeave(c);
    }
}

}  // namespace kalvar
