/*
 * Shared pieces of the option dialogs. TRadioGroup wraps a QButtonGroup whose button ids equal the
 * item indexes. TOknoOpcji lays out a subclass's controls in Tresc above the Zapisz and Anuluj
 * buttons. A subclass fills its controls and calls PokazModalnie; Zapisz runs on the save button,
 * and only a true answer accepts.
 */
#include "shell/options/OknoOpcji.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kalvar {

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        // The id equals the item's index, so checkedId answers the index directly, or -1 when no
        // button is checked.
        group_->addButton(b, i);
        layout->addWidget(b);
        buttons_.push_back(b);
    }
}

int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TRadioGroup::SetItemIndex(int i) {
    if (i >= 0 && i < Count()) {
        buttons_[static_cast<std::size_t>(i)]->setChecked(true);
        return;
    }
    // A button group keeps one button checked unless it is told otherwise for a moment.
    group_->setExclusive(false);
    for (QRadioButton* b : buttons_) b->setChecked(false);
    group_->setExclusive(true);
}

TOknoOpcji::TOknoOpcji(const QString& caption, QWidget* parent) : QDialog(parent) {
    setWindowTitle(caption);
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    Tresc = new QVBoxLayout;
    outer->addLayout(Tresc);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    PostBtn = new QPushButton(QStringLiteral("&Zapisz"), this);
    PostBtn->setObjectName(QStringLiteral("PostBtn"));
    PostBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("&Anuluj"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addWidget(PostBtn);
    buttons->addWidget(CancelBtn);
    outer->addLayout(buttons);
    // A fixed border: the dialog keeps the size its controls need.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    connect(PostBtn, &QPushButton::clicked, this, &TOknoOpcji::PostBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

int TOknoOpcji::PokazModalnie() {
    adjustSize();
    // Centres on the primary screen's available area once adjustSize has fixed the size; with no
    // primary screen the position is left as it is.
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
    // Accepted maps to mrOk; every other end (Anuluj, Esc, close box) maps to mrCancel.
    return exec() == QDialog::Accepted ? mrOk : mrCancel;
}

void TOknoOpcji::PostBtnClick() {
    // A false answer from Zapisz keeps the dialog open so the entry can be corrected.
    if (Zapisz()) accept();
}

}  // namespace kalvar
