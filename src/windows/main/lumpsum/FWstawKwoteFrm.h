#pragma once
// TWstawKwoteFrm "Wstaw kwoty": one amount and a range of months, which the lump-sum windows
// write into their monthly lump-sum boxes. "&Zapisz" closes with mrOk only for a range whose
// last month is not before its first and an amount above 0; otherwise a warning says which and
// the dialog stays open with what was typed.
//
// GrupaWstawKwote is the group "Wstaw kwotę" (first month, last month, amount) that this dialog
// and the monthly revenue dialog share, with the one check of what it holds.
#include <QDialog>
#include <QGroupBox>
#include <QString>

#include "core/Kwota.h"

class QPushButton;
class QSpinBox;
class TGSkEditCalc;

namespace kalvar {

class GrupaWstawKwote : public QGroupBox {
    Q_OBJECT
public:
    // The captions of the first month, the last month and the amount.
    GrupaWstawKwote(const QString& od, const QString& doMiesiaca, const QString& kwota, QWidget* parent);

    // Months 1 to 12 and the amount 0.
    void Zeruj();
    int GetOd() const;
    int GetDo() const;
    // The amount as typed, to four decimals.
    Currency GetKwota() const;
    // The last month not before the first, then an amount the edit takes (its own message
    // otherwise), then an amount above 0; a warning for the first rule broken, and false.
    bool Sprawdz() const;

    QSpinBox* EdOd;
    QSpinBox* EdDo;
    TGSkEditCalc* EdKwota;
};

class TWstawKwoteFrm : public QDialog {
    Q_OBJECT
public:
    explicit TWstawKwoteFrm(QWidget* parent = nullptr);

    // Months 1 to 12, amount 0, shown modally: mrOk or mrCancel.
    int Pokaz();
    int GetOd() const { return Grupa->GetOd(); }
    int GetDo() const { return Grupa->GetDo(); }
    Currency GetKwota() const { return Grupa->GetKwota(); }

    GrupaWstawKwote* Grupa;
    QPushButton* PostBtn;
    QPushButton* CancelBtn;

private:
    void PostBtnClick();
};

}  // namespace kalvar

// The dialog of the lump-sum windows, created at start-up; null before that.
extern kalvar::TWstawKwoteFrm* WstawKwoteFrm;
