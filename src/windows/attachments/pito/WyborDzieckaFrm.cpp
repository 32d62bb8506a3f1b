/*
 * Provides a dialog for choosing children from those stored under an identifier, with a tick for
 * each child. Przygotuj copies the children into dzieci_ with every one ticked, and Pokaz rebuilds
 * the grid from that list. The list and the grid are kept in step both ways. A double click flips
 * a tick through Przelacz, and a click on the square is written back by the itemChanged handler.
 * The pokazuje_ flag stops the handler from running while the code itself sets ticks. Zapisz
 * closes with mrOk only when at least one child is ticked, and the ticks stay in dzieci_.
 */
#include "windows/attachments/pito/WyborDzieckaFrm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/StrFun.h"
#include "core/komun.h"
#include "core/storage/dm.h"
#include "shell/PickerDialog.h"
#include "shell/QtText.h"

// Null until start-up creates the window.
TWyborDzieckaFrm* WyborDzieckaFrm = nullptr;

std::string TDzieckoWyboru::str_Data() const { return DataStr(DataUr); }

TWyborDzieckaFrm::TWyborDzieckaFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WyborDzieckaFrm"));
    setWindowTitle(QStringLiteral("Dzieci"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The columns are the tick, PESEL, first name, surname and date of birth.
    Grid = new QTableWidget(0, 5, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("Pesel"), QStringLiteral("Imię"), QStringLiteral("Nazwisko"), QStringLiteral("Data urodzenia")});
    // No cell can be edited in place, and one whole row is selected at a time.
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->verticalHeader()->setVisible(false);
    Grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Grid->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    Grid->setColumnWidth(1, 110);
    Grid->setColumnWidth(2, 130);
    Grid->setColumnWidth(4, 110);

    PostBtn = new QPushButton(QStringLiteral("&Zapisz"), this);
    PostBtn->setObjectName(QStringLiteral("PostBtn"));
    CancelBtn = new QPushButton(QStringLiteral("&Anuluj"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    for (QPushButton* b : {PostBtn, CancelBtn}) b->setAutoDefault(false);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(PostBtn);
    przyciski->addWidget(CancelBtn);
    przyciski->addStretch();
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(przyciski);
    uklad->addWidget(Grid, 1);
    resize(620, 320);

    connect(PostBtn, &QPushButton::clicked, this, &TWyborDzieckaFrm::Zapisz);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(kalvar::mrCancel); });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int r) { Przelacz(r); });
    // A click on a tick's square toggles it as well.
    connect(Grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        // Programmatic tick changes raised while pokazuje_ is set, and changes in any column other
        // than the tick, are ignored.
        if (pokazuje_ || i->column() != 0) return;
        dzieci_[static_cast<std::size_t>(i->row())].Zazn = i->checkState() == Qt::Checked;
    });
}

void TWyborDzieckaFrm::Przygotuj(const std::string& identyfikator) {
    dzieci_.clear();
    for (const recDziecko& d : dm().OpenDzieci(identyfikator))
        dzieci_.push_back({true, d.Pesel, d.Imie, d.Nazwisko, d.DataUr});
    Pokaz();
    // With no children the grid has no current cell.
    if (!dzieci_.empty()) Grid->setCurrentCell(0, 1);
}

int TWyborDzieckaFrm::Wybierz(const std::string& identyfikator) {
    Przygotuj(identyfikator);
    // Any result other than mrOk is reported as mrCancel.
    return exec() == kalvar::mrOk ? kalvar::mrOk : kalvar::mrCancel;
}

void TWyborDzieckaFrm::Pokaz() {
    pokazuje_ = true;
    Grid->setRowCount(static_cast<int>(dzieci_.size()));
    for (int r = 0; r < static_cast<int>(dzieci_.size()); ++r) {
        const TDzieckoWyboru& d = dzieci_[static_cast<std::size_t>(r)];
        // setItem replaces any previous item, so each call to Pokaz rebuilds every row from
        // dzieci_.
        auto* zazn = new QTableWidgetItem;
        // The tick can be checked by the user but has no text to edit.
        zazn->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        zazn->setCheckState(d.Zazn ? Qt::Checked : Qt::Unchecked);
        Grid->setItem(r, 0, zazn);
        const std::string pola[] = {d.Pesel, d.Imie, d.Nazwisko, d.str_Data()};
        for (int c = 0; c < 4; ++c) Grid->setItem(r, c + 1, new QTableWidgetItem(kalvar::qs(pola[c])));
    }
    pokazuje_ = false;
}

void TWyborDzieckaFrm::Przelacz(int r) {
    // Rows outside the list are ignored.
    if (r < 0 || r >= static_cast<int>(dzieci_.size())) return;
    auto& d = dzieci_[static_cast<std::size_t>(r)];
    d.Zazn = !d.Zazn;
    // The model is flipped first. The guard then keeps the itemChanged handler from reacting to
    // the view's update.
    pokazuje_ = true;
    Grid->item(r, 0)->setCheckState(d.Zazn ? Qt::Checked : Qt::Unchecked);
    pokazuje_ = false;
}

void TWyborDzieckaFrm::Zapisz() {
    // If nothing is ticked the dialog stays open, so mrOk always comes with at least one child
    // chosen.
    if (std::none_of(dzieci_.begin(), dzieci_.end(), [](const TDzieckoWyboru& d) { return d.Zazn; })) {
        MsgUwaga("Żadna pozycja nie została zaznaczona.");
        return;
    }
    done(kalvar::mrOk);
}
