#pragma once
// The tax-office, country and public-benefit organisation pickers. Each is created once at
// start-up and reused; its entry refills or positions the list and shows it modally.

#include <vector>

class TListaOPP;

#include "core/dictionaries/defListy.h"
#include "shell/PickerDialog.h"

namespace kalvar {

// A picker over one code list of the current tax year (code, name): each entry refills the
// list, clears the results and the filter, positions on the given name and shows the window.
class CodeListPicker : public PickerDialog {
    Q_OBJECT
public:
    // mrOk with the chosen row in WybranaNazwa and WybranyKod, or mrCancel with both empty.
    int Wybierz(const QString& nazwa);
    // Everything Wybierz does before showing the window.
    void Przygotuj(const QString& nazwa);
    // Fills the list from the year's code list.
    void Wypelnij();
    void Wypelnij(std::vector<PickerRow> rows);

    QString WybranaNazwa;
    QString WybranyKod;

protected:
    CodeListPicker(QWidget* parent, const QString& objectName, const QString& caption,
                   const QString& nazwaTitle, const QString& filterTitle,
                   const QString& filterEditName, int kodWidth);
    // The same with columns of its own (their order and titles).
    CodeListPicker(QWidget* parent, const QString& objectName, const QString& caption,
                   std::vector<PickerColumn> columns, const QString& filterTitle,
                   const QString& filterEditName, int kodWidth);
    virtual const CodeList& lista() const = 0;
    // The row to go to for the given name, -1 to stay on the first row.
    virtual int position(const QString& nazwa) const = 0;
    // The row to go to when the name finds none (`filtrPozostawiony`: the previous call left a
    // filter text, which the entry has just emptied), -1 to stay on the first row.
    virtual int bezDopasowania(bool /*filtrPozostawiony*/) const { return -1; }
    void takeCurrent(const PickerRow& row) override;

private:
    int kodWidth_;
};

}  // namespace kalvar

// "Lista urzędów skarbowych": positioned on the first office whose name begins with the
// given text (any case).
class TWyborUrzad : public kalvar::CodeListPicker {
    Q_OBJECT
public:
    explicit TWyborUrzad(QWidget* parent = nullptr);

protected:
    const kalvar::CodeList& lista() const override;
    int position(const QString& nazwa) const override;
};

// "Lista krajów": positioned on the country whose whole name equals the given one (any
// case), "POLSKA" when it is empty; "&Wybierz" is allowed while any row is visible.
class TWyborKraj : public kalvar::CodeListPicker {
    Q_OBJECT
public:
    explicit TWyborKraj(QWidget* parent = nullptr);

protected:
    TWyborKraj(QWidget* parent, const QString& objectName);
    const kalvar::CodeList& lista() const override;
    int position(const QString& nazwa) const override;
    bool wyborAfterFilter() const override;
};

// "Lista krajów" without Poland: the foreign countries of the current tax year (a bank's
// country, a country of income). Positioned and filtered like TWyborKraj; a name that finds no
// row (empty, unknown, "POLSKA") leaves the list on its last country, or on its first when the
// previous call left a filter text. Esc does not close it.
class TWyborKrajZagr : public TWyborKraj {
    Q_OBJECT
public:
    explicit TWyborKrajZagr(QWidget* parent = nullptr);

protected:
    const kalvar::CodeList& lista() const override;
    int bezDopasowania(bool filtrPozostawiony) const override;
    void keyPressEvent(QKeyEvent* e) override;
};

// "Lista krajów UE": the EU member states of the current tax year (ListaKrajowUE, in its order),
// positioned on the state whose whole name equals the given one (any case); a name that finds
// none leaves the list on its first row. "&Wybierz" and a double click pick only while the
// filter leaves a row. Esc does not close it.
class TWyborKrajUE : public kalvar::CodeListPicker {
    Q_OBJECT
public:
    explicit TWyborKrajUE(QWidget* parent = nullptr);

protected:
    const kalvar::CodeList& lista() const override;
    int position(const QString& nazwa) const override;
    bool wyborAfterFilter() const override;
    void keyPressEvent(QKeyEvent* e) override;
};

// "Działy specjalne produkcji rolnej": the special branches of agricultural production of the
// current tax year (ListaDzialowSpec, in its order), number then name; positioned on the first
// number that begins with the given one (any case). The filter looks into the names; "&Wybierz"
// and a double click pick only while it leaves a branch. The number picked is WybranyKod.
class TWyborNrDzialu : public kalvar::CodeListPicker {
    Q_OBJECT
public:
    explicit TWyborNrDzialu(QWidget* parent = nullptr);

protected:
    const kalvar::CodeList& lista() const override;
    int position(const QString& numer) const override;
    bool wyborAfterFilter() const override;
};

// "Lista walut": the currencies of the current tax year, positioned on the row whose code
// equals the given one (any case), "PLN" when it is blank; "&Wybierz" is allowed while any
// row is visible.
class TWyborWaluta : public kalvar::CodeListPicker {
    Q_OBJECT
public:
    explicit TWyborWaluta(QWidget* parent = nullptr);

protected:
    const kalvar::CodeList& lista() const override;
    int position(const QString& kod) const override;
    bool wyborAfterFilter() const override;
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
extern TWyborKrajZagr* WyborKrajZagr;
extern TWyborKrajUE* WyborKrajUE;
extern TWyborNrDzialu* WyborNrDzialu;
extern TOppFrm* OppFrm;
extern TWyborWaluta* WyborWaluta;
