#pragma once
// TKwotaZG: a box whose amount is the part typed by hand plus the part carried from the
// set's PIT/ZG attachments. The dialog edits the typed part and shows the carried part and the
// sum; only the typed part is the result. The PIT/ZG model's amount record in the core has the
// same class name, so the dialog lives in the namespace named after its unit.
#include <QDialog>

#include "core/Kwota.h"

class QLabel;
class QPushButton;
class TGSkEditCalc;

namespace KwotaZGFrm {

class TKwotaZG : public QDialog {
    Q_OBJECT
public:
    explicit TKwotaZG(QWidget* parent = nullptr);

    // The typed part and the part from PIT/ZG of box `nrPola`; modal.
    int Edit(const recKwota& kwota, Currency zPitZG, int nrPola);
    void Przygotuj(const recKwota& kwota, Currency zPitZG, int nrPola);
    // The typed part and its empty flag.
    recKwota GetKwota();

    TGSkEditCalc* EdKwotaPL;
    QLabel* PitZGLbl;
    QLabel* SumaLbl;
    QPushButton* PostBtn;
    QPushButton* CancelBtn;

    void EdKwotaPLExit();

private:
    Currency zPitZG_;
};

extern TKwotaZG* KwotaZG;

}  // namespace KwotaZGFrm
