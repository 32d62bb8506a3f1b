#pragma once
// The person pickers of the form windows over the taxpayer register, "Lista podatników":
// TWybor_Podat lists the taxpayers, TWybor_Mal the spouses of the register's rows that have a
// spouse. Each entry rereads the register, empties the filter (the surname contains the typed
// text, upper-cased, as stored), positions on the first row whose surname equals the given one
// in any case and shows the list modally; on mrOk the chosen person's identifier, names, birth
// date, tax office (taxpayers only) and address are in Wybrany.
#include "core/storage/dm.h"
#include "shell/PickerDialog.h"

class TWyborOsoby : public kalvar::PickerDialog {
    Q_OBJECT
public:
    int Wybierz(const QString& nazwisko);
    void Przygotuj(const QString& nazwisko);

    recPodUpdate Wybrany;

protected:
    TWyborOsoby(QWidget* parent, const QString& objectName, bool malzonek);
    bool wyborAfterFilter() const override;
    void takeCurrent(const kalvar::PickerRow& row) override;

private:
    bool malzonek_;
};

class TWybor_Podat : public TWyborOsoby {
    Q_OBJECT
public:
    explicit TWybor_Podat(QWidget* parent = nullptr);
};

class TWybor_Mal : public TWyborOsoby {
    Q_OBJECT
public:
    explicit TWybor_Mal(QWidget* parent = nullptr);
};

extern TWybor_Podat* Wybor_Podat;
extern TWybor_Mal* Wybor_Mal;
