/*
 * Builds the margins dialog: two spin edits with mnemonic labels inside a group, plus save and
 * cancel buttons. Pokaz fills the edits from the kept values and then shows the dialog. The dialog
 * is accepted only after the file has been written, so a failed write leaves it open with the
 * values as typed.
 */
#include "printing/przelew/MarginesyFrm.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/IniFile.h"
#include "core/komun.h"
#include "printing/przelew/Przelew.h"

TMarginesyFrm* MarginesyFrm = nullptr;

namespace {

// Creates one margin edit owned by `parent`; the object name lets the edit be found by name.
QSpinBox* Margines(QWidget* parent, const char* name) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(-30, 100);  // three characters at most
    s->setAlignment(Qt::AlignRight);
    s->setMinimumWidth(70);
    return s;
}

}  // namespace

TMarginesyFrm::TMarginesyFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MarginesyFrm"));
    setWindowTitle(QStringLiteral("Marginesy"));
    setModal(true);

    auto* grupa = new QGroupBox(QStringLiteral("Marginesy [mm]"), this);
    margLewy_ = Margines(grupa, "MargLewy");
    margGorny_ = Margines(grupa, "MargGorny");
    auto* lewyLbl = new QLabel(QStringLiteral("&Lewy"), grupa);
    lewyLbl->setBuddy(margLewy_);
    auto* gornyLbl = new QLabel(QStringLiteral("&Górny"), grupa);
    gornyLbl->setBuddy(margGorny_);
    auto* siatka = new QGridLayout(grupa);
    siatka->addWidget(lewyLbl, 0, 0);
    siatka->addWidget(margLewy_, 0, 1);
    siatka->addWidget(gornyLbl, 1, 0);
    siatka->addWidget(margGorny_, 1, 1);

    postBtn_ = new QPushButton(QStringLiteral("&Zapisz"), this);
    postBtn_->setObjectName(QStringLiteral("PostBtn"));
    postBtn_->setDefault(true);
    cancelBtn_ = new QPushButton(QStringLiteral("&Anuluj"), this);
    cancelBtn_->setObjectName(QStringLiteral("CancelBtn"));
    connect(postBtn_, &QPushButton::clicked, this, &TMarginesyFrm::PostBtnClick);
    connect(cancelBtn_, &QPushButton::clicked, this, &QDialog::reject);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(postBtn_);
    przyciski->addWidget(cancelBtn_);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addLayout(przyciski);
    // A fixed size constraint keeps the dialog at the size its layout needs, so the user cannot
    // resize it.
    uklad->setSizeConstraint(QLayout::SetFixedSize);
}

int TMarginesyFrm::Pokaz() {
    Wczytaj();
    return exec();
}

void TMarginesyFrm::Wczytaj() {
    // Margines reads the file again on each call, and setValue clamps a kept value that lies
    // outside the spin box's range.
    margLewy_->setValue(TPrzelew::Margines(1));
    margGorny_->setValue(TPrzelew::Margines(2));
}

bool TMarginesyFrm::Zapisz() {
    const std::string plik = PlikMarginesow();
    const QString qplik = QString::fromStdString(plik);
    kalvar::IniFile ini;
    // An existing file that cannot be read is never overwritten: its other sections would go.
    if (QFileInfo::exists(qplik) && !ini.load(plik)) {
        MsgBlad("Nie można odczytać pliku: " + plik);
        return false;
    }
    ini.writeInteger("Marginesy", "Lewy", margLewy_->value());
    ini.writeInteger("Marginesy", "Gorny", margGorny_->value());
    // The configuration folder may not exist yet at the first save, so it is created before
    // writing; if either step fails, the path is shown and false is returned.
    if (!QDir().mkpath(QFileInfo(qplik).absolutePath()) || !ini.save(plik)) {
        MsgBlad("Nie można zapisać pliku: " + plik);
        return false;
    }
    return true;
}

void TMarginesyFrm::PostBtnClick() {
    // A value typed but not yet confirmed counts.
    margLewy_->interpretText();
    margGorny_->interpretText();
    // Since accept runs only after a successful write, Pokaz returns Accepted only in that case.
    if (Zapisz()) accept();
}
