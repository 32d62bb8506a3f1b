#include "shell/taxpayers/FPodatnicyFrm.h"

#include <algorithm>

#include <QFontInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "core/StrFun.h"
#include "core/komun.h"
#include "platform/Text.h"
#include "shell/PickerDialog.h"
#include "shell/QtText.h"
#include "shell/taxpayers/FNowyPodatFrm.h"
#include "shell/taxpayers/FPodatnikFrm.h"
#include "shell/taxpayers/Pola.h"

using kalvar::mrCancel;
using kalvar::mrOk;
using kalvar::qs;

TPodatnicyFrm::TPodatnicyFrm(QWidget* parent)
    : QDialog(parent),
      model_({{QStringLiteral("Nazwisko"), [](const recPodatnikWykaz& r) { return qs(r.Nazwisko_Pod); }},
              {QStringLiteral("Imię"), [](const recPodatnikWykaz& r) { return qs(r.Imie_Pod); }},
              {QStringLiteral("Identyfikator podatkowy"), [](const recPodatnikWykaz& r) { return qs(r.Nip_Pes_Pod); }}}) {
    setObjectName(QStringLiteral("PodatnicyFrm"));
    setWindowTitle(QStringLiteral("Podatnicy"));
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(6, 6, 6, 6);
    using kalvar::PrzyciskListy;
    InsertBtn = PrzyciskListy(this, "InsertBtn", QStringLiteral("&Dodaj"), QStringLiteral("Wprowadzenie\nnowego podatnika"),
                              QStyle::SP_FileIcon);
    EditBtn = PrzyciskListy(this, "EditBtn", QStringLiteral("&Popraw"), QStringLiteral("Poprawa danych\npodatnika"),
                            QStyle::SP_FileDialogDetailedView);
    DeleteBtn = PrzyciskListy(this, "DeleteBtn", QStringLiteral("&Usuń"), QStringLiteral("Usunięcie podatnika"),
                              QStyle::SP_TrashIcon);
    CloseBtn = PrzyciskListy(this, "CloseBtn", QStringLiteral("&Zamknij"), QString(), QStyle::SP_DialogCloseButton);
    top->addWidget(InsertBtn);
    top->addWidget(EditBtn);
    top->addWidget(DeleteBtn);
    top->addStretch(1);
    top->addWidget(CloseBtn);
    all->addLayout(top);

    Strony = new QTabWidget(this);
    Strony->setObjectName(QStringLiteral("Strony"));
    Grid = new QTableView;
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setModel(&model_);
    kalvar::SiatkaWierszy(*Grid);
    QFont f = Grid->font();
    f.setPixelSize(15);
    Grid->setFont(f);
    // The titles in the window's own size (a font with its size set, so that the grid's
    // larger one is not inherited).
    QFont tytuly = font();
    tytuly.setPointSizeF(QFontInfo(tytuly).pointSizeF());
    Grid->horizontalHeader()->setFont(tytuly);
    Grid->verticalHeader()->setDefaultSectionSize(22);
    Grid->setColumnWidth(0, 232);
    // The identifier's column is never narrower than its title, whatever the font; the wide
    // first-name column gives up what it takes, so that the grid still fits the window.
    const int identyfikator = std::max(121, Grid->horizontalHeader()->sectionSizeHint(2));
    Grid->setColumnWidth(1, 309 - (identyfikator - 121));
    Grid->setColumnWidth(2, identyfikator);
    Strony->addTab(Grid, QStringLiteral("Podatnicy"));
    auto* srodek = new QVBoxLayout;
    srodek->setContentsMargins(6, 0, 6, 6);
    srodek->addWidget(Strony);
    all->addLayout(srodek, 1);

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(8, 4, 8, 8);
    EdSzukaj = new QLineEdit(this);
    EdSzukaj->setObjectName(QStringLiteral("EdSzukaj"));
    EdSzukaj->setMaximumWidth(260);
    auto* szukajLbl = new QLabel(QStringLiteral("&Nazwisko"), this);
    szukajLbl->setBuddy(EdSzukaj);
    bottom->addWidget(szukajLbl);
    bottom->addWidget(EdSzukaj);
    bottom->addStretch(1);
    all->addLayout(bottom);

    connect(InsertBtn, &QToolButton::clicked, this, &TPodatnicyFrm::Dodaj);
    connect(EditBtn, &QToolButton::clicked, this, &TPodatnicyFrm::Popraw);
    connect(DeleteBtn, &QToolButton::clicked, this, &TPodatnicyFrm::Usun);
    connect(CloseBtn, &QToolButton::clicked, this, [this] { done(mrCancel); });
    connect(EdSzukaj, &QLineEdit::textChanged, this, &TPodatnicyFrm::Szukaj);
    // A little wider than the columns need, so that the identifier's title shows whole.
    resize(740, 420);
}

int TPodatnicyFrm::Pokaz() {
    Otworz(0);
    return PokazModalnie();
}

int TPodatnicyFrm::PokazPodatnika(const std::string& nipPes) {
    OtworzNaIdentyfikatorze(nipPes);
    return PokazModalnie();
}

int TPodatnicyFrm::PokazModalnie() {
    Grid->setFocus();
    return exec() == mrOk ? mrOk : mrCancel;
}

void TPodatnicyFrm::done(int r) {
    // Every action has read the list afresh and every write is already committed: nothing is
    // left open when the window goes.
    model_.setRows({});
    QDialog::done(r);
}

void TPodatnicyFrm::OtworzNaIdentyfikatorze(const std::string& nipPes) {
    Otworz(0);
    const int row = model_.znajdz([&](const recPodatnikWykaz& r) { return r.Nip_Pes_Pod == nipPes; });
    if (row >= 0) UstawWiersz(row);
}

void TPodatnicyFrm::Otworz(int podatId) {
    try {
        model_.setRows(TaxpayerStore().Wykaz());
    } catch (const std::exception& e) {
        model_.setRows({});
        MsgBlad(e);
    }
    const int row = model_.znajdz([&](const recPodatnikWykaz& r) { return r.Podat_Id == podatId; });
    UstawWiersz(row >= 0 ? row : (model_.rowCount() > 0 ? 0 : -1));
}

int TPodatnicyFrm::BiezacyWiersz() const {
    const QModelIndex i = Grid->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void TPodatnicyFrm::UstawWiersz(int row) {
    if (row >= 0 && row < model_.rowCount()) {
        Grid->setCurrentIndex(model_.index(row, 0));
        Grid->scrollTo(Grid->currentIndex());
    }
    UstawPrzyciski();
}

void TPodatnicyFrm::UstawPrzyciski() {
    const bool rows = model_.rowCount() > 0;
    EditBtn->setEnabled(rows);
    DeleteBtn->setEnabled(rows);
}

void TPodatnicyFrm::Szukaj(const QString& tekst) {
    // The first surname in list order that begins with the text, in any case; the list is
    // never filtered, and no match or an emptied box leaves the current row.
    if (tekst.isEmpty()) return;
    const int row = model_.znajdz(
        [&](const recPodatnikWykaz& r) { return qs(r.Nazwisko_Pod).startsWith(tekst, Qt::CaseInsensitive); });
    if (row >= 0) UstawWiersz(row);
}

void TPodatnicyFrm::Dodaj() {
    if (!NowyPodatFrm || !PodatnikFrm) return;
    if (NowyPodatFrm->Edit() != mrOk) return;
    // The details of the new taxpayer are entered at once; the row stays when they are not.
    const int id = NowyPodatFrm->NowyId;
    PodatnikFrm->Edit(id);
    Otworz(id);
}

void TPodatnicyFrm::Popraw() {
    const int row = BiezacyWiersz();
    if (row < 0 || !PodatnikFrm) return;
    const int id = model_.row(row).Podat_Id;
    if (PodatnikFrm->Edit(id) == mrOk) Otworz(id);
}

void TPodatnicyFrm::Usun() {
    const int row = BiezacyWiersz();
    if (row < 0) return;
    const recPodatnikWykaz p = model_.row(row);
    try {
        TaxpayerStore store;
        std::string pytanie = "Usunąć podatnika " + SklejSpacja(p.Imie_Pod, p.Nazwisko_Pod) + " z wykazu?";
        // The sets keep their own copy of the taxpayer, but lose the way back to the register.
        if (const int zestawy = store.ZestawyBezPodatnika(p.Podat_Id); zestawy > 0)
            pytanie += "\rLiczba zestawów zeznań, które pozostaną w wykazie bez podatnika: " + std::to_string(zestawy) + ".";
        if (!MsgPytanie(pytanie)) return;
        store.Usun(p.Podat_Id);
    } catch (const std::exception& e) {
        MsgBlad(e);
        UstawPrzyciski();
        return;
    }
    const int next = kalvar::WierszPoUsunieciu(row, model_.rowCount());
    Otworz(next >= 0 ? model_.row(next).Podat_Id : 0);
}
