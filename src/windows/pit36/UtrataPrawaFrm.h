#pragma once
// TUtrataPrawaFrm: a person's two amounts connected with a lost right to deductions or to an
// exemption (from business activity, from special agricultural production), kept per set in
// UTRATA_PRAWA. The dialog reads and writes its row itself, in its own transaction, so what it
// stores stays stored whatever becomes of the return; the window hands the amounts to its model.
#include <QDialog>
#include <functional>
#include <string>

#include "core/Kwota.h"

class QPushButton;
class TGSkEditCalc;

class TUtrataPrawaFrm : public QDialog {
    Q_OBJECT
public:
    explicit TUtrataPrawaFrm(QWidget* parent = nullptr);

    // The person's amounts of the set ("P" the taxpayer, "M" the spouse); modal.
    int Edit(int zestId, const std::string& osoba);
    // The dialog as a return's window opens it: after "&Zapisz" each kind of the amounts (1
    // business activity, 2 special agricultural production) goes to the setter with its amount
    // and the answer is true; false, and nothing set, when the dialog is cancelled.
    static bool Wprowadz(QWidget* parent, int zestId, const std::string& osoba,
                         const std::function<void(int rodzaj, Currency kwota)>& ustaw);
    void Przygotuj(int zestId, const std::string& osoba);
    // The amounts as the edits hold them ("&Zapisz" takes none below 0).
    Currency GetKwotaGosp() const;
    Currency GetKwotaRol() const;

    TGSkEditCalc* FKwotaGosp;
    TGSkEditCalc* FKwotaRol;
    QPushButton* PostBtn;
    QPushButton* CancelBtn;

private:
    void Zapisz();

    int zest_ = 0;
    std::string osoba_;
};
