#pragma once
// TPodatnicyFrm, "Podatnicy": the register of taxpayers. The list, in surname and first-name
// order, is read afresh by every entry and after every action; typing a surname's first letters
// moves to the first taxpayer whose surname begins with them. "&Dodaj" creates a taxpayer
// (TNowyPodatFrm) and opens the details at once, "&Popraw" opens the details (TPodatnikFrm),
// "&Usuń" deletes the taxpayer with the children. The caller creates the window for one use.
#include <QDialog>
#include <string>

#include "core/storage/TaxpayerStore.h"
#include "shell/taxpayers/WierszeModel.h"

class QLineEdit;
class QTableView;
class QTabWidget;
class QToolButton;

class TPodatnicyFrm : public QDialog {
    Q_OBJECT
public:
    explicit TPodatnicyFrm(QWidget* parent = nullptr);

    // Shows the register modally on its first row.
    int Pokaz();
    // The same on the taxpayer whose identifier is exactly `nipPes` (the first row when no one
    // has it).
    int PokazPodatnika(const std::string& nipPes);

    // The index of the current row, -1 when the list is empty.
    int BiezacyWiersz() const;
    const kalvar::WierszeModel<recPodatnikWykaz>& Podat() const { return model_; }

    QToolButton* InsertBtn;
    QToolButton* EditBtn;
    QToolButton* DeleteBtn;
    QToolButton* CloseBtn;
    QTabWidget* Strony;
    QTableView* Grid;
    QLineEdit* EdSzukaj;

    void done(int r) override;

private:
    // Reads the list again and stands on the taxpayer `podatId` (the first row when it is not
    // there).
    void Otworz(int podatId);
    void OtworzNaIdentyfikatorze(const std::string& nipPes);
    void UstawWiersz(int row);
    void UstawPrzyciski();
    void Szukaj(const QString& tekst);
    int PokazModalnie();

    void Dodaj();
    void Popraw();
    void Usun();

    kalvar::WierszeModel<recPodatnikWykaz> model_;
};
