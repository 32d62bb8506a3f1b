#pragma once
// The tax-office, country and public-benefit organisation pickers. Each is created once at
// start-up and reused; its entry refills or positions the list and shows it modally.

#include <vector>

class TListaOPP;

#include "shell/PickerDialog.h"

// "Lista urzędów skarbowych"
class TWyborUrzad : public kalvar::PickerDialog {
    Q_OBJECT
public:
    explicit TWyborUrzad(QWidget* parent = nullptr);

    // Refills the list, clears the results and the filter, goes to the first office whose
    // name begins with the given text (any case) and shows the window; mrOk or mrCancel.
    int Wybierz(const QString& nazwa);
    // Everything Wybierz does before showing the window.
    void Przygotuj(const QString& nazwa);
    // Fills the list from the current year's tax offices.
    void Wypelnij();
    void Wypelnij(std::vector<kalvar::PickerRow> rows);

    QString WybranaNazwa;
    QString WybranyKod;

protected:
    void takeCurrent(const kalvar::PickerRow& row) override;
};

// "Lista krajów"
class TWyborKraj : public kalvar::PickerDialog {
    Q_OBJECT
public:
    explicit TWyborKraj(QWidget* parent = nullptr);

    // As the office picker, positioned on the country whose whole name equals the given
    // one (any case), "POLSKA" when it is empty.
    int Wybierz(const QString& nazwa);
    void Przygotuj(const QString& nazwa);
    void Wypelnij();
    void Wypelnij(std::vector<kalvar::PickerRow> rows);

    QString WybranaNazwa;
    QString WybranyKod;

protected:
    bool wyborAfterFilter() const override;
    void takeCurrent(const kalvar::PickerRow& row) override;
};

class QLabel;

// "ORGANIZACJE POŻYTKU PUBLICZNEGO"
class TOppFrm : public kalvar::PickerDialog {
    Q_OBJECT
public:
    explicit TOppFrm(QWidget* parent = nullptr);

    // Refills the list (KRS, name, voivodeship, town) and goes to the first row.
    void Wypelnij(const TListaOPP& lista);
    void Wypelnij(std::vector<kalvar::PickerRow> rows);
    // Browsing only: no "&Wybierz".
    int Pokaz();
    void PrzygotujPokaz();
    // Positioned on the first organisation whose KRS begins with the given text (any case).
    int Wybierz(const QString& krs);
    void PrzygotujWybierz(const QString& krs);

    // Kept from the previous choice when the list is closed without one.
    QString WybranyKRS;
    QString WybranaNazwa;

protected:
    void currentChanged() override;
    void takeCurrent(const kalvar::PickerRow& row) override;

private:
    QLabel* krs_;
    QLabel* nazwa_;
    QLabel* miasto_;
    QLabel* wojew_;
};

// The pickers created at start-up; null before that.
extern TWyborUrzad* WyborUrzad;
extern TWyborKraj* WyborKraj;
extern TOppFrm* OppFrm;
