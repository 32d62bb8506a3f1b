#pragma once
// TWyborDzieckaFrm ("Dzieci"): the children of a taxpayer of the register, to be copied into the
// child rows of PIT/O. Every child comes ticked; a double click on a row toggles its tick.
// "&Zapisz" ends with mrOk when at least one row is ticked, otherwise it says that none is and
// the list stays; "&Anuluj" ends with mrCancel. The caller then takes the ticked rows in their
// order. One window, created at start-up.
#include <QDialog>
#include <string>
#include <vector>

#include "platform/Date.h"

class QPushButton;
class QTableWidget;

// One child of the list.
struct TDzieckoWyboru {
    bool Zazn = true;
    std::string Pesel;
    std::string Imie;
    std::string Nazwisko;
    kalvar::Date DataUr;
    // The birth date as "dd-mm-yyyy", empty for none.
    std::string str_Data() const;
};

class TWyborDzieckaFrm : public QDialog {
    Q_OBJECT
public:
    explicit TWyborDzieckaFrm(QWidget* parent = nullptr);

    // The children of the taxpayer whose NIP or PESEL is `identyfikator`, every one ticked,
    // shown modally.
    int Wybierz(const std::string& identyfikator);
    // Everything Wybierz does before showing the window.
    void Przygotuj(const std::string& identyfikator);
    const std::vector<TDzieckoWyboru>& Dzieci() const { return dzieci_; }
    // The tick of row r toggled (a double click).
    void Przelacz(int r);

    QTableWidget* Grid;
    QPushButton* PostBtn;
    QPushButton* CancelBtn;

private:
    void Pokaz();
    void Zapisz();

    std::vector<TDzieckoWyboru> dzieci_;
    bool pokazuje_ = false;
};

// The window PIT/O's "Wstaw" of the children uses, created at start-up.
extern TWyborDzieckaFrm* WyborDzieckaFrm;
