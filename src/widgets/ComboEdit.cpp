/*
 * A line edit with a trailing three-dots button whose click is passed on as ButtonClick carrying
 * the edit.
 */
#include "widgets/ComboEdit.h"

#include <QAction>
#include <QPainter>
#include <QPixmap>

namespace {
// The picture of the button: three dots.
QIcon kropki() {
    QPixmap pix(16, 16);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Three 2×2 squares at x 3, 7 and 11, near the bottom of the 16×16 picture.
    for (int x : {3, 7, 11}) p.drawRect(x, 11, 2, 2);
    return QIcon(pix);
}
}  // namespace

TComboEdit::TComboEdit(QWidget* parent) : QLineEdit(parent) {
    button_ = addAction(kropki(), QLineEdit::TrailingPosition);
    button_->setText(QStringLiteral("..."));
    button_->setToolTip(QStringLiteral("Wybierz z listy"));
    connect(button_, &QAction::triggered, this, [this] { emit ButtonClick(this); });
}
