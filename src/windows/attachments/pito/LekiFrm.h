#pragma once
// TLekiFrm: the medicines expense of one month of the rehabilitation expenses, typed as an
// arithmetic expression (a list of receipts such as "145,56-12,54-7,99") and kept as typed in
// table LEKI. "&Zapisz" stores the expression at once and ends with mrOk, when it is given and
// valid; the caller then takes its value (GetWynik). One window, created at start-up.
#include <QDialog>
#include <string>

#include "core/Kwota.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TLekiFrm : public QDialog {
    Q_OBJECT
public:
    explicit TLekiFrm(QWidget* parent = nullptr);

    // The expression of the set, person ("P" or "M") and month (1..12), shown modally from the
    // window of PIT/O `pitO` (whose form the row belongs to). mrOk after a successful
    // "&Zapisz", mrCancel otherwise.
    int Edit(int pitO, int zestId, const std::string& rodz, int miesiac);
    // Everything Edit does before showing the window.
    void Przygotuj(int pitO, int zestId, const std::string& rodz, int miesiac);
    // The value of the expression in the edit, to four decimals; -1,00 when it is no valid
    // expression (or too large for an amount).
    Currency GetWynik() const;

    QLineEdit* EdWyraz;
    QLabel* WynikLbl;
    QPushButton* PostBtn;
    QPushButton* WynikBtn;
    QPushButton* CancelBtn;
    QToolButton* HelpBtn;

private:
    bool Poprawne() const;
    void Zapisz();

    int pitO_ = 0;
    int zestId_ = 0;
    std::string rodz_;
    int miesiac_ = 0;
};

// The window every rehabilitation dialog uses, created at start-up.
extern TLekiFrm* LekiFrm;
