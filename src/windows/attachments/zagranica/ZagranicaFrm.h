#pragma once
// TZagranicaFrm, "PIT/ZG poz." + n: the revenue and costs behind a computed foreign income of a
// PIT/ZG, and the income they give (revenue less costs, shown negative when the costs exceed
// the revenue; the attachment itself takes such an income as 0). TZagranicaAmortFrm adds the
// depreciation write-offs, added back to the income.
//
// "Zapisz" stores the row of KWOTY_ZG of the attachment and position at once, whatever its
// window does afterwards: an attachment cancelled later keeps the amounts, which its next load
// reads again. An empty edit stores 0. "Anuluj" (and Esc) store nothing. Each dialog is created
// once when the program starts and reused; every call starts from the stored row.
#include <QDialog>

#include "core/Kwota.h"
#include "core/storage/dm.h"

class QLabel;
class QPushButton;
class TGSkEditCalc;

class TZagranicaFrm : public QDialog {
    Q_OBJECT
public:
    explicit TZagranicaFrm(QWidget* parent = nullptr);

    // The row of attachment `pitId`, position `n`; modal. mrOk once the row is stored.
    int Edit(int pitId, int n);
    // Everything Edit does before showing the dialog.
    void Przygotuj(int pitId, int n);

    // The results of "Zapisz".
    Currency Przychod;
    Currency Koszty;

    QLabel* PozLbl;
    TGSkEditCalc* EdPrzychod;
    TGSkEditCalc* EdKoszty;
    QLabel* DochodLbl;
    QPushButton* PostBtn;
    QPushButton* CancelBtn;

    // The income shown again from the edits.
    void EdPrzychodExit();

protected:
    // With the depreciation's edit (TZagranicaAmortFrm) or without.
    TZagranicaFrm(QWidget* parent, bool amortyzacja);
    TGSkEditCalc* EdAmort = nullptr;
    Currency FAmortyzacja;

private:
    void PostBtnClick();

    int pitId_ = 0;
    int nrPola_ = 0;
    // What the stored row holds beside this dialog's amounts (kept as it is).
    recKwota amortyzacja_{Currency(), true};
};

class TZagranicaAmortFrm : public TZagranicaFrm {
    Q_OBJECT
public:
    explicit TZagranicaAmortFrm(QWidget* parent = nullptr);

    TGSkEditCalc* EdAmortyzacja() const { return EdAmort; }
    Currency Amortyzacja() const { return FAmortyzacja; }
};

extern TZagranicaFrm* ZagranicaFrm;
extern TZagranicaAmortFrm* ZagranicaAmortFrm;
