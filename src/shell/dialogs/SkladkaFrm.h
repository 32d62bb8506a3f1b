#pragma once
// TSkladkaFrm, "Składka ZUS": the social-insurance contribution a person paid, typed or taken
// from the itemised breakdown of its box behind "...". The result is the amount as typed, with
// its empty flag; the caller hands it to its model.
#include <QDialog>

#include "core/Kwota.h"

class QPushButton;
class QToolButton;
class TGSkEditCalc;

class TSkladkaFrm : public QDialog {
    Q_OBJECT
public:
    explicit TSkladkaFrm(QWidget* parent = nullptr);

    // The contribution of box `nrPola` of the return `pitId`; modal.
    int Edit(const recKwota& kwota, int pitId, int nrPola);
    void Przygotuj(const recKwota& kwota, int pitId, int nrPola);

    // The result of "Zapisz".
    recKwota Kwota;

    TGSkEditCalc* EdKwota;
    QToolButton* SumaBtn;
    QPushButton* PostBtn;
    QPushButton* CancelBtn;

    void SumaBtnClick();

private:
    void PostBtnClick();

    int pitId_ = 0;
    int nrPola_ = 0;
};

extern TSkladkaFrm* SkladkaFrm;
