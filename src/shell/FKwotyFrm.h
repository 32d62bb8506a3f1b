#pragma once
// The amount breakdown of a box: TKwotyFrm lists the described items of one box of one form
// (table SKLAD_SUM) with their running sum; items are added, changed and deleted, each stored
// at once. "&Zapisz" ends the list with mrOk and the caller puts the sum into the box (not
// from an empty list left untouched); "&Anuluj" leaves the box alone, but the items stay
// stored. TEditKwota edits one item. The sum never goes beyond what a box holds: an item that
// would take it there is refused, and a list stored so by another program shows no sum and
// gives none, "&Zapisz" saying why.
#include <QAbstractTableModel>
#include <QDialog>
#include <vector>

#include "core/Kwota.h"
#include "core/storage/dm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class TGSkEditCalc;

namespace kalvar {
class FormKit;
}

// The rows of the list shown in its grid: "Opis" and "Kwota".
class KwotyModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void setRows(std::vector<recSkladSum> rows);
    const std::vector<recSkladSum>& rows() const { return rows_; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    std::vector<recSkladSum> rows_;
};

class TKwotyFrm : public QDialog {
    Q_OBJECT
public:
    explicit TKwotyFrm(QWidget* parent = nullptr);

    // Shows the list of box `nrPola` of form `pitId` modally, with the description of the list
    // kind (OpisyKwot; 0: none). mrOk after "&Zapisz", mrCancel otherwise.
    int Edit(int pitId, int nrPola, int rodzajListy);
    // The sum of the items as last computed (kept after the window closed); beyond the entry
    // range it is held just beyond it (DodajDoSumy), and the list gives no sum.
    Currency GetSuma() const { return suma_; }
    // Whether the last Edit added, changed or deleted an item (also when it ended with
    // "&Anuluj").
    bool Zmieniono() const { return zmieniono_; }
    // Whether the box takes the sum of the last Edit: after "&Zapisz" or a change of the
    // items, but never from a list that was empty and left untouched: it has no sum to give,
    // and the amount typed into the box stays; nor a sum beyond the entry range.
    bool DajeSume() const;

    const KwotyModel& Kwoty() const { return model_; }
    // The current row of the grid, -1 when the list is empty.
    int BiezacyWiersz() const;
    void UstawWiersz(int row);

    QToolButton* InsertBtn;
    QToolButton* EditBtn;
    QToolButton* DeleteBtn;
    QTableView* Grid;
    QLabel* PozycjaOpisLbl;
    QPushButton* PostBtn;
    QPushButton* CancelBtn;
    QLabel* SumaLbl;

private:
    void Otworz(int wybranyId);
    void LiczSume();
    void UstawPrzyciski();
    void Dodaj();
    void Popraw();
    void Usun();
    void Zapisz();
    // The sum of every item but the given row's (-1: all), summed as LiczSume does.
    Currency SumaBez(int row) const;

    KwotyModel model_;
    int pitId_ = 0;
    int nrPola_ = 0;
    Currency suma_;
    bool zmieniono_ = false;
    int wynik_ = 0;
};

class TEditKwota : public QDialog {
    Q_OBJECT
public:
    explicit TEditKwota(QWidget* parent = nullptr);

    // A new item of box `nrPola` of form `pitId`: blank description, amount 0.
    int Dodaj(int pitId, int nrPola);
    // The given stored item.
    int Edit(const recSkladSum& item);
    // The id of the item written by the last "Zapisz" (a new one's too).
    int WpisId() const { return wpisId_; }
    // The sum of the list's other items and the list's name: an item that would take the
    // list's sum beyond the entry range is refused with a message naming the list.
    void UstawWykaz(Currency sumaPozostalych, const QString& wykaz);

    QLineEdit* EdOpis;
    TGSkEditCalc* EdKwota;
    QPushButton* PostBtn;
    QPushButton* CancelBtn;

private:
    void Zapisz();

    bool nowy_ = false;
    int pitId_ = 0;
    int nrPola_ = 0;
    int wpisId_ = 0;
    Currency pozostale_;
    QString wykaz_;
};

// The one list every window uses, created at start-up.
extern TKwotyFrm* KwotyFrm;

// What a form window's "..." of box n does: the list of the box; when it gives its sum
// (DajeSume), the sum goes into the box's amount edit and the box's leave hands it to the
// model as if typed. True when the sum was put in.
bool WstawSumePozycji(kalvar::FormKit& okno, int pitId, int n, int rodzajListy);
