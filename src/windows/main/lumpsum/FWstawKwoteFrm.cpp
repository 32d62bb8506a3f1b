/*
 * Provides the insert-amount group and a modal dialog that wraps one such group. The group holds
 * two month spin boxes limited to 1 to 12 and an amount edit, with Zeruj to reset it and Sprawdz
 * to check it. The dialog adds Zapisz and Anuluj, and Pokaz resets the group before each show.
 * After mrOk the caller reads the range and the amount through GetOd, GetDo and GetKwota. The
 * monthly revenue dialog embeds a group of the same kind and calls the same check.
 */
#include "windows/main/lumpsum/FWstawKwoteFrm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/komun.h"
#include "shell/LongLived.h"
#include "shell/PickerDialog.h"
#include "widgets/FocusLeave.h"
#include "widgets/zz_EditCalc.h"

kalvar::TWstawKwoteFrm* WstawKwoteFrm = nullptr;

namespace kalvar {

namespace {

// Ninth of the start-up's objects, before the monthly revenue dialog.
const bool utworzonyPrzyStarcie = registerLongLived(9, [] { return longLived(WstawKwoteFrm); });

// The spin box clamps to 1 to 12, so no month outside the year can be chosen.
QSpinBox* miesiac(QWidget* parent, const char* nazwa) {
    auto* e = new QSpinBox(parent);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setRange(1, 12);
    return e;
}

}  // namespace

GrupaWstawKwote::GrupaWstawKwote(const QString& od, const QString& doMiesiaca, const QString& kwota, QWidget* parent)
    : QGroupBox(QStringLiteral("Wstaw kwotę"), parent) {
    EdOd = miesiac(this, "EdOd");
    EdDo = miesiac(this, "EdDo");
    EdKwota = new TGSkEditCalc(this);
    EdKwota->setObjectName(QStringLiteral("EdKwota"));
    EdKwota->SetCheckOptions({});
    EdKwota->SetDisplayFormat(QStringLiteral(",0.00;-,0.00"));
    auto* uklad = new QFormLayout(this);
    uklad->addRow(od, EdOd);
    uklad->addRow(doMiesiaca, EdDo);
    uklad->addRow(kwota, EdKwota);
    // Called last, so a new group already shows months 1 to 12 and an amount of 0.
    Zeruj();
}

void GrupaWstawKwote::Zeruj() {
    EdOd->setValue(1);
    EdDo->setValue(12);
    EdKwota->SetValue(Currency());
    EdKwota->SetIsEmpty(false);
}

int GrupaWstawKwote::GetOd() const { return EdOd->value(); }
int GrupaWstawKwote::GetDo() const { return EdDo->value(); }
Currency GrupaWstawKwote::GetKwota() const { return EdKwota->ValueReal(); }

bool GrupaWstawKwote::Sprawdz() const {
    // Equal months pass, so a range of one month, for example 4 to 4, is accepted.
    if (GetDo() < GetOd()) {
        MsgUwaga("Miesiąc końcowy musi być późniejszy niż miesiąc początkowy.");
        return false;
    }
    // A text that is no amount says so and keeps the focus: its digits alone are no amount to
    // write into the months.
    if (!EdKwota->Acceptable()) {
        EdKwota->Commit();
        return false;
    }
    // Zero and negative amounts stop here: 0.00 and -5.00 both give the warning.
    if (GetKwota().raw() <= 0) {
        MsgUwaga("Kwota musi być większa od 0.");
        return false;
    }
    return true;
}

TWstawKwoteFrm::TWstawKwoteFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WstawKwoteFrm"));
    setWindowTitle(QStringLiteral("Wstaw kwoty"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    Grupa = new GrupaWstawKwote(QStringLiteral("Miesiąc początkowy "), QStringLiteral("Miesiąc końcowy "),
                                QStringLiteral("Kwota "), this);
    PostBtn = new QPushButton(QStringLiteral("&Zapisz"), this);
    PostBtn->setObjectName(QStringLiteral("PostBtn"));
    PostBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("&Anuluj"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(PostBtn);
    przyciski->addWidget(CancelBtn);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Grupa);
    uklad->addLayout(przyciski);
    connect(PostBtn, &QPushButton::clicked, this, &TWstawKwoteFrm::PostBtnClick);
    kalvar::closesWithoutLeave(*CancelBtn);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

int TWstawKwoteFrm::Pokaz() {
    Grupa->Zeruj();
    // The focus goes to the first month with its text selected, so typing replaces it.
    Grupa->EdOd->setFocus(Qt::OtherFocusReason);
    Grupa->EdOd->selectAll();
    // Esc and the close box come back as mrCancel.
    return exec() == mrOk ? mrOk : mrCancel;
}

void TWstawKwoteFrm::PostBtnClick() {
    // A failed check leaves the dialog open; Sprawdz has already shown its warning.
    if (Grupa->Sprawdz()) done(mrOk);
}

}  // namespace kalvar
