/*
 * A one-amount dialog for a paid contribution. Przygotuj loads the amount and remembers the return
 * and box, and Edit runs the dialog modally. SumaBtnClick can replace the amount with the sum of
 * the box's itemised list. PostBtnClick commits the typed text, leaves the result in Kwota and
 * closes with mrOk; Anuluj, from RamkaKwoty, closes with mrCancel and leaves Kwota as it was.
 */
#include "shell/dialogs/SkladkaFrm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

#include "shell/FKwotyFrm.h"
#include "shell/PickerDialog.h"
#include "shell/dialogs/RamkaKwoty.h"
#include "widgets/Krata.h"
#include "widgets/zz_EditCalc.h"

TSkladkaFrm* SkladkaFrm = nullptr;

TSkladkaFrm::TSkladkaFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SkladkaFrm"));
    setWindowTitle(QStringLiteral("Składka ZUS"));

    auto* krata = new TKrata(this);
    krata->SetCaption(QStringLiteral("Kwota zapłaconej składki:"));
    krata->setMinimumSize(260, 58);
    EdKwota = new TGSkEditCalc(krata);
    EdKwota->setObjectName(QStringLiteral("EdKwota"));
    EdKwota->SetDisplayFormat(QStringLiteral("#,##0.00"));
    EdKwota->SetCheckOptions(coCheckOnExit);  // no limits
    EdKwota->SetNieujemna(true);
    SumaBtn = new QToolButton(krata);
    SumaBtn->setObjectName(QStringLiteral("SumaBtn"));
    SumaBtn->setText(QStringLiteral("..."));
    SumaBtn->setAutoRaise(true);
    auto* kl = new QHBoxLayout(krata);
    kl->setContentsMargins(8, krata->CaptionHeight(260) + 4, 6, 4);
    kl->addWidget(EdKwota, 1);
    kl->addWidget(SumaBtn);

    // The frame owns the layout and the Anuluj wiring; only Zapisz is connected here.
    const kalvar::PrzyciskiKwoty przyciski = kalvar::RamkaKwoty(*this, krata);
    PostBtn = przyciski.zapisz;
    CancelBtn = przyciski.anuluj;

    connect(SumaBtn, &QToolButton::clicked, this, &TSkladkaFrm::SumaBtnClick);
    connect(PostBtn, &QPushButton::clicked, this, &TSkladkaFrm::PostBtnClick);
}

void TSkladkaFrm::Przygotuj(const recKwota& kwota, int pitId, int nrPola) {
    pitId_ = pitId;
    nrPola_ = nrPola;
    EdKwota->SetValue(kwota.Kwota);
    EdKwota->SetIsEmpty(kwota.Pusta);
    EdKwota->setFocus();
}

int TSkladkaFrm::Edit(const recKwota& kwota, int pitId, int nrPola) {
    Przygotuj(kwota, pitId, nrPola);
    return exec();
}

void TSkladkaFrm::SumaBtnClick() {
    // Without the list window the button does nothing.
    if (!KwotyFrm) return;
    // Items added, changed or deleted are stored at once: their sum counts even when the list
    // was closed with "&Anuluj", as in the form windows.
    KwotyFrm->Edit(pitId_, nrPola_, 0);
    // The amount is replaced only when the list reports a sum.
    if (KwotyFrm->DajeSume()) EdKwota->SetValue(KwotyFrm->GetSuma());
}

void TSkladkaFrm::PostBtnClick() {
    // Text that fails the exit check keeps the dialog open with Kwota unchanged.
    if (!EdKwota->Commit()) return;
    Kwota = {EdKwota->ValueReal(), EdKwota->IsEmpty()};
    done(kalvar::mrOk);
}
