/*
 * Edits the twelve monthly amounts of one lump-sum box in a modal dialog. Edit stores the return
 * id and the box number first, because Wczytaj reads the row with them. It then resets the insert
 * group, loads the months and runs the dialog. Leaving any month, and each Wstaw, recomputes the
 * total label through PokazSume. Zapisz checks each month, then the range of the sum, and only
 * then writes the row; after mrOk the caller reads GetSuma.
 */
#include "windows/main/lumpsum/FRyczMiesFrm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "core/komun.h"
#include "core/storage/dm.h"
#include "platform/NumberPattern.h"
#include "shell/LongLived.h"
#include "shell/PickerDialog.h"
#include "shell/QtText.h"
#include "shell/kit/MonthlyTable.h"
#include "widgets/FocusLeave.h"
#include "widgets/zz_EditCalc.h"
#include "windows/main/lumpsum/FWstawKwoteFrm.h"

kalvar::TRyczMiesFrm* RyczMiesFrm = nullptr;

namespace kalvar {

namespace {

// Slot 10, one after the insert-amount dialog's slot 9.
const bool utworzonyPrzyStarcie = registerLongLived(10, [] { return longLived(RyczMiesFrm); });

}  // namespace

TRyczMiesFrm::TRyczMiesFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("RyczMiesFrm"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* miesiace = new QGridLayout;
    // Rows 0 to 11 hold month m+1, with the label in column 0 and the edit (F1 to F12) in column
    // 1. Each edit's Exit recomputes the total, and row 12 holds that total.
    for (int m = 0; m < 12; ++m) {
        auto* e = new TGSkEditCalc(this);
        e->setObjectName(QStringLiteral("F%1").arg(m + 1));
        e->SetCheckOptions({});
        e->SetNieujemna(true);
        e->SetDisplayFormat(QStringLiteral(",0.00;-,0.00"));
        e->setMinimumWidth(140);
        connect(e, &TGSkEditCalc::Exit, this, [this] { PokazSume(); });
        F[static_cast<std::size_t>(m)] = e;
        auto* etykieta = new QLabel(QString::fromUtf8(kMonthNames[static_cast<std::size_t>(m)]), this);
        etykieta->setBuddy(e);
        miesiace->addWidget(etykieta, m, 0);
        miesiace->addWidget(e, m, 1);
    }
    auto* razem = new QLabel(QStringLiteral("Razem"), this);
    SumaLbl = new QLabel(this);
    SumaLbl->setObjectName(QStringLiteral("SumaLbl"));
    SumaLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SumaLbl->setFrameShape(QFrame::StyledPanel);
    miesiace->addWidget(razem, 12, 0);
    miesiace->addWidget(SumaLbl, 12, 1);

    Grupa = new GrupaWstawKwote(QStringLiteral("miesiąc od "), QStringLiteral("miesiąc do "), QStringLiteral("kwota "),
                                this);
    connect(Grupa->EdKwota, &TGSkEditCalc::Exit, this, [this] { PokazSume(); });
    // The button goes into the group's own form layout, below the amount.
    WstawBtn = new QPushButton(QStringLiteral("Wstaw"), Grupa);
    WstawBtn->setObjectName(QStringLiteral("WstawBtn"));
    // With auto-default off, Enter still presses Zapisz, the default button, even while Wstaw has
    // the focus.
    WstawBtn->setAutoDefault(false);
    Grupa->layout()->addWidget(WstawBtn);

    PostBtn = new QPushButton(QStringLiteral("&Zapisz"), this);
    PostBtn->setObjectName(QStringLiteral("PostBtn"));
    PostBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("&Anuluj"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setAutoDefault(false);

    auto* prawa = new QVBoxLayout;
    prawa->addWidget(Grupa);
    prawa->addStretch(1);
    prawa->addWidget(PostBtn);
    prawa->addWidget(CancelBtn);
    auto* uklad = new QHBoxLayout(this);
    uklad->addLayout(miesiace, 1);
    uklad->addSpacing(12);
    uklad->addLayout(prawa);

    connect(WstawBtn, &QPushButton::clicked, this, &TRyczMiesFrm::WstawBtnClick);
    connect(PostBtn, &QPushButton::clicked, this, &TRyczMiesFrm::PostBtnClick);
    kalvar::closesWithoutLeave(*CancelBtn);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// The caption is rebuilt and the group is reset on every call, so nothing carries over from the
// previous box.
int TRyczMiesFrm::Edit(int pitId, int nrPola, const QString& stawka) {
    setWindowTitle(QStringLiteral("Przychody - stawka ") + stawka + QStringLiteral(" %"));
    pitId_ = pitId;
    nrPola_ = nrPola;
    Grupa->Zeruj();
    Wczytaj();
    F[0]->setFocus(Qt::OtherFocusReason);
    // Any result other than mrOk, such as Esc or the close box, comes back as mrCancel.
    return exec() == mrOk ? mrOk : mrCancel;
}

void TRyczMiesFrm::Wczytaj() {
    // With no row yet, every month is zero; a stored row fills each month from Ms[m].Kwota.
    const std::optional<recKwotyMies> wiersz = dm().ReadKwoty_Mies(pitId_, nrPola_);
    for (std::size_t m = 0; m < 12; ++m) {
        F[m]->SetValue(wiersz ? wiersz->Ms[m].Kwota : Currency());
        F[m]->SetIsEmpty(false);
    }
    PokazSume();
}

Currency TRyczMiesFrm::GetSuma() const {
    // Checked: twelve months at the largest amount a month takes leave the range of a box, and
    // months typed beyond it (not yet left) would wrap a plain sum round.
    Currency suma;
    for (TGSkEditCalc* e : F) DodajDoSumy(suma, e->ValueReal());
    return suma;
}

// Two decimals without grouping and one blank after them, as the right-aligned total reads.
void TRyczMiesFrm::PokazSume() {
    const Currency suma = GetSuma();
    // For months of 100.00 and 23.45 the label reads "123.45 ".
    SumaLbl->setText(KwotaWZakresieWpisu(suma) ? qs(formatPattern(suma.raw(), "0.00") + " ")
                                               : QStringLiteral("poza zakresem "));
}

void TRyczMiesFrm::WstawBtnClick() {
    if (!Grupa->Sprawdz()) return;
    const Currency kwota = Grupa->GetKwota();
    // Months are 1-based in the group and 0-based in F: a range of 3 to 5 writes F[2], F[3] and
    // F[4] and leaves the other months as they are. Nothing is stored until Zapisz.
    for (int m = Grupa->GetOd(); m <= Grupa->GetDo(); ++m) F[static_cast<std::size_t>(m - 1)]->SetValue(kwota);
    PokazSume();
}

void TRyczMiesFrm::PostBtnClick() {
    // A month that refuses its text (a negative one, also stored so by older data) says why and
    // takes the focus; nothing is stored until it is put right.
    for (TGSkEditCalc* e : F)
        if (!e->Acceptable()) {
            e->Commit();
            return;
        }
    // The box takes the sum: one it cannot hold is refused, and nothing is stored.
    if (!KwotaWZakresieWpisu(GetSuma())) {
        MsgBlad(SumaPozaZakresem(ss(windowTitle())));
        return;
    }
    recKwotyMies wiersz;
    // The record is built only after both checks pass, with one entry per month taken from the
    // edits.
    for (std::size_t m = 0; m < 12; ++m) wiersz.Ms[m] = recKwota{F[m]->ValueReal(), false};
    try {
        // A refused write is reported, and the dialog stays open with its months.
        dm().WriteKwoty_Mies(pitId_, nrPola_, wiersz);
    } catch (const std::exception& e) {
        MsgBlad(e);
        return;
    }
    PokazSume();
    // The edits keep the months after closing, so the caller's GetSuma gives the sum that was
    // stored.
    done(mrOk);
}

}  // namespace kalvar
