/*
 * Builds the "O programie..." dialog: an icon and a bold product name above a fixed description,
 * with a centred OK button that accepts. The constructor only lays out the controls. The name and
 * icon are filled on each show, from OpisWersji and the application's window icon.
 */
#include "shell/options/AboutBox.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "shell/QtText.h"
#include "shell/Wersja.h"

namespace kalvar {
// The CR separates the name from the date line; showEvent turns it into a line break for the
// label.
std::string OpisWersji() { return std::string("Kalvar roczne\rWersja z dnia ") + DATA_WERSJI; }
}  // namespace kalvar

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("O programie..."));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    // The icon label stays 64 by 64, and the pixmap set in showEvent is scaled to it.
    ProgramIcon->setFixedSize(64, 64);
    ProgramIcon->setScaledContents(true);
    ProductName = new QLabel(this);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont f = ProductName->font();
    f.setBold(true);
    // The product name is bold and 1.3 times the label's default point size.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    ProductName->setFont(f);
    top->addWidget(ProgramIcon, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addWidget(ProductName, 1);
    outer->addLayout(top);
    auto* opis = new QLabel(QStringLiteral("Program do przygotowania rocznych zeznań podatkowych\n"
                                           "w podatku dochodowym od osób fizycznych\n"
                                           "za lata podatkowe 2022 i 2023."),
                            this);
    opis->setObjectName(QStringLiteral("Opis"));
    outer->addSpacing(8);
    outer->addWidget(opis);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    buttons->addWidget(OKButton);
    buttons->addStretch(1);
    outer->addSpacing(8);
    outer->addLayout(buttons);
    // SetFixedSize keeps the dialog at the size its contents need, so it cannot be resized.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::showEvent(QShowEvent* e) {
    // The label shows the two lines of the text; a carriage return alone breaks no line on screen.
    ProductName->setText(kalvar::qs(kalvar::OpisWersji()).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    QIcon icon = QApplication::windowIcon();
    // Without an application icon, the style's computer icon is shown instead.
    if (icon.isNull()) icon = style()->standardIcon(QStyle::SP_ComputerIcon);
    ProgramIcon->setPixmap(icon.pixmap(64, 64));
    QDialog::showEvent(e);
}
