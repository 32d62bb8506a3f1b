#pragma once
// TRyczMiesFrm: the revenue of each of the twelve months of one lump-sum revenue box of one
// return, kept in table KWOTY_MIES under the return's id and the box number. The window puts
// the sum of the twelve months into the box.
//
// Each call loads the months afresh (twelve zeros when the box has no row yet) and resets the
// group "Wstaw kwotę", which writes one amount into a range of months on screen. "&Zapisz"
// stores the twelve months in the dialog's own transaction (a second call for the same box
// updates its row) and closes with mrOk; "&Anuluj", Esc and the close box store nothing. The
// months are stored as typed, zero and negative amounts too. A save the database refuses is
// reported and leaves the dialog open with what was typed.
#include <QDialog>
#include <QString>
#include <array>

#include "core/Kwota.h"

class QLabel;
class QPushButton;
class TGSkEditCalc;

namespace kalvar {

class GrupaWstawKwote;

class TRyczMiesFrm : public QDialog {
    Q_OBJECT
public:
    explicit TRyczMiesFrm(QWidget* parent = nullptr);

    // The months of box `nrPola` of return `pitId`, under the caption "Przychody - stawka " +
    // rate + " %", shown modally: mrOk after the months were stored, mrCancel otherwise.
    int Edit(int pitId, int nrPola, const QString& stawka);
    // The sum of the twelve months on screen; beyond what a box holds it is held just beyond
    // that (DodajDoSumy), shown as "poza zakresem", and "&Zapisz" refuses it naming the dialog.
    Currency GetSuma() const;

    std::array<TGSkEditCalc*, 12> F{};
    QLabel* SumaLbl;
    GrupaWstawKwote* Grupa;
    QPushButton* WstawBtn;
    QPushButton* PostBtn;
    QPushButton* CancelBtn;

private:
    void Wczytaj();
    void PokazSume();
    void WstawBtnClick();
    void PostBtnClick();

    int pitId_ = 0;
    int nrPola_ = 0;
};

}  // namespace kalvar

// The dialog of the lump-sum windows, created at start-up; null before that.
extern kalvar::TRyczMiesFrm* RyczMiesFrm;
