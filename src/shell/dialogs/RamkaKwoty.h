#pragma once
// The frame of a dialog of one amount: the amount's grid at the left and, at the right,
// "Zapisz" (the default button) above "Anuluj", which closes the dialog with mrCancel whatever
// the amount's edit holds (it takes no focus from it). What "Zapisz" does is the dialog's own.
class QDialog;
class QPushButton;
class QWidget;

namespace kalvar {

struct PrzyciskiKwoty {
    QPushButton* zapisz;
    QPushButton* anuluj;
};

PrzyciskiKwoty RamkaKwoty(QDialog& dialog, QWidget* krata);

}  // namespace kalvar
