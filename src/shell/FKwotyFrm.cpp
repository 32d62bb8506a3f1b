/*
 * The list of amount items of one field (nrPola) of one return (pitId). TKwotyFrm reads the items
 * with dm().OpenSklad_Sum into KwotyModel, adds them up with checked addition and shows the total.
 * TEditKwota adds or changes one item after checking that the other items plus its amount stay
 * within what an entry takes. Every add, change and delete is written at once, and the list is
 * then reloaded through Otworz with the affected item selected. WstawSumePozycji runs the list for
 * a form field and copies the total into it when DajeSume allows.
 */
#include "shell/FKwotyFrm.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "core/StrFun.h"
#include "core/dictionaries/Opisy.h"
#include "core/komun.h"
#include "platform/NumberPattern.h"
#include "platform/Text.h"
#include "shell/PickerDialog.h"
#include "shell/kit/FormKit.h"
#include "widgets/FocusLeave.h"
#include "widgets/zz_EditCalc.h"

// The shared list window. While it is null, WstawSumePozycji returns false without opening
// anything.
TKwotyFrm* KwotyFrm = nullptr;

// ---------------------------------------------------------------------------------------------
// KwotyModel

void KwotyModel::setRows(std::vector<recSkladSum> rows) {
    // The whole list is replaced, and the view loses its current row. Otworz sets a current row
    // again right after.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int KwotyModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no item has children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int KwotyModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant KwotyModel::data(const QModelIndex& index, int role) const {
    // A row beyond the list gives an empty value rather than reading past rows_.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const recSkladSum& r = rows_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        if (index.column() == 0) return QString::fromStdString(r.Opis);
        // The raw amount is formatted with a thousands separator and two decimals.
        return QString::fromStdString(kalvar::formatPattern(r.Kwota.raw(), "#,##0.00"));
    }
    // Only the amount column is right-aligned, so the decimals line up.
    if (role == Qt::TextAlignmentRole && index.column() == 1) return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant KwotyModel::headerData(int section, Qt::Orientation o, int role) const {
    // Only horizontal headers have text. The vertical header is hidden in the window anyway.
    if (role != Qt::DisplayRole || o != Qt::Horizontal) return {};
    return section == 0 ? QStringLiteral("Opis") : QStringLiteral("Kwota");
}

// ---------------------------------------------------------------------------------------------
// TKwotyFrm

TKwotyFrm::TKwotyFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("KwotyFrm"));
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(6, 6, 6, 6);
    const auto button = [this, top](const char* name, const QString& text, QStyle::StandardPixmap icon) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setIcon(style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        top->addWidget(b);
        return b;
    };
    InsertBtn = button("InsertBtn", QStringLiteral("&Dodaj"), QStyle::SP_FileIcon);
    EditBtn = button("EditBtn", QStringLiteral("&Popraw"), QStyle::SP_FileDialogDetailedView);
    DeleteBtn = button("DeleteBtn", QStringLiteral("&Usuń"), QStyle::SP_TrashIcon);
    top->addStretch(1);
    all->addLayout(top);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(6, 0, 6, 6);
    auto* left = new QVBoxLayout;
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setModel(&model_);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    Grid->setColumnWidth(0, 312);
    Grid->setColumnWidth(1, 99);
    Grid->horizontalHeader()->setStretchLastSection(true);
    left->addWidget(Grid, 1);
    auto* opisFrame = new QFrame(this);
    opisFrame->setFrameShape(QFrame::StyledPanel);
    auto* opisLayout = new QVBoxLayout(opisFrame);
    PozycjaOpisLbl = new QLabel(opisFrame);
    PozycjaOpisLbl->setObjectName(QStringLiteral("PozycjaOpisLbl"));
    PozycjaOpisLbl->setWordWrap(true);
    opisLayout->addWidget(PozycjaOpisLbl);
    left->addWidget(opisFrame);
    middle->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    PostBtn = new QPushButton(QStringLiteral("&Zapisz"), this);
    PostBtn->setObjectName(QStringLiteral("PostBtn"));
    // Enter presses Zapisz.
    PostBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("&Anuluj"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    right->addWidget(PostBtn);
    right->addWidget(CancelBtn);
    right->addStretch(1);
    middle->addLayout(right);
    all->addLayout(middle, 1);

    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    SumaLbl = new QLabel(status);
    SumaLbl->setObjectName(QStringLiteral("SumaLbl"));
    status->addWidget(SumaLbl, 1);
    all->addWidget(status);

    connect(InsertBtn, &QToolButton::clicked, this, &TKwotyFrm::Dodaj);
    connect(EditBtn, &QToolButton::clicked, this, &TKwotyFrm::Popraw);
    connect(DeleteBtn, &QToolButton::clicked, this, &TKwotyFrm::Usun);
    connect(PostBtn, &QPushButton::clicked, this, &TKwotyFrm::Zapisz);
    // Cancel only closes the list. Items already added, changed or deleted stay stored.
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(kalvar::mrCancel); });
    // Refreshes the button state whenever the current row moves.
    connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TKwotyFrm::UstawPrzyciski);
    resize(560, 360);
}

int TKwotyFrm::Edit(int pitId, int nrPola, int rodzajListy) {
    pitId_ = pitId;
    nrPola_ = nrPola;
    zmieniono_ = false;
    // The title also names the list in the out-of-range message, both here and in TEditKwota.
    setWindowTitle(QStringLiteral("[poz. %1]").arg(nrPola));
    PozycjaOpisLbl->setText(QString::fromStdString(OpisyKwot(rodzajListy)));
    Otworz(0);
    Grid->setFocus();
    // Every result other than mrOk, closing the window included, is reported as mrCancel.
    wynik_ = exec() == kalvar::mrOk ? kalvar::mrOk : kalvar::mrCancel;
    return wynik_;
}

bool TKwotyFrm::DajeSume() const {
    // Gives the total only when it is in range and either the items changed in this run, whatever
    // closed the list, or the list was closed with Zapisz and holds items. For example, opening
    // and closing with Anuluj without changes gives false. Zapisz on an empty, unchanged list also
    // gives false, so the field is left as it was.
    return KwotaWZakresieWpisu(suma_) && (zmieniono_ || (wynik_ == kalvar::mrOk && model_.rowCount() > 0));
}

void TKwotyFrm::Otworz(int wybranyId) {
    model_.setRows(dm().OpenSklad_Sum(pitId_, nrPola_));
    // Starts at the first row, or -1 for an empty list. A row holding wybranyId replaces that, and
    // the last match wins. Passing 0 keeps the first row unless an item has that id.
    int row = model_.rowCount() > 0 ? 0 : -1;
    for (int i = 0; i < model_.rowCount(); ++i)
        if (model_.rows()[static_cast<std::size_t>(i)].Wpis_Id == wybranyId) row = i;
    UstawWiersz(row);
    LiczSume();
}

int TKwotyFrm::BiezacyWiersz() const {
    const QModelIndex i = Grid->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void TKwotyFrm::UstawWiersz(int row) {
    // For -1 the current index is left unset. The buttons are refreshed either way.
    if (row >= 0 && row < model_.rowCount())
        Grid->setCurrentIndex(model_.index(row, 0));
    UstawPrzyciski();
}

// The total of all rows except row; -1 leaves none out. Editing passes its own row so that the old
// amount is not counted next to the new one.
Currency TKwotyFrm::SumaBez(int row) const {
    // Checked: items stored by another program may lie beyond what an entry takes, and many
    // items at the largest amount would wrap a plain sum round into a wrong number.
    Currency suma;
    for (int i = 0; i < model_.rowCount(); ++i)
        if (i != row) DodajDoSumy(suma, model_.rows()[static_cast<std::size_t>(i)].Kwota);
    return suma;
}

void TKwotyFrm::LiczSume() {
    suma_ = SumaBez(-1);
    // An out-of-range total shows "poza zakresem" instead of a number. Zapisz and DajeSume both
    // refuse it.
    SumaLbl->setText(QStringLiteral(" Suma: ") + (KwotaWZakresieWpisu(suma_)
                                                       ? QString::fromStdString(kalvar::formatMoney(suma_.raw()))
                                                       : QStringLiteral("poza zakresem")));
    UstawPrzyciski();
}

void TKwotyFrm::Zapisz() {
    // The list cannot be closed with Zapisz while the total is out of range. The items themselves
    // are already stored.
    if (!KwotaWZakresieWpisu(suma_)) {
        MsgBlad(SumaPozaZakresem(windowTitle().toStdString()));
        return;
    }
    done(kalvar::mrOk);
}

void TKwotyFrm::UstawPrzyciski() {
    // Depends only on whether there are rows: with no rows there is nothing to correct or delete.
    const bool rows = model_.rowCount() > 0;
    EditBtn->setEnabled(rows);
    DeleteBtn->setEnabled(rows);
}

void TKwotyFrm::Dodaj() {
    TEditKwota d(this);
    // The whole current total counts as "the others" for a new item.
    d.UstawWykaz(SumaBez(-1), windowTitle());
    if (d.Dodaj(pitId_, nrPola_) != kalvar::mrOk) return;
    zmieniono_ = true;
    // Reloads with the new item selected through the id that TEditKwota kept.
    Otworz(d.WpisId());
}

void TKwotyFrm::Popraw() {
    const int row = BiezacyWiersz();
    if (row < 0) return;
    TEditKwota d(this);
    d.UstawWykaz(SumaBez(row), windowTitle());
    if (d.Edit(model_.rows()[static_cast<std::size_t>(row)]) != kalvar::mrOk) return;
    zmieniono_ = true;
    Otworz(d.WpisId());
}

void TKwotyFrm::Usun() {
    const int row = BiezacyWiersz();
    if (row < 0 || !MsgPytanie("Usunąć bieżącą pozycję z wykazu?")) return;
    try {
        // Deleted by id. model_ still holds the old list until Otworz reloads it.
        dm().UsunSklad_Sum(model_.rows()[static_cast<std::size_t>(row)].Wpis_Id);
    } catch (const std::exception& e) {
        MsgBlad(e);
        return;
    }
    zmieniono_ = true;
    // The row that took the deleted one's place, or the one before when it was the last.
    const auto& rows = model_.rows();
    // Chooses in the old list. With 5 rows, deleting row 2 chooses row 3, which becomes row 2
    // after the reload. Deleting row 4, the last one, chooses row 3. Deleting the only row gives
    // rows.size(), so Otworz gets 0 and the empty list has no current row.
    const std::size_t next = static_cast<std::size_t>(row) + 1 < rows.size() ? static_cast<std::size_t>(row) + 1
                             : row > 0                                        ? static_cast<std::size_t>(row) - 1
                                                                              : rows.size();
    Otworz(next < rows.size() ? rows[next].Wpis_Id : 0);
}

// ---------------------------------------------------------------------------------------------
// TEditKwota

TEditKwota::TEditKwota(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("EditKwota"));
    setWindowTitle(QStringLiteral("Składnik kwoty"));
    auto* all = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    EdOpis = new QLineEdit(this);
    EdOpis->setObjectName(QStringLiteral("EdOpis"));
    // At most 50 characters of description.
    EdOpis->setMaxLength(50);
    EdOpis->setMinimumWidth(320);
    EdKwota = new TGSkEditCalc(this);
    EdKwota->setObjectName(QStringLiteral("EdKwota"));
    EdKwota->SetCheckOptions({});
    // Negative amounts are refused by the edit itself. A total out of range is checked separately
    // in Zapisz.
    EdKwota->SetNieujemna(true);
    EdKwota->SetDisplayFormat(QStringLiteral("#,##0.00"));
    auto* opisLbl = new QLabel(QStringLiteral("&Opis"), this);
    opisLbl->setBuddy(EdOpis);
    auto* kwotaLbl = new QLabel(QStringLiteral("&Kwota"), this);
    kwotaLbl->setBuddy(EdKwota);
    form->addRow(opisLbl, EdOpis);
    form->addRow(kwotaLbl, EdKwota);
    all->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    PostBtn = new QPushButton(QStringLiteral("Zapisz"), this);
    PostBtn->setObjectName(QStringLiteral("PostBtn"));
    PostBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Anuluj"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addWidget(PostBtn);
    buttons->addWidget(CancelBtn);
    all->addLayout(buttons);
    connect(PostBtn, &QPushButton::clicked, this, &TEditKwota::Zapisz);
    kalvar::closesWithoutLeave(*CancelBtn);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(kalvar::mrCancel); });
}

int TEditKwota::Dodaj(int pitId, int nrPola) {
    // Cleared for a new item. wpisId_ stays 0 until the database returns the new item's id.
    nowy_ = true;
    pitId_ = pitId;
    nrPola_ = nrPola;
    wpisId_ = 0;
    EdOpis->clear();
    EdKwota->SetValue(0);
    EdKwota->SetIsEmpty(false);
    EdOpis->setFocus();
    return exec() == kalvar::mrOk ? kalvar::mrOk : kalvar::mrCancel;
}

int TEditKwota::Edit(const recSkladSum& item) {
    // pitId_ and nrPola_ are not set here: a change is written by wpisId_ alone.
    nowy_ = false;
    wpisId_ = item.Wpis_Id;
    EdOpis->setText(QString::fromStdString(item.Opis));
    EdKwota->SetValue(item.Kwota);
    EdKwota->SetIsEmpty(false);
    EdOpis->setFocus();
    return exec() == kalvar::mrOk ? kalvar::mrOk : kalvar::mrCancel;
}

void TEditKwota::UstawWykaz(Currency sumaPozostalych, const QString& wykaz) {
    pozostale_ = sumaPozostalych;
    wykaz_ = wykaz;
    setWindowTitle(QStringLiteral("Składnik kwoty ") + wykaz);
}

void TEditKwota::Zapisz() {
    const std::string opis = EdOpis->text().toStdString();
    // A description with characters outside Windows-1250 is refused before anything is written,
    // and focus goes back to it.
    if (!kalvar::fitsWin1250(opis)) {
        MsgBlad("Opis zawiera znaki, których nie można zapisać w bazie danych.");
        EdOpis->setFocus();
        return;
    }
    // The amount is read from the text as it stands, also when the edit has not been left; a
    // text or an amount the edit refuses keeps the dialog open with the reason shown.
    if (!EdKwota->Commit()) return;
    const Currency kwota = EdKwota->Value();
    // The other items plus this amount. For example, others of 900.00 with an entry of 200.00 are
    // checked as 1100.00.
    Currency suma = pozostale_;
    DodajDoSumy(suma, kwota);
    if (!KwotaWZakresieWpisu(suma)) {
        MsgBlad(SumaPozaZakresem(wykaz_.toStdString()));
        EdKwota->setFocus();
        return;
    }
    try {
        if (nowy_)
            wpisId_ = dm().DodajSklad_Sum(pitId_, nrPola_, opis, kwota);
        else
            dm().ZmienSklad_Sum(wpisId_, opis, kwota);
    } catch (const std::exception& e) {
        // The dialog stays open with what was typed.
        MsgBlad(e);
        return;
    }
    done(kalvar::mrOk);
}

// ---------------------------------------------------------------------------------------------

bool WstawSumePozycji(kalvar::FormKit& okno, int pitId, int n, int rodzajListy) {
    // The field is looked up by NazwaF(n). A form without that field, or no list window, returns
    // false and opens nothing.
    auto* pole = okno.control<TGSkEditCalc>(NazwaF(n));
    if (!pole || !KwotyFrm) return false;
    // The items are stored as they are added or deleted, whichever button closes the list: the
    // box follows them then too, or it would no longer match its items.
    KwotyFrm->Edit(pitId, n, rodzajListy);
    if (!KwotyFrm->DajeSume()) return false;
    pole->SetValue(KwotyFrm->GetSuma());
    // Runs the field's leave handling as if the amount had been typed and left there.
    okno.amountLeave(n);
    return true;
}
