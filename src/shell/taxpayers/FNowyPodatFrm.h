#pragma once
// TNowyPodatFrm, "Nowy podatnik": creates a taxpayer from a surname and a first name. Created
// once at start-up; Edit clears it and shows it modally. On mrOk NowyId is the new row's id.
#include "shell/options/OknoOpcji.h"

class QLineEdit;

class TNowyPodatFrm : public kalvar::TOknoOpcji {
    Q_OBJECT
public:
    explicit TNowyPodatFrm(QWidget* parent = nullptr);

    int Edit();
    // The id of the taxpayer the last Edit created, 0 when none.
    int NowyId = 0;

    QLineEdit* EdNazwisko;
    QLineEdit* EdImie;

protected:
    bool Zapisz() override;
};

// The dialog created at start-up; null before that.
extern TNowyPodatFrm* NowyPodatFrm;
