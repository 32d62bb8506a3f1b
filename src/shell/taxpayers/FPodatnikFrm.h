#pragma once
// TPodatnikFrm, "Dane podatnika i małżonka": the details of one taxpayer of the register, with
// the spouse, the children and the notes. Created once at start-up; Edit fills it from the row
// and shows it modally on the page it showed last.
//
// "&Zapisz" checks the identifier and the names and writes the taxpayer's row (only the
// columns the window shows); a write the database refuses is reported with its message and the
// window stays open with what was typed. Children are stored as soon as their dialog saves
// them, so they stay also when the window is left with "&Anuluj". Account numbers are checked
// when their edit is left and only marked (red, with a hint), never refused.
#include <vector>

#include "core/storage/TaxpayerStore.h"
#include "shell/options/OknoOpcji.h"
#include "shell/taxpayers/WierszeModel.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QTabWidget;
class QTextEdit;
class QToolButton;
class TComboEdit;
class TDateEdit;

class TPodatnikFrm : public kalvar::TOknoOpcji {
    Q_OBJECT
public:
    explicit TPodatnikFrm(QWidget* parent = nullptr);

    // Shows the taxpayer `podatId`; mrOk after a save, mrCancel otherwise.
    int Edit(int podatId);
    int PodatId() const { return podat_.Podat_Id; }

    // The hint of an account number that fails its check.
    static const QString kZlyRachunek;

    QTabWidget* Strony;

    // "&Podatnik"
    QLineEdit* EdNazwisko;
    QLineEdit* EdImie;
    TDateEdit* EdDataUr;
    QToolButton* ZPeselBtn;
    QLineEdit* EdIdPod;
    TComboEdit* EdKraj;
    QLineEdit* EdWojew;
    QLineEdit* EdPowiat;
    QLineEdit* EdGmina;
    QLineEdit* EdUlica;
    QLineEdit* EdPosesja;
    QLineEdit* EdLokal;
    QLineEdit* EdMiasto;
    QLineEdit* EdKodPoczt;
    QLineEdit* EdPoczta;
    QPushButton* WstawDomBtn;
    TComboEdit* EdUrzad;
    QLineEdit* EdKonto;
    QLineEdit* EdMikroRach;
    QToolButton* MikroBtn;

    // "&Małżonek"
    QToolButton* NazwBtn;
    QLineEdit* EdMNazwisko;
    QLineEdit* EdMImie;
    TDateEdit* EdMDataUr;
    QToolButton* MZPeselBtn;
    QLineEdit* EdmIdPod;
    TComboEdit* EdMKraj;
    QLineEdit* EdMWojew;
    QLineEdit* EdMPowiat;
    QLineEdit* EdMGmina;
    QLineEdit* EdMUlica;
    QLineEdit* EdMPosesja;
    QLineEdit* EdMLokal;
    QLineEdit* EdMMiasto;
    QLineEdit* EdMKodPoczt;
    QLineEdit* EdMPoczta;
    QPushButton* UstawBtn;
    QLineEdit* EdMKonto;

    // "&Dzieci"
    QToolButton* InsertBtn;
    QToolButton* EditBtn;
    QToolButton* DeleteBtn;
    QTableView* DzieciGrid;
    const kalvar::WierszeModel<recDzieckoWpis>& Dzieci() const { return dzieci_; }

    // "&Notatki"
    QPushButton* EditPan;
    QTextEdit* Editor;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool Zapisz() override;

private:
    // A text control and the column it shows.
    struct Pole {
        QLineEdit* edit;
        std::string recPodatnik::*kolumna;
        const char* etykieta;  // named in the message about characters the database cannot hold
    };

    QWidget* StronaPodatnika();
    QWidget* StronaMalzonka();
    QWidget* StronaDzieci();
    QWidget* StronaNotatek();
    QLineEdit* Tekst(QWidget* parent, const char* nazwa, std::string recPodatnik::*kolumna, const char* etykieta,
                     bool wielkie);
    TComboEdit* Wybor(QWidget* parent, const char* nazwa, std::string recPodatnik::*kolumna, const char* etykieta);
    QGroupBox* Adres(QWidget* parent, const std::vector<QLineEdit*>& pola, QWidget* przycisk);

    void PokazDane();
    void PokazNotatki();
    void OtworzDzieci(int wpisId);
    void UstawPrzyciski();
    bool Sprawdz();

    void DataZPesel(const QLineEdit* id, TDateEdit* data);
    void WstawDomyslne();
    void UstawAdresMalzonka();
    void Mikrorachunek();
    void SprawdzKonta();
    void SprawdzMikrorachunek();
    void DodajDziecko();
    void PoprawDziecko();
    void UsunDziecko();
    void EdytujNotatki();

    std::vector<Pole> pola_;
    recPodatnik podat_;
    kalvar::WierszeModel<recDzieckoWpis> dzieci_;
};

// The window created at start-up; null before that.
extern TPodatnikFrm* PodatnikFrm;
