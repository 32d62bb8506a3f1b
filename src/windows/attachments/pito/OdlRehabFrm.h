#pragma once
// TOdlRehabFrm: the rehabilitation expenses of one person of a set (table ODL_REHAB) behind the
// rehabilitation row of PIT/O, with the deductible total the row takes:
//  * medicines month by month: what exceeds 100,00 zł of the month's expense ("..." beside a
//    month opens its expression in TLekiFrm);
//  * the three limited expenses: each at most 2 280,00 zł;
//  * the three unlimited ones, with their descriptions: as entered.
// Every amount left recomputes the deductible amounts (a label shows only a deductible amount
// above 0) and the total. "&Zapisz" stores the row at once and ends with mrOk; "&Anuluj" leaves
// it as it was (a month's expression saved meanwhile stays saved). One window, created at
// start-up.
#include <QDialog>
#include <array>
#include <string>

#include "core/Kwota.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TGSkEditCalc;

class TOdlRehabFrm : public QDialog {
    Q_OBJECT
public:
    static constexpr Currency kProgLekow = Currency(100);
    static constexpr Currency kLimit = Currency(2280);

    explicit TOdlRehabFrm(QWidget* parent = nullptr);

    // The expenses of the set and person ("P" or "M"), shown modally from the window of PIT/O
    // `pitO` (whose form the row belongs to) for its box `pole`, which takes the total (0:
    // none): mrOk after "&Zapisz", mrCancel otherwise.
    int Edit(int pitO, int pole, int zestId, const std::string& rodz);
    // Everything Edit does before showing the window.
    void Przygotuj(int pitO, int pole, int zestId, const std::string& rodz);
    // The deductible total as last computed.
    Currency Suma() const { return suma_; }
    void Przelicz();

    QPushButton* PostBtn;
    QPushButton* CancelBtn;
    QLabel* SumaLbl;
    QTabWidget* PageControl;
    // F1..F12 the months, F13..F15 the limited expenses, F16..F18 the unlimited ones (index 0
    // unused); the deductible labels beside F1..F15; "..." of the months; the descriptions.
    std::array<TGSkEditCalc*, 19> F{};
    std::array<QLabel*, 16> Odl{};
    std::array<QToolButton*, 13> Lk{};
    std::array<QLineEdit*, 4> Ed{};

private:
    void LkClick(int miesiac);
    void Zapisz();

    int pitO_ = 0;
    int pole_ = 0;
    int zestId_ = 0;
    std::string rodz_;
    Currency suma_;
};

// The window PIT/O's rehabilitation row uses, created at start-up.
extern TOdlRehabFrm* OdlRehabFrm;
