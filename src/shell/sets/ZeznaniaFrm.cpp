/*
 * Shows the return sets of one tax year. The sets fill a sorted table (`ZestawyModel`), the
 * taxpayer's and the set's notes sit under it, and the current set's attachments (`ZalaczModel`)
 * sit beside it. `biezacy_` holds the current row, and `UstawBiezacy` reloads attachments, notes
 * and button states only when that row changes; `OpenZestawy` and `Odswiez` set it to -2 to force
 * a reload. Actions first set the shared globals (`Rodzaj`, `Wersja`, `ZestId`, `PitId`,
 * `RokPodatkowy`). They then open editors, prints or shared list actions, and afterwards re-read
 * the affected row and reselect the set and attachment by id. Handlers run through `Bezpiecznie`,
 * which turns a `std::exception` into an error message.
 */
#include "shell/sets/ZeznaniaFrm.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/Deklar.h"
#include "core/Globals.h"
#include "core/StrFun.h"
#include "core/dictionaries/Pozycje.h"
#include "core/dictionaries/Slowniki.h"
#include "core/komun.h"
#include "model/TworzPIT.h"
#include "platform/Text.h"
#include "printing/DrukFrm.h"
#include "printing/WydrukFrm.h"
#include "shell/Edytor.h"
#include "shell/NotesText.h"
#include "shell/PickerDialog.h"
#include "shell/QtText.h"
#include "shell/TWindow.h"
#include "shell/dialogs/OdbiorFrm.h"
#include "shell/sets/FormWindows.h"
#include "shell/sets/ListHooks.h"
#include "shell/sets/ZestawFrm.h"
#include "widgets/FlowLayout.h"

TZeznaniaFrm* ZeznaniaFrm = nullptr;

using kalvar::qs;
using kalvar::ss;
namespace form = kalvar::form;

namespace kalvar {

// ---------------------------------------------------------------------------------------------
// The sets of the year

void ZestawyModel::setRows(std::vector<recZestawy> rows) {
    // `surnames_` runs parallel to `rows_`, one uppercased surname per row at the same index. Both
    // are rebuilt inside one model reset, so views never see them out of step.
    beginResetModel();
    rows_ = std::move(rows);
    surnames_.clear();
    surnames_.reserve(rows_.size());
    for (const recZestawy& r : rows_) surnames_.push_back(qs(r.Nazwisko_Pod).toUpper());
    endResetModel();
}

int ZestawyModel::rowOf(int zestId) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].Zest_Id == zestId) return static_cast<int>(i);
    return -1;
}

// Removes the set's old row, if there is one. It then inserts the new row at its sorted place only
// when a row is given and it belongs to year `rok`; otherwise it returns -1. For example, a set
// deleted, or moved to 2022 while the list shows 2023, simply disappears.
int ZestawyModel::setRow(int zestId, std::optional<recZestawy> row, int rok) {
    const int stary = rowOf(zestId);
    if (stary >= 0) {
        beginRemoveRows(QModelIndex(), stary, stary);
        rows_.erase(rows_.begin() + stary);
        surnames_.erase(surnames_.begin() + stary);
        endRemoveRows();
    }
    if (!row || row->Rok != rok) return -1;
    // `lower_bound` relies on `rows_` already being in `Tdm::PrzedWLiscie` order. A row inserted
    // elsewhere would put later searches in the wrong place.
    const auto miejsce = std::lower_bound(rows_.begin(), rows_.end(), *row, &Tdm::PrzedWLiscie);
    const int nowy = static_cast<int>(miejsce - rows_.begin());
    beginInsertRows(QModelIndex(), nowy, nowy);
    // The surname is taken before `*row` is moved into `rows_`, since the move may leave its
    // strings empty. Both vectors get the new entry at the same index.
    surnames_.insert(surnames_.begin() + nowy, qs(row->Nazwisko_Pod).toUpper());
    rows_.insert(miejsce, std::move(*row));
    endInsertRows();
    return nowy;
}

// Finds the first row, in list order, whose surname starts with the prefix, ignoring case. For
// example, "kow" matches "KOWALSKI". An empty prefix would match row 0.
int ZestawyModel::findSurname(const QString& prefix) const {
    const QString wanted = prefix.toUpper();
    for (std::size_t i = 0; i < surnames_.size(); ++i)
        if (surnames_[i].startsWith(wanted)) return static_cast<int>(i);
    return -1;
}

int ZestawyModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ZestawyModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 6; }

QVariant ZestawyModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const recZestawy& r = rows_[static_cast<std::size_t>(index.row())];
    // The e-Status and correction-mark columns (3 and 4) are centred. The issue date (5) is
    // right-aligned.
    if (role == Qt::TextAlignmentRole) {
        switch (index.column()) {
            case 3:
            case 4: return int(Qt::AlignCenter);
            case 5: return int(Qt::AlignRight | Qt::AlignVCenter);
            default: return {};
        }
    }
    // A refused declaration's mark tells why in its tooltip.
    if (role == Qt::ToolTipRole) return index.column() == 3 && !r.eStatusOpis.empty() ? QVariant(qs(r.eStatusOpis)) : QVariant();
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case 0: return qs(r.Nazwisko_Pod);
        case 1: return qs(r.Imie_Pod);
        case 2: return qs(r.Glowny);
        case 3: return qs(r.eStatus);
        case 4: return qs(r.Korekta);
        case 5: return qs(r.Str_Odb_Data);
    }
    return {};
}

QVariant ZestawyModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole || o != Qt::Horizontal) return {};
    static const char* const kTytuly[] = {"Nazwisko", "Imię", "Zeznanie", "e-Status", "", "Data wydania"};
    return section >= 0 && section < 6 ? QString::fromUtf8(kTytuly[section]) : QVariant();
}

// ---------------------------------------------------------------------------------------------
// The attachments of the current set

void ZalaczModel::setRows(std::vector<recZalaczRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

// Finds a row by attachment id, or -1 when the current set has no such attachment. `OdswiezZalacz`
// uses this to reselect an attachment after a reload.
int ZalaczModel::rowOf(int pitId) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].Pit_Id == pitId) return static_cast<int>(i);
    return -1;
}

int ZalaczModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ZalaczModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant ZalaczModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::TextAlignmentRole) return index.column() > 0 ? QVariant(int(Qt::AlignCenter)) : QVariant();
    if (role != Qt::DisplayRole) return {};
    const recZalaczRow& r = rows_[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
        case 0: return qs(r.Symbol);
        case 1: return qs(r.Rodz);
        case 2: return r.Nr_Zal;
    }
    return {};
}

QVariant ZalaczModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole || o != Qt::Horizontal) return {};
    static const char* const kTytuly[] = {"Załącznik", "Rodz", "Numer"};
    return section >= 0 && section < 3 ? QString::fromUtf8(kTytuly[section]) : QVariant();
}

}  // namespace kalvar

// ---------------------------------------------------------------------------------------------
// The window

namespace {

// Without auto-default, Enter does not press whichever button last had focus. Only a button made
// the default explicitly would respond to it.
QPushButton* przycisk(QWidget* parent, const char* name, const QString& caption, const QString& hint = {}) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
}

// A read-only table with single whole-row selection and no row numbers. Row height follows the
// font, six pixels above the text height.
QTableView* siatka(QWidget* parent, const char* name, QAbstractItemModel* model) {
    auto* g = new QTableView(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setModel(model);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->horizontalHeader()->setHighlightSections(false);
    g->setAlternatingRowColors(true);
    return g;
}

}  // namespace

TZeznaniaFrm::TZeznaniaFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ZeznaniaFrm"));
    setWindowTitle(QStringLiteral("Zeznania"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    // ---- top panel
    panTop = new QFrame(this);
    panTop->setObjectName(QStringLiteral("panTop"));
    auto* top = new QHBoxLayout(panTop);
    top->setContentsMargins(4, 4, 4, 4);

    PodatnikBtn = przycisk(panTop, "PodatnikBtn", QStringLiteral("Podatnicy"));

    GroupBox2 = new QGroupBox(QStringLiteral("Zeznanie"), panTop);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    EditBtn = przycisk(GroupBox2, "EditBtn", QStringLiteral("&Wypełnij"),
                       QStringLiteral("Wypełnienie głównej\ndeklaracji zestawu"));
    PreviewBtn = przycisk(GroupBox2, "PreviewBtn", QStringLiteral("P&odgląd"),
                          QStringLiteral("Podgląd  i wydruk głównej\ndeklaracji zestawu"));
    PrzelewBtn = przycisk(GroupBox2, "PrzelewBtn", QStringLiteral("Przelew"),
                          QStringLiteral("Wydruk przelewu wpłaty\ndo urzędu skarbowego"));
    auto* g2 = new QHBoxLayout(GroupBox2);
    for (QWidget* w : {static_cast<QWidget*>(EditBtn), static_cast<QWidget*>(PreviewBtn), static_cast<QWidget*>(PrzelewBtn)})
        g2->addWidget(w);

    GroupBox1 = new QGroupBox(QStringLiteral("Rok"), panTop);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    EdRok = new QSpinBox(GroupBox1);
    EdRok->setObjectName(QStringLiteral("EdRok"));
    // The spin box covers the two years for which set editors exist. Its starting value is set
    // before `valueChanged` is connected, so it does not run `EdRokChange`.
    EdRok->setRange(2022, 2023);
    EdRok->setValue(2023);
    EdRok->setMinimumWidth(EdRok->fontMetrics().horizontalAdvance(QStringLiteral("20230")) + 36);
    auto* g1 = new QHBoxLayout(GroupBox1);
    g1->addWidget(EdRok);

    GroupBox3 = new QGroupBox(QStringLiteral("Zestaw"), panTop);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    SpeedButton1 = przycisk(GroupBox3, "SpeedButton1", QStringLiteral("Nowy"),
                            QStringLiteral("Utworzenie nowego zestawu\nwraz  z załącznikami"));
    PoprawZestawBtn = przycisk(GroupBox3, "PoprawZestawBtn", QStringLiteral("Modyfikuj"),
                               QStringLiteral("Modyfikacja zestawu i listy załączników"));
    DrukujZestawBtn = przycisk(GroupBox3, "DrukujZestawBtn", QStringLiteral("P&odgląd"),
                               QStringLiteral("Podgląd  i wydruk zeznania wraz z załącznikami"));
    WysylkaBtn = przycisk(GroupBox3, "WysylkaBtn", QStringLiteral("Wysyłka"),
                          QStringLiteral("Wysłanie zeznania wraz z załącznikami\ndo systemu e-Deklaracje"));
    WydanieBtn = przycisk(GroupBox3, "WydanieBtn", QStringLiteral("Wydanie"), QStringLiteral("Wydanie zeznania"));
    ZestawBtn = new QToolButton(GroupBox3);
    ZestawBtn->setObjectName(QStringLiteral("ZestawBtn"));
    ZestawBtn->setText(QStringLiteral("Zestaw..."));
    ZestawBtn->setToolTip(QStringLiteral("Zmiana parametrów zestawu"));
    ZestawBtn->setPopupMode(QToolButton::InstantPopup);
    ZestawBtn->setArrowType(Qt::DownArrow);
    ZestawBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // One arrow only: the button's own arrow says that it opens a menu, so the style's small
    // drop-down mark beside it is not drawn as well.
    ZestawBtn->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    ZestawMnu = new QMenu(ZestawBtn);
    ZestawMnu->setObjectName(QStringLiteral("ZestawMnu"));
    UsunZestawMnu = ZestawMnu->addAction(QStringLiteral("Usuń zeznanie z załącznikami"));
    UsunZestawMnu->setObjectName(QStringLiteral("UsunZestawMnu"));
    ZestawMnu->addSeparator();
    TworzKorekteMnu = ZestawMnu->addAction(QStringLiteral("&Utwórz korektę zeznania"));
    TworzKorekteMnu->setObjectName(QStringLiteral("TworzKorekteMnu"));
    ZestawBtn->setMenu(ZestawMnu);
    auto* g3 = new QHBoxLayout(GroupBox3);
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(PoprawZestawBtn),
                       static_cast<QWidget*>(DrukujZestawBtn), static_cast<QWidget*>(WysylkaBtn),
                       static_cast<QWidget*>(WydanieBtn), static_cast<QWidget*>(ZestawBtn)})
        g3->addWidget(w);

    CloseBtn = przycisk(panTop, "CloseBtn", QStringLiteral("&Zamknij"));

    // The buttons and groups go on in a second row where the screen is too narrow for one;
    // "Zamknij" stays at the right.
    auto* grupy = new kalvar::FlowLayout;
    grupy->addWidget(PodatnikBtn, Qt::AlignBottom);
    grupy->addWidget(GroupBox2);
    grupy->addWidget(GroupBox1);
    grupy->addWidget(GroupBox3);
    top->addLayout(grupy, 1);
    top->addWidget(CloseBtn, 0, Qt::AlignBottom);

    // ---- the sets, the notes below them, the attachments on the right
    MainGrid = siatka(this, "MainGrid", &zestawy_);
    // Fixed widths for surname, first name, form, e-Status and correction mark. The issue date
    // takes whatever width is left.
    MainGrid->setColumnWidth(0, 220);
    MainGrid->setColumnWidth(1, 140);
    MainGrid->setColumnWidth(2, 90);
    MainGrid->setColumnWidth(3, 70);
    MainGrid->setColumnWidth(4, 30);
    MainGrid->horizontalHeader()->setStretchLastSection(true);

    auto* notes = new QWidget(this);
    auto* nl = new QGridLayout(notes);
    nl->setContentsMargins(0, 0, 0, 0);
    auto* naglPod = new QLabel(QStringLiteral("Informacje o podatniku"), notes);
    auto* naglZezn = new QLabel(QStringLiteral("Informacje o zeznaniu"), notes);
    for (QLabel* l : {naglPod, naglZezn}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setAlignment(Qt::AlignCenter);
    }
    Editor = new QTextEdit(notes);
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->setReadOnly(true);
    NotatkiBtn = przycisk(notes, "NotatkiBtn", QStringLiteral("..."),
                          QStringLiteral("Edycja notatek związanych\nz aktualnym podatnikiem"));
    // A narrow button between the two notes panes that grows with their height. `UstawPrzyciski`
    // blanks its text when there is no taxpayer to edit.
    NotatkiBtn->setFixedWidth(24);
    NotatkiBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    EdNotatki = new QTextEdit(notes);
    EdNotatki->setObjectName(QStringLiteral("EdNotatki"));
    EdNotatki->setReadOnly(true);
    nl->addWidget(naglPod, 0, 0, 1, 2);
    nl->addWidget(naglZezn, 0, 2);
    nl->addWidget(Editor, 1, 0);
    nl->addWidget(NotatkiBtn, 1, 1);
    nl->addWidget(EdNotatki, 1, 2);

    auto* panLeft = new QSplitter(Qt::Vertical, this);
    panLeft->setObjectName(QStringLiteral("panLeft"));
    panLeft->addWidget(MainGrid);
    panLeft->addWidget(notes);
    // The sets table gets three shares of the height for each share given to the notes.
    panLeft->setStretchFactor(0, 3);
    panLeft->setStretchFactor(1, 1);

    auto* panRight = new QWidget(this);
    panRight->setObjectName(QStringLiteral("panRight"));
    PoprawZalaczBtn = przycisk(panRight, "PoprawZalaczBtn", QStringLiteral("Wypełnij"),
                               QStringLiteral("Poprawa danych\nw załączniku"));
    PodgladZalaczBtn = przycisk(panRight, "PodgladZalaczBtn", QStringLiteral("Podgląd"),
                                QStringLiteral("Podgląd wydruku\nzałącznika"));
    OrdZuBtn = przycisk(panRight, "OrdZuBtn", QStringLiteral("ORD-ZU"));
    DetailGrid = siatka(panRight, "DetailGrid", &zalacz_);
    DetailGrid->setColumnWidth(0, 90);
    DetailGrid->setColumnWidth(1, 45);
    DetailGrid->horizontalHeader()->setStretchLastSection(true);
    auto* rl = new QVBoxLayout(panRight);
    rl->setContentsMargins(0, 0, 0, 0);
    auto* rb = new kalvar::FlowLayout;
    rb->addWidget(PoprawZalaczBtn);
    rb->addWidget(PodgladZalaczBtn);
    rb->addWidget(OrdZuBtn);
    rl->addLayout(rb);
    rl->addWidget(DetailGrid, 1);
    panRight->setMinimumWidth(250);

    auto* centre = new QSplitter(Qt::Horizontal, this);
    centre->addWidget(panLeft);
    centre->addWidget(panRight);
    centre->setStretchFactor(0, 3);
    centre->setStretchFactor(1, 1);

    // ---- bottom panel: the search by surname
    auto* panBotttom = new QFrame(this);
    panBotttom->setObjectName(QStringLiteral("panBotttom"));
    auto* bl = new QHBoxLayout(panBotttom);
    bl->setContentsMargins(4, 2, 4, 2);
    auto* szukaj = new QLabel(QStringLiteral("&Nazwisko podatnika"), panBotttom);
    EdSearch = new QLineEdit(panBotttom);
    EdSearch->setObjectName(QStringLiteral("EdSearch"));
    EdSearch->setClearButtonEnabled(true);
    EdSearch->setMaximumWidth(300);
    szukaj->setBuddy(EdSearch);
    bl->addWidget(szukaj);
    bl->addWidget(EdSearch);
    bl->addStretch(1);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);
    main->addWidget(panTop);
    main->addWidget(centre, 1);
    main->addWidget(panBotttom);
    // Wide enough for the top buttons in one row; a smaller screen narrows it (the rows of
    // buttons then wrap).
    resize(std::max(1000, sizeHint().width()), 640);
    // The attachments start as wide as their buttons in one row want, and keep that share of
    // the width as the window grows or shrinks.
    const int prawy = panRight->sizeHint().width();
    centre->setSizes({width() - prawy, prawy});

    // ---- events
    connect(CloseBtn, &QPushButton::clicked, this, [this] { done(kalvar::mrOk); });
    // A year change reads the database, so a failure there is shown as a message instead of
    // escaping the signal.
    connect(EdRok, &QSpinBox::valueChanged, this, [this] { Bezpiecznie([this] { EdRokChange(); }); });
    connect(EdSearch, &QLineEdit::textChanged, this, [this] { EdSearchChange(); });
    // Every change of the current row goes through `UstawBiezacy`, which does nothing when the row
    // is already the shown one.
    connect(MainGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { UstawBiezacy(i.isValid() ? i.row() : -1); });
    // Wraps each button handler in `Bezpiecznie`, so an exception from a database or window call
    // ends as an error message.
    const auto bind = [this](QPushButton* b, void (TZeznaniaFrm::*h)()) {
        connect(b, &QPushButton::clicked, this, [this, h] { Bezpiecznie([this, h] { (this->*h)(); }); });
    };
    bind(EditBtn, &TZeznaniaFrm::EditBtnClick);
    bind(PreviewBtn, &TZeznaniaFrm::PreviewBtnClick);
    bind(PrzelewBtn, &TZeznaniaFrm::PrzelewBtnClick);
    bind(SpeedButton1, &TZeznaniaFrm::NowyZestawMnuClick);
    bind(PoprawZestawBtn, &TZeznaniaFrm::PoprawZestawMnuClick);
    bind(DrukujZestawBtn, &TZeznaniaFrm::DrukujZestawMnuClick);
    bind(WysylkaBtn, &TZeznaniaFrm::WysylkaBtnClick);
    bind(WydanieBtn, &TZeznaniaFrm::WydanieBtnClick);
    bind(PodatnikBtn, &TZeznaniaFrm::PodatnikBtnClick);
    bind(NotatkiBtn, &TZeznaniaFrm::NotatkiBtnClick);
    bind(PoprawZalaczBtn, &TZeznaniaFrm::PoprawZalaczBtnClick);
    bind(PodgladZalaczBtn, &TZeznaniaFrm::PodgladZalaczBtnClick);
    bind(OrdZuBtn, &TZeznaniaFrm::OrdZuBtnClick);
    connect(UsunZestawMnu, &QAction::triggered, this, [this] { Bezpiecznie([this] { UsunZestawMnuClick(); }); });
    connect(TworzKorekteMnu, &QAction::triggered, this, [this] { Bezpiecznie([this] { TworzKorekteMnuClick(); }); });

    // The stored geometry is applied after the default size, so a saved size wins. `done` stores
    // it again on each close.
    kalvar::loadWindowGeometry(*this);
    UstawPrzyciski();
}

// Only `std::exception` is caught and shown; anything else thrown passes on to the caller.
template <class F>
void TZeznaniaFrm::Bezpiecznie(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        MsgBlad(e);
    }
}

// Every close path ends here, including Escape, which goes through `reject`. The window's geometry
// is saved whichever way it closes.
void TZeznaniaFrm::done(int r) {
    kalvar::saveWindowGeometry(*this);
    QDialog::done(r);
}

// ---------------------------------------------------------------------------------------------
// Entries

void TZeznaniaFrm::Przygotuj() {
    // Loads the current year's sets and shows the first one, then enables the buttons to fit the
    // result.
    OpenZestawy();
    UstawPrzyciski();
}

void TZeznaniaFrm::Pokaz() {
    Przygotuj();
    MainGrid->setFocus();
    exec();
}

void TZeznaniaFrm::OpenZestawy() {
    // The year's sets and what the window shows of the first one: one read transaction.
    const kalvar::ReadScope odczyt(dm());
    zestawy_.setRows(dm().OpenZestawy(RokPodatkowy));
    biezacy_ = -2;  // nothing shown yet: the first row shown is a change
    // The first row is shown, or nothing when the year has no sets, which clears the attachments
    // and notes.
    IdzDoZestawu(zestawy_.rows().empty() ? -1 : 0);
}

// `ZestawListy` gives no row for a deleted set, so the set's row is only removed. A row of another
// year is removed too.
void TZeznaniaFrm::OdswiezWiersz(int zestId) {
    zestawy_.setRow(zestId, dm().ZestawListy(zestId), RokPodatkowy);
}

void TZeznaniaFrm::Odswiez(int zestId) {
    // What the window shows after it: one read transaction.
    const kalvar::ReadScope odczyt(dm());
    OdswiezWiersz(zestId);
    const int row = zestawy_.rowOf(zestId);
    biezacy_ = -2;  // the set may have changed where it stays: shown anew
    // If the set is gone from the list, the first row becomes current, or none when the list is
    // empty.
    IdzDoZestawu(row >= 0 ? row : (zestawy_.rows().empty() ? -1 : 0));
}

// After the reload the previously chosen attachment is selected again by id. When it no longer
// exists, the first attachment, picked by `MainSourceDataChange`, stays selected.
void TZeznaniaFrm::OdswiezZalacz(int zestId, int pitId) {
    Odswiez(zestId);
    const int row = zalacz_.rowOf(pitId);
    if (row >= 0) IdzDoZalacznika(row);
}

void TZeznaniaFrm::ZapiszDoZaplaty(int zestId) { ZapiszDoZaplatyZestawu(zestId); }

// Gives the row shown, or null while `biezacy_` is -1 or -2. The pointer points into `rows_`, and
// any `setRows` or `setRow` invalidates it, so handlers copy the id and symbol before they open
// windows or refresh.
const recZestawy* TZeznaniaFrm::BiezacyZestaw() const {
    return biezacy_ >= 0 && biezacy_ < static_cast<int>(zestawy_.rows().size())
               ? &zestawy_.rows()[static_cast<std::size_t>(biezacy_)]
               : nullptr;
}

const recZalaczRow* TZeznaniaFrm::BiezacyZalacznik() const {
    const QModelIndex i = DetailGrid->currentIndex();
    return i.isValid() && i.row() < static_cast<int>(zalacz_.rows().size()) ? &zalacz_.rows()[static_cast<std::size_t>(i.row())]
                                                                              : nullptr;
}

void TZeznaniaFrm::IdzDoZestawu(int row) {
    if (row < 0 || row >= zestawy_.rowCount()) {
        MainGrid->setCurrentIndex(QModelIndex());
        UstawBiezacy(-1);
        return;
    }
    const QModelIndex i = zestawy_.index(row, 0);
    MainGrid->setCurrentIndex(i);
    MainGrid->selectRow(row);
    MainGrid->scrollTo(i);
    UstawBiezacy(row);  // also when the row was current already: the data changed
}

void TZeznaniaFrm::IdzDoZalacznika(int row) {
    // Out-of-range rows are ignored, leaving the attachment selection as it was.
    if (row < 0 || row >= zalacz_.rowCount()) return;
    const QModelIndex i = zalacz_.index(row, 0);
    DetailGrid->setCurrentIndex(i);
    DetailGrid->selectRow(row);
    DetailGrid->scrollTo(i);
}

// Reloading only on a real change keeps repeated selection signals from re-reading the database.
// Callers that need a reload of the same row set `biezacy_` to -2 first.
void TZeznaniaFrm::UstawBiezacy(int row) {
    if (row == biezacy_) return;
    biezacy_ = row;
    MainSourceDataChange();
}

void TZeznaniaFrm::MainSourceDataChange() {
    // What the window shows of the set made current: one read transaction.
    const kalvar::ReadScope odczyt(dm());
    PokazNotatkiPodatnika();
    const recZestawy* z = BiezacyZestaw();
    zalacz_.setRows(z ? dm().OpenZalacz(z->Zest_Id) : std::vector<recZalaczRow>{});
    // Reloading the model clears the selection, so the first attachment is selected to keep
    // `BiezacyZalacznik` non-null while attachments exist.
    if (!zalacz_.rows().empty()) IdzDoZalacznika(0);
    kalvar::showNotes(*EdNotatki, z ? dm().ReadNotatki(z->Zest_Id) : std::string());
    // The buttons come last, because their state depends on the attachments and the set just
    // loaded.
    UstawPrzyciski();
}

void TZeznaniaFrm::PokazNotatkiPodatnika() {
    Editor->clear();
    const recZestawy* z = BiezacyZestaw();
    if (!z) return;
    // The taxpayer is found by the trimmed NIP or PESEL. A blank number or no matching taxpayer
    // (id 0 or less) leaves the pane empty.
    const std::string nip = kalvar::trim(z->Nip_Pes_Pod);
    if (nip.empty()) return;
    const int podatId = dm().GetPodatId(nip);
    if (podatId > 0) kalvar::showNotes(*Editor, dm().ReadPod_Notatki(podatId));
}

void TZeznaniaFrm::UstawPrzyciski() {
    const recZestawy* z = BiezacyZestaw();
    const bool sa = !zestawy_.rows().empty();
    for (QWidget* w : {static_cast<QWidget*>(EditBtn), static_cast<QWidget*>(PreviewBtn),
                       static_cast<QWidget*>(WysylkaBtn), static_cast<QWidget*>(PoprawZestawBtn),
                       static_cast<QWidget*>(DrukujZestawBtn), static_cast<QWidget*>(WydanieBtn)})
        w->setEnabled(sa);
    UsunZestawMnu->setEnabled(sa);
    TworzKorekteMnu->setEnabled(sa);
    const bool zalaczniki = !zalacz_.rows().empty();
    PoprawZalaczBtn->setEnabled(zalaczniki);
    PodgladZalaczBtn->setEnabled(zalaczniki);
    // A transfer can be printed only for a form other than PIT-16A that has a positive amount due.
    PrzelewBtn->setEnabled(sa && z && z->Glowny != "PIT-16A" && z->Do_Zaplaty.raw() > 0);
    // The reason of a correction is read only for a correction.
    OrdZuBtn->setEnabled(sa && z && z->Cel_Zloz == 2 && !kalvar::trim(dm().ReadPrzyczyna(z->Zest_Id)).empty());
    const std::string nip = z ? kalvar::trim(z->Nip_Pes_Pod) : std::string();
    // The notes button works only when the current set's number belongs to a stored taxpayer.
    // Without one, the button is disabled and its "..." text removed.
    const bool notatki = sa && !nip.empty() && dm().GetPodatId(nip) > 0;
    NotatkiBtn->setEnabled(notatki);
    NotatkiBtn->setText(notatki ? QStringLiteral("...") : QString());
}

// ---------------------------------------------------------------------------------------------
// Year and search

void TZeznaniaFrm::EdRokChange() {
    const int rok = EdRok->value();
    if (rok == RokPodatkowy) return;
    // The global year must change before `OpenZestawy`, which reads the sets of `RokPodatkowy`.
    // The dictionaries of the new year are loaded after that.
    RokPodatkowy = rok;
    OpenZestawy();
    WczytajSlowniki(rok);
    UstawPrzyciski();
}

void TZeznaniaFrm::EdSearchChange() {
    // An emptied search box (its clear button) leaves the list where it is.
    if (EdSearch->text().isEmpty()) return;
    // An unmatched prefix leaves the current row unchanged.
    const int row = zestawy_.findSurname(EdSearch->text());
    if (row >= 0) IdzDoZestawu(row);
}

// ---------------------------------------------------------------------------------------------
// Windows and previews

void TZeznaniaFrm::EditBtnClick() {
    const recZestawy* z = BiezacyZestaw();
    if (!z) return;
    const int zestId = z->Zest_Id;
    const recZalaczRow* a = BiezacyZalacznik();
    const int pitId = a ? a->Pit_Id : 0;
    // The form window takes its kind, version and set id from these globals. They must be set
    // before it opens.
    Rodzaj = Rodzaj_PIT(z->Glowny);
    Wersja = z->Wersja;
    ZestId = zestId;
    // The symbol is copied because the refresh in the catch may replace the row that `z` points
    // into.
    const std::string symbol = z->Glowny;
    // The window may have saved before it failed: the list is refreshed either way.
    try {
        kalvar::OtworzOknoZeznania(symbol, Wersja, zestId);
    } catch (...) {
        OdswiezZalacz(zestId, pitId);
        throw;
    }
    // The return's save stored the amount its window computed, with the attachments as the
    // window read them when it opened: one saved elsewhere since counts too.
    ZapiszDoZaplaty(zestId);
    OdswiezZalacz(zestId, pitId);
}

void TZeznaniaFrm::PoprawZalaczBtnClick() {
    const recZalaczRow* a = BiezacyZalacznik();
    if (!a) return;
    Rodzaj = Rodzaj_PIT(a->Symbol);
    Wersja = a->Wersja;
    PitId = a->Pit_Id;
    const std::string symbol = a->Symbol;
    const int zestId = a->Zest_Id;
    const int pitId = a->Pit_Id;
    // Unless the attachment's window actually opened, nothing can have changed, so neither the
    // amount due nor the list is touched.
    if (kalvar::OtworzOknoZalacznika(symbol, Wersja, pitId) != kalvar::Otwarcie::Otwarte) return;
    ZapiszDoZaplaty(zestId);
    OdswiezZalacz(zestId, pitId);
}

void TZeznaniaFrm::PreviewBtnClick() {
    const recZestawy* z = BiezacyZestaw();
    if (!z || !DrukFrm) return;
    Rodzaj = Rodzaj_PIT(z->Glowny);
    Wersja = z->Wersja;
    ZestId = z->Zest_Id;
    // Every main return but the older PIT-28S, which has no print of its own.
    const bool drukuje = (Rodzaj >= form::PIT16A && Rodzaj <= form::DSF1 && Rodzaj != form::PIT28S) ||
                         (Rodzaj == form::PIT28S && Wersja == "26");
    if (drukuje) DrukFrm->DrukujPit(ZestId);
}

void TZeznaniaFrm::PodgladZalaczBtnClick() {
    const recZalaczRow* a = BiezacyZalacznik();
    if (!a) return;
    Rodzaj = Rodzaj_PIT(a->Symbol);
    Wersja = a->Wersja;
    PitId = a->Pit_Id;
    // The WZ and WZR attachments print through `WydrukFrm`, and kinds from PIT28B to PITSE through
    // `DrukFrm`. Any other attachment has no preview here.
    if (Rodzaj == form::PITWZ || Rodzaj == form::PITWZR) {
        if (WydrukFrm) WydrukFrm->Drukuj(Rodzaj, PitId);
    } else if (Rodzaj >= form::PIT28B && Rodzaj <= form::PITSE) {
        if (DrukFrm) DrukFrm->DrukujZalacz(PitId);
    }
}

void TZeznaniaFrm::DrukujZestawMnuClick() {
    const recZestawy* z = BiezacyZestaw();
    if (!z || !DrukFrm) return;
    Rodzaj = Rodzaj_PIT(z->Glowny);
    ZestId = z->Zest_Id;
    // Only main forms in the kind range PIT16A to DSF1 print as a whole set.
    if (Rodzaj >= form::PIT16A && Rodzaj <= form::DSF1) DrukFrm->DrukujZestaw(ZestId);
}

void TZeznaniaFrm::OrdZuBtnClick() {
    const recZestawy* z = BiezacyZestaw();
    if (z && DrukFrm) DrukFrm->DrukujOrdZu(z->Zest_Id);
}

// ---------------------------------------------------------------------------------------------
// The set

namespace {
// The set editor of the current tax year: the one made for that year; a year no editor serves
// is said so and gets none.
TZestawFrm* EdytorRoku() {
    if (RokPodatkowy == kalvar::Cechy2022().rok) return Zestaw2022Frm;
    if (RokPodatkowy == kalvar::Cechy2023().rok) return Zestaw2023Frm;
    NieobslugiwanyRok(RokPodatkowy, "EdytorRoku");
    return nullptr;
}
}  // namespace

void TZeznaniaFrm::NowyZestawMnuClick() {
    TZestawFrm* edytor = EdytorRoku();
    if (!edytor) return;
    // A new set is shown once its editor saved. `GetZestId` then holds the id the save assigned.
    if (edytor->Nowy() == kalvar::mrOk) Odswiez(edytor->GetZestId());
}

void TZeznaniaFrm::PoprawZestawMnuClick() {
    const recZestawy* z = BiezacyZestaw();
    TZestawFrm* edytor = EdytorRoku();
    if (!z || !edytor) return;
    const int zestId = z->Zest_Id;
    const recZalaczRow* a = BiezacyZalacznik();
    const int pitId = a ? a->Pit_Id : 0;
    // The ids are copied before the modal editor opens. After a save, the amount due is
    // recomputed, since the attachments may have changed.
    if (edytor->Popraw(zestId) != kalvar::mrOk) return;
    ZapiszDoZaplaty(zestId);
    OdswiezZalacz(zestId, pitId);
}

void TZeznaniaFrm::UsunZestawMnuClick() {
    const recZestawy* z = BiezacyZestaw();
    if (!z) return;
    const int zestId = z->Zest_Id;
    // A sent return is refused before the user is even asked.
    if (dm().ZestawWyslany(zestId)) {
        MsgBlad("Zeznanie zostało wysłane. Nie można go usunąć!!!");
        return;
    }
    if (!MsgPytanieNie("Usunąć aktualne zeznanie wraz z załącznikami?")) return;
    // The set after the deleted one becomes current, the one before it for the last one.
    const auto& rows = zestawy_.rows();
    const int row = biezacy_;
    // `nastepny` stays 0 when the deleted set was the only row. `Odswiez(0)` then finds no row and
    // falls to the first row, or to none. For example, with three rows and the last current, the
    // middle one becomes current.
    int nastepny = 0;
    if (row + 1 < static_cast<int>(rows.size()))
        nastepny = rows[static_cast<std::size_t>(row) + 1].Zest_Id;
    else if (row > 0)
        nastepny = rows[static_cast<std::size_t>(row) - 1].Zest_Id;
    try {
        dm().UsunZestaw(zestId);
    } catch (const std::exception& e) {
        // Nothing was deleted; the list stays as it is.
        MsgBlad(e);
        return;
    }
    // Removing the deleted row first means `Odswiez`, looking up the neighbour, sees the list
    // without it.
    OdswiezWiersz(zestId);
    Odswiez(nastepny);
}

void TZeznaniaFrm::TworzKorekteMnuClick() {
    const recZestawy* z = BiezacyZestaw();
    if (!z) return;
    // The correction is made by the shared list action. Its callback receives the new set's id and
    // makes that set current.
    kalvar::WywolajAkcje(kalvar::akcjeListy().TworzKorekte, z->Zest_Id,
                         std::function<void(int)>([this](int nowy) { Odswiez(nowy); }));
}

void TZeznaniaFrm::PrzelewBtnClick() {
    const recZestawy* z = BiezacyZestaw();
    if (z) kalvar::WywolajAkcje(kalvar::akcjeListy().Przelew, z->Zest_Id);
}

void TZeznaniaFrm::WysylkaBtnClick() {
    const recZestawy* z = BiezacyZestaw();
    if (!z) return;
    const int zestId = z->Zest_Id;
    const recZalaczRow* a = BiezacyZalacznik();
    const int pitId = a ? a->Pit_Id : 0;
    // The list is refreshed only when the send action reports success.
    if (kalvar::WywolajAkcje(kalvar::akcjeListy().Wysylka, zestId)) OdswiezZalacz(zestId, pitId);
}

void TZeznaniaFrm::WydanieBtnClick() {
    const recZestawy* z = BiezacyZestaw();
    if (!z || !OdbiorFrm) return;
    const int zestId = z->Zest_Id;
    const recZalaczRow* a = BiezacyZalacznik();
    const int pitId = a ? a->Pit_Id : 0;
    // After issuing is confirmed, the row is refreshed to show its issue date.
    if (OdbiorFrm->Edit(zestId) == kalvar::mrOk) OdswiezZalacz(zestId, pitId);
}

void TZeznaniaFrm::PodatnikBtnClick() {
    const recZestawy* z = BiezacyZestaw();
    const std::string nip = z ? kalvar::trim(z->Nip_Pes_Pod) : std::string();
    // The taxpayers window gets the current set's number, possibly empty. The notes are re-read
    // only when that window reports a change.
    if (kalvar::WywolajAkcje(kalvar::akcjeListy().Podatnicy, nip)) PokazNotatkiPodatnika();
}

void TZeznaniaFrm::NotatkiBtnClick() {
    const recZestawy* z = BiezacyZestaw();
    const std::string nip = z ? kalvar::trim(z->Nip_Pes_Pod) : std::string();
    if (nip.empty()) return;
    const int podatId = dm().GetPodatId(nip);
    {
        // The editor lives in its own block, so it is destroyed before the notes are read again.
        TEditorFrm edytor(this);
        edytor.EditPodatnik(podatId);
    }
    PokazNotatkiPodatnika();
}
