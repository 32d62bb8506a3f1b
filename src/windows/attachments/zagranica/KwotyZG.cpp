/*
 * Helpers shared by the foreign-income dialogs: building a non-negative amount edit, showing a
 * stored amount, reading an edit as an amount, and storing a dialog's rows.
 */
#include "windows/attachments/zagranica/KwotyZG.h"

#include <exception>

#include "core/komun.h"
#include "widgets/zz_EditCalc.h"

namespace kalvar {

TGSkEditCalc* PoleKwotyZG(QWidget* parent, const char* nazwa) {
    auto* e = new TGSkEditCalc(parent);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->SetDisplayFormat(QStringLiteral("#,##0.00"));
    e->SetCheckOptions(coCheckOnExit);
    e->SetNieujemna(true);
    return e;
}

void PokazKwoteZG(TGSkEditCalc& pole, const recKwota* kwota) {
    if (!kwota) {
        pole.SetValue(Currency());
        pole.SetIsEmpty(true);
        return;
    }
    // A stored negative amount is shown as 0, and the edit is not marked empty.
    pole.SetValue(kwota->Kwota.raw() < 0 ? Currency() : kwota->Kwota);
    pole.SetIsEmpty(false);
}

Currency KwotaPolaZG(TGSkEditCalc& pole) { return pole.IsEmpty() ? Currency() : pole.ValueReal(); }

bool ZapiszWierszeZG(int pitId, std::initializer_list<std::pair<int, recKwotaZG>> wiersze) {
    try {
        SaveScope zapis;
        for (const auto& [n, w] : wiersze) dm().WriteKwota_ZG(pitId, n, w);
        // This is reached only when every write succeeded; an exception from any write skips it.
        zapis.Commit();
    } catch (const std::exception& e) {
        MsgBlad(e);
        return false;
    }
    return true;
}

}  // namespace kalvar
