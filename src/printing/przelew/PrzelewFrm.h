#pragma once
// TPrzelewFrm: the tax payment order of a return set, a transfer ("Przelew") or a cash deposit
// ("Wpłata") to the tax office's account. Filled from the set's header and the taxpayer
// register, every field can be changed; "&Drukuj" checks the entries, asks for the printer
// and the number of copies (TUstawWydruk) and prints each copy as its own job, the whole form
// or the texts alone on the pre-printed F-120 form.
//
// The list of return sets creates the window, calls Pokaz with the set's id and frees it: the
// start-up puts exactly that into the list's "Przelew" action (akcjeListy().Przelew).
#include <QDialog>
#include <functional>
#include <string>

#include "printing/przelew/Przelew.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QRadioButton;
class QToolButton;
class TGSkEditCalc;
class TUstawWydruk;

class TPrzelewFrm : public QDialog {
    Q_OBJECT
public:
    // `ustawWydruk`: the print setup to ask; nullptr: the one made at start-up, or one of the
    // window's own when there is none.
    explicit TPrzelewFrm(QWidget* parent = nullptr, TUstawWydruk* ustawWydruk = nullptr);

    // Fills the window for the set and shows it modally; QDialog::Accepted once it printed.
    // A set that does not exist gives an error box and no window.
    int Pokaz(int zestId);
    // The filling alone; false, with the error box, when there is no such set.
    bool Wypelnij(int zestId);

    // The payment order as the controls hold it.
    TPrzelew UtworzPrzelew() const;
    // "Wpłata" is chosen (else "Przelew").
    bool Wplata() const;
    void UstawOperacje(bool wplata);
    // The whole form is chosen (else the F-120 form).
    bool WydrukCaly() const;

    // Where copy n (from 1) is printed; by default the printer chosen in the print setup.
    std::function<QPagedPaintDevice&(int kopia)> Urzadzenie;

    // Event handlers: "&Drukuj", a change of the operation, leaving the amount, the
    // micro-account button.
    void PrintBtnClick();
    void EdOperacjaClick();
    void EdKwotaExit();
    void MikroBtnClick();
    // The label of EdKontoNad for the chosen operation.
    void UstawEtykiete();

    QLineEdit* EdNazwaAUS() const { return edNazwaAUS_; }
    QLineEdit* EdNazwaBUS() const { return edNazwaBUS_; }
    QLineEdit* EdKontoUS() const { return edKontoUS_; }
    QToolButton* MikroBtn() const { return mikroBtn_; }
    QGroupBox* EdOperacja() const { return edOperacja_; }
    QRadioButton* OperacjaWplata() const { return wplataBtn_; }
    QRadioButton* OperacjaPrzelew() const { return przelewBtn_; }
    TGSkEditCalc* EdKwota() const { return edKwota_; }
    QLineEdit* EdKontoNad() const { return edKontoNad_; }
    QLabel* EdKontoNadLbl() const { return edKontoNadLbl_; }
    QLineEdit* EdNadawca1() const { return edNadawca1_; }
    QLineEdit* EdNadawca2() const { return edNadawca2_; }
    QLineEdit* EdNIP() const { return edNIP_; }
    QComboBox* EdTyp() const { return edTyp_; }
    QLineEdit* EdOkres() const { return edOkres_; }
    QComboBox* EdSymbol() const { return edSymbol_; }
    QLineEdit* EdIdentyf() const { return edIdentyf_; }
    QGroupBox* RodzWydBox() const { return rodzWydBox_; }
    QRadioButton* WydrukCalyBtn() const { return calyBtn_; }
    QRadioButton* WydrukF120Btn() const { return f120Btn_; }
    QPushButton* PrintBtn() const { return printBtn_; }
    QPushButton* CancelBtn() const { return cancelBtn_; }

private:
    TUstawWydruk& Ustawienia();
    // Every check of "&Drukuj" in its order; false at the first that stops printing.
    bool Sprawdz();
    void Ustaw(QLineEdit* edit, const std::string& text);
    void UstawSlownie();

    TUstawWydruk* ustawWydruk_;
    TUstawWydruk* wlasneUstawienia_ = nullptr;
    std::string kontoPod_;  // the payer's own account, for a transfer

    QLineEdit* edNazwaAUS_;
    QLineEdit* edNazwaBUS_;
    QLineEdit* edKontoUS_;
    QToolButton* mikroBtn_;
    QGroupBox* edOperacja_;
    QButtonGroup* operacja_;
    QRadioButton* wplataBtn_;
    QRadioButton* przelewBtn_;
    TGSkEditCalc* edKwota_;
    QLineEdit* edKontoNad_;
    QLabel* edKontoNadLbl_;
    QLineEdit* edNadawca1_;
    QLineEdit* edNadawca2_;
    QLineEdit* edNIP_;
    QComboBox* edTyp_;
    QLineEdit* edOkres_;
    QComboBox* edSymbol_;
    QLineEdit* edIdentyf_;
    QGroupBox* rodzWydBox_;
    QRadioButton* calyBtn_;
    QRadioButton* f120Btn_;
    QPushButton* printBtn_;
    QPushButton* cancelBtn_;
};
