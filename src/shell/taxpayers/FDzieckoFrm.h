#pragma once
// TDzieckoFrm: one child of a taxpayer (first name, surname, PESEL, birth date). Created once
// at start-up. The names are typed in upper case. "&Zapisz" checks the entries and stores the child at once; a write the database
// refuses is reported with its message and the dialog stays open.
#include <string>

#include "core/storage/TaxpayerStore.h"
#include "shell/options/OknoOpcji.h"

class QLineEdit;
class QToolButton;
class TDateEdit;

class TDzieckoFrm : public kalvar::TOknoOpcji {
    Q_OBJECT
public:
    explicit TDzieckoFrm(QWidget* parent = nullptr);

    // A new child of taxpayer `podatId`, the surname edit holding `nazwisko`.
    int Dodaj(int podatId, const std::string& nazwisko);
    // The child `d` (its texts shown trimmed).
    int Edit(const recDzieckoWpis& d);
    // The id of the child the last save wrote.
    int WpisId() const { return dziecko_.Wpis_Id; }

    QLineEdit* EdImie;
    QLineEdit* EdNazwisko;
    QLineEdit* EdPesel;
    TDateEdit* EdDataUr;
    QToolButton* ZPeselBtn;

protected:
    bool Zapisz() override;

private:
    int Pokaz();
    void DataZPesel();

    recDzieckoWpis dziecko_;
};

// The dialog created at start-up; null before that.
extern TDzieckoFrm* DzieckoFrm;
