#pragma once
// TDochodyZGFrm, "PIT/ZG poz." + n: the revenue and costs behind an income of 2023's PIT/ZG
// whose source may apply 50% deductible costs, in two lines: the source's ordinary part (row n
// of KWOTY_ZG) and the part with 50% costs (row n + 100). The kind of source names the first
// line: 0 employment, 2 personally performed activity, 3 authors' rights.
//
// "Zapisz" stores both rows at once, in one transaction, whatever the window does afterwards;
// an empty edit stores 0. "Anuluj" (and Esc) store nothing. Created once when the program starts
// and reused; every call starts from the stored rows.
#include <QDialog>

#include "core/Kwota.h"
#include "core/storage/dm.h"

class QLabel;
class QPushButton;
class TGSkEditCalc;

class TDochodyZGFrm : public QDialog {
    Q_OBJECT
public:
    explicit TDochodyZGFrm(QWidget* parent = nullptr);

    // Rows n and n + 100 of attachment `pitId`, the first line described by `rodzaj`; modal.
    // mrOk once both rows are stored.
    int Edit(int pitId, int n, int rodzaj);
    void Przygotuj(int pitId, int n, int rodzaj);
    // The description of the source of a kind (empty for an unknown kind).
    static QString Opis(int rodzaj);

    // The results of "Zapisz".
    Currency Przych00;
    Currency Koszty00;
    Currency Przych50;
    Currency Koszty50;

    QLabel* LblOpis;
    TGSkEditCalc* EdPrzych00;
    TGSkEditCalc* EdKoszty00;
    TGSkEditCalc* EdPrzych50;
    TGSkEditCalc* EdKoszty50;
    QPushButton* PostBtn;
    QPushButton* CancelBtn;

private:
    void PostBtnClick();

    int pitId_ = 0;
    int nrPola_ = 0;
    // The depreciation column of the stored rows, kept as it is.
    recKwota amort00_{Currency(), true};
    recKwota amort50_{Currency(), true};
};

extern TDochodyZGFrm* DochodyZGFrm;
