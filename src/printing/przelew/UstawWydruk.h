#pragma once
// TUstawWydruk: the print setup of the payment order ("Wydruk przelew/wpłata"): the current
// printer, the number of copies (1 to 99, kept from one use to the next while the program
// runs), the printer dialog and the margins of the F-120 form. Created at start-up, it lives
// until the program ends and owns the printer the payment order is printed on.
#include <QDialog>
#include <QPrinter>
#include <functional>

class QLabel;
class QPushButton;
class QSpinBox;
class TMarginesyFrm;

class TUstawWydruk : public QDialog {
    Q_OBJECT
public:
    // `marginesy`: the margins dialog "&Marginesy" opens; nullptr: the one made at start-up,
    // or one of this dialog's own when there is none.
    explicit TUstawWydruk(QWidget* parent = nullptr, TMarginesyFrm* marginesy = nullptr);

    // Shows the current printer (its name, the PDF file it prints to, or "(brak drukarki)")
    // and the dialog, modally; QDialog::Accepted when the user pressed "D&rukuj".
    int Pokaz();
    // The copies chosen by the last "D&rukuj".
    int Kopie() const { return kopie_; }
    // The printer chosen; the payment order prints on it.
    QPrinter& Drukarka() { return drukarka_; }

    // The printer dialog of "D&rukarka"; by default the platform's print dialog on Drukarka().
    // Answers whether the user confirmed it.
    std::function<bool(QPrinter&, QWidget* parent)> UstawieniaDrukarki;

    QLabel* CurrentPrinterLbl() const { return currentPrinterLbl_; }
    QSpinBox* EdKopie() const { return edKopie_; }
    QPushButton* PrintBtn() const { return printBtn_; }
    QPushButton* PrinterSetupBtn() const { return printerSetupBtn_; }
    QPushButton* MarginBtn() const { return marginBtn_; }
    QPushButton* CancelBtn() const { return cancelBtn_; }

private:
    void PokazDrukarke();
    void PrintBtnClick();
    void PrinterSetupBtnClick();
    void MarginBtnClick();
    TMarginesyFrm& Marginesy();

    QPrinter drukarka_;
    int kopie_ = 1;
    TMarginesyFrm* marginesy_;
    TMarginesyFrm* wlasneMarginesy_ = nullptr;
    QLabel* currentPrinterLbl_;
    QSpinBox* edKopie_;
    QPushButton* printBtn_;
    QPushButton* printerSetupBtn_;
    QPushButton* marginBtn_;
    QPushButton* cancelBtn_;
};

// The dialog created at start-up (nullptr before and after).
extern TUstawWydruk* UstawWydruk;
