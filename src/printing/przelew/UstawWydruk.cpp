/*
 * Builds the print setup dialog, a bold label naming the current printer, a spin box for the
 * copies and four buttons wired to the handlers below, around a high-resolution QPrinter the
 * dialog owns. "D&rukarka" hands that printer to the replaceable UstawieniaDrukarki callback, and
 * the label is refreshed only when the callback reports a confirmation. Pokaz refreshes the label
 * before running the dialog. Only PrintBtnClick stores the copy count, so after "&Anuluj" Kopie
 * still answers the count of the last accepted use. The margins dialog is chosen lazily, on the
 * first press of "&Marginesy".
 */
#include "printing/przelew/UstawWydruk.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "printing/przelew/MarginesyFrm.h"

// The single global named in the header; it stays nullptr until start-up assigns a dialog to it.
TUstawWydruk* UstawWydruk = nullptr;

TUstawWydruk::TUstawWydruk(QWidget* parent, TMarginesyFrm* marginesy)
    : QDialog(parent), drukarka_(QPrinter::HighResolution), marginesy_(marginesy) {
    setObjectName(QStringLiteral("UstawWydruk"));
    setWindowTitle(QStringLiteral("Wydruk przelew/wpłata"));
    setModal(true);
    // Returns true only when the user accepted the print dialog; PrinterSetupBtnClick relies on
    // that to decide whether the label needs refreshing.
    UstawieniaDrukarki = [](QPrinter& drukarka, QWidget* rodzic) {
        QPrintDialog dialog(&drukarka, rodzic);
        return dialog.exec() == QDialog::Accepted;
    };

    auto* drukarkaBox = new QGroupBox(QStringLiteral("Aktualna drukarka"), this);
    currentPrinterLbl_ = new QLabel(drukarkaBox);
    currentPrinterLbl_->setObjectName(QStringLiteral("CurrentPrinterLbl"));
    QFont gruba = currentPrinterLbl_->font();
    gruba.setBold(true);
    currentPrinterLbl_->setFont(gruba);
    currentPrinterLbl_->setMinimumWidth(260);
    (new QVBoxLayout(drukarkaBox))->addWidget(currentPrinterLbl_);

    auto* kopieBox = new QGroupBox(QStringLiteral("Kopie"), this);
    edKopie_ = new QSpinBox(kopieBox);
    edKopie_->setObjectName(QStringLiteral("EdKopie"));
    // The lower bound of 1 means Kopie never answers zero copies, matching the starting value of
    // kopie_.
    edKopie_->setRange(1, 99);  // two digits
    edKopie_->setValue(1);
    edKopie_->setAlignment(Qt::AlignRight);
    edKopie_->setMinimumWidth(60);
    auto* kopieLbl = new QLabel(QStringLiteral("&Liczba kopii"), kopieBox);
    kopieLbl->setBuddy(edKopie_);
    auto* kopieUklad = new QHBoxLayout(kopieBox);
    kopieUklad->addWidget(kopieLbl);
    kopieUklad->addWidget(edKopie_);
    kopieUklad->addStretch();

    printBtn_ = new QPushButton(QStringLiteral("D&rukuj"), this);
    printBtn_->setObjectName(QStringLiteral("PrintBtn"));
    printBtn_->setDefault(true);
    printerSetupBtn_ = new QPushButton(QStringLiteral("D&rukarka"), this);
    printerSetupBtn_->setObjectName(QStringLiteral("PrinterSetupBtn"));
    marginBtn_ = new QPushButton(QStringLiteral("&Marginesy"), this);
    marginBtn_->setObjectName(QStringLiteral("MarginBtn"));
    cancelBtn_ = new QPushButton(QStringLiteral("&Anuluj"), this);
    cancelBtn_->setObjectName(QStringLiteral("CancelBtn"));
    connect(printBtn_, &QPushButton::clicked, this, &TUstawWydruk::PrintBtnClick);
    connect(printerSetupBtn_, &QPushButton::clicked, this, &TUstawWydruk::PrinterSetupBtnClick);
    connect(marginBtn_, &QPushButton::clicked, this, &TUstawWydruk::MarginBtnClick);
    connect(cancelBtn_, &QPushButton::clicked, this, &QDialog::reject);

    auto* przyciski = new QVBoxLayout;
    for (QPushButton* b : {printBtn_, printerSetupBtn_, marginBtn_, cancelBtn_}) przyciski->addWidget(b);
    przyciski->addStretch();
    auto* lewa = new QVBoxLayout;
    lewa->addWidget(drukarkaBox);
    lewa->addWidget(kopieBox);
    lewa->addStretch();
    auto* uklad = new QHBoxLayout(this);
    uklad->addLayout(lewa, 1);
    uklad->addLayout(przyciski);
    // SetFixedSize fixes the dialog at its layout's size hint, so the user cannot resize it.
    uklad->setSizeConstraint(QLayout::SetFixedSize);
}

// Picks in order the margins dialog given to the constructor, then the start-up global, and only
// then builds one of its own. That one has this dialog as parent, is created once and is reused on
// every later press.
TMarginesyFrm& TUstawWydruk::Marginesy() {
    if (marginesy_) return *marginesy_;
    if (MarginesyFrm) return *MarginesyFrm;
    if (!wlasneMarginesy_) wlasneMarginesy_ = new TMarginesyFrm(this);
    return *wlasneMarginesy_;
}

void TUstawWydruk::PokazDrukarke() {
    QString nazwa = drukarka_.printerName();
    // A printer set to write a PDF has no printer name, so the file is shown instead; an output
    // file "a.pdf" gives "Plik PDF: a.pdf".
    if (nazwa.isEmpty() && drukarka_.outputFormat() == QPrinter::PdfFormat && !drukarka_.outputFileName().isEmpty())
        nazwa = QStringLiteral("Plik PDF: ") + drukarka_.outputFileName();
    currentPrinterLbl_->setText(nazwa.isEmpty() ? QStringLiteral("(brak drukarki)") : nazwa);
}

int TUstawWydruk::Pokaz() {
    PokazDrukarke();
    return exec();
}

void TUstawWydruk::PrintBtnClick() {
    // Commits text still being typed in the spin box. Without it, typing 5 and clicking "D&rukuj"
    // at once could store the earlier value.
    edKopie_->interpretText();
    kopie_ = edKopie_->value();
    accept();
}

void TUstawWydruk::PrinterSetupBtnClick() {
    // A cancelled printer dialog leaves the label showing what it showed before.
    if (UstawieniaDrukarki(drukarka_, this)) PokazDrukarke();
}

void TUstawWydruk::MarginBtnClick() { Marginesy().Pokaz(); }
