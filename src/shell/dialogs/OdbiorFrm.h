#pragma once
// TOdbiorFrm, "Wydanie zeznania": how and when a finished return was handed to the client,
// the fee due and the fee paid, stored in the set's row. An empty amount and no date are
// stored as none.
#include "shell/options/OknoOpcji.h"

class QComboBox;
class TDateEdit;
class TGSkEditCalc;

class TOdbiorFrm : public kalvar::TOknoOpcji {
    Q_OBJECT
public:
    explicit TOdbiorFrm(QWidget* parent = nullptr);

    // The hand-over record of the set in the controls; modal. mrOk when it was saved.
    int Edit(int zestId);
    void Przygotuj(int zestId);

    QComboBox* EdSposob;
    TDateEdit* EdDataWyd;
    TGSkEditCalc* EdNaleznosc;
    TGSkEditCalc* EdZaplacono;
    QPushButton* ZapiszBtn;  // the frame's "&Zapisz"

protected:
    bool Zapisz() override;

private:
    int zestId_ = 0;
};

extern TOdbiorFrm* OdbiorFrm;
