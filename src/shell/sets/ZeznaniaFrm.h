#pragma once
// TZeznaniaFrm, the working window of the program: the return sets of the current tax year
// with the attachments of the current set, the notes of its taxpayer and of the set, and every
// action on a set (fill, preview, payment order, new, modify, delete, correction, filing,
// hand-over, the taxpayer register and notes). Created once at start-up; the main window's
// "Zeznania" opens it modally with Pokaz.
//
// The list holds the year's sets in memory (no memo is read per set); the current set's notes,
// its attachments and its taxpayer's notes are read when it becomes current. After an action
// on a set the list reads that set again, shows it in its place and returns to the same set and
// attachment; the whole year is read when the list is opened or the year changes.
#include <QAbstractTableModel>
#include <QDialog>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/storage/dm.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QSpinBox;
class QTableView;
class QTextEdit;
class QToolButton;

namespace kalvar {

// The year's sets as the grid shows them: "Nazwisko", "Imię", "Zeznanie", "e-Status", the
// correction mark and "Data wydania".
class ZestawyModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void setRows(std::vector<recZestawy> rows);
    const std::vector<recZestawy>& rows() const { return rows_; }
    // The row of the set, -1 when it is not listed.
    int rowOf(int zestId) const;
    // Puts the set as now read (std::nullopt when it is gone, or a set of another year) in
    // place of its row, in its place in the order; the rest of the list stays as it is. The
    // row it now has, -1 when it is not listed.
    int setRow(int zestId, std::optional<recZestawy> row, int rok);
    // The first row whose surname begins with the text in any case, -1 when none does.
    int findSurname(const QString& prefix) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    std::vector<recZestawy> rows_;
    std::vector<QString> surnames_;  // upper-cased, for the search
};

// The current set's attachments: "Załącznik", "Rodz", "Numer".
class ZalaczModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void setRows(std::vector<recZalaczRow> rows);
    const std::vector<recZalaczRow>& rows() const { return rows_; }
    int rowOf(int pitId) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    std::vector<recZalaczRow> rows_;
};

}  // namespace kalvar

class TZeznaniaFrm : public QDialog {
    Q_OBJECT
public:
    explicit TZeznaniaFrm(QWidget* parent = nullptr);

    // Opens the sets of the current tax year and shows the window modally.
    void Pokaz();
    // Everything Pokaz does before showing the window.
    void Przygotuj();
    // Shows the set as it now is in its place in the list (reading that set alone: an action
    // changes, adds or deletes one set) and goes to it (to the first set when it is gone).
    void Odswiez(int zestId);
    // The same, then to the attachment of that set.
    void OdswiezZalacz(int zestId, int pitId);
    // Stores in the set's header what its main return now leaves to pay. An attachment saved
    // or removed changes that amount while the main return itself is not saved again, and the
    // list and the payment order read it from the header.
    void ZapiszDoZaplaty(int zestId);
    void PokazNotatkiPodatnika();
    void UstawPrzyciski();

    // The current set and attachment, nullptr when there is none.
    const recZestawy* BiezacyZestaw() const;
    const recZalaczRow* BiezacyZalacznik() const;
    // Moves to row `row` of the sets (and so to its attachments), or of the attachments.
    void IdzDoZestawu(int row);
    void IdzDoZalacznika(int row);

    const kalvar::ZestawyModel& Zestawy() const { return zestawy_; }
    const kalvar::ZalaczModel& Zalaczniki() const { return zalacz_; }

    // What the last dispatch used (form kind, version text and the id handed over).
    std::uint8_t Rodzaj = 0;
    std::string Wersja;
    int ZestId = 0;
    int PitId = 0;

    // The handlers of the buttons and menu items.
    void EdRokChange();
    void EdSearchChange();
    void EditBtnClick();
    void PoprawZalaczBtnClick();
    void PreviewBtnClick();
    void PodgladZalaczBtnClick();
    void DrukujZestawMnuClick();
    void OrdZuBtnClick();
    void NowyZestawMnuClick();
    void PoprawZestawMnuClick();
    void UsunZestawMnuClick();
    void TworzKorekteMnuClick();
    void PrzelewBtnClick();
    void WysylkaBtnClick();
    void WydanieBtnClick();
    void PodatnikBtnClick();
    void NotatkiBtnClick();

    QWidget* panTop;
    QPushButton* CloseBtn;
    QPushButton* PodatnikBtn;
    QGroupBox* GroupBox2;
    QPushButton* EditBtn;
    QPushButton* PreviewBtn;
    QPushButton* PrzelewBtn;
    QGroupBox* GroupBox1;
    QSpinBox* EdRok;
    QGroupBox* GroupBox3;
    QPushButton* SpeedButton1;
    QPushButton* PoprawZestawBtn;
    QPushButton* DrukujZestawBtn;
    QPushButton* WysylkaBtn;
    QPushButton* WydanieBtn;
    QToolButton* ZestawBtn;
    QMenu* ZestawMnu;
    QAction* UsunZestawMnu;
    QAction* TworzKorekteMnu;
    QLineEdit* EdSearch;
    QTableView* MainGrid;
    QTextEdit* Editor;
    QPushButton* NotatkiBtn;
    QTextEdit* EdNotatki;
    QTableView* DetailGrid;
    QPushButton* PoprawZalaczBtn;
    QPushButton* PodgladZalaczBtn;
    QPushButton* OrdZuBtn;

protected:
    void done(int r) override;

private:
    // The current set changed: its taxpayer's notes, its own notes, its attachments, the
    // buttons.
    void MainSourceDataChange();
    void OpenZestawy();
    // Reads the one set again into the list.
    void OdswiezWiersz(int zestId);
    void UstawBiezacy(int row);
    // Shows the error of an action that failed; the list stays as it is.
    template <class F>
    void Bezpiecznie(F&& f);

    kalvar::ZestawyModel zestawy_;
    kalvar::ZalaczModel zalacz_;
    int biezacy_ = -1;  // row of the current set
};

// The list created at start-up.
extern TZeznaniaFrm* ZeznaniaFrm;
