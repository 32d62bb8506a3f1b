/*
 * Builds the dialog that edits the hand-typed part of a box amount: a three-row grid holding the
 * editable amount, the PIT/ZG part as a label, and their sum. Przygotuj stores the PIT/ZG part,
 * loads the edit and refreshes the labels through EdKwotaPLExit, which runs again each time the
 * edit signals Exit. Save closes with mrOk only when the edit commits, and GetKwota reads the
 * result afterwards.
 */
#include "shell/dialogs/KwotaZGFrm.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "shell/PickerDialog.h"
#include "shell/QtText.h"
#include "shell/dialogs/RamkaKwoty.h"
#include "widgets/Krata.h"
#include "widgets/zz_EditCalc.h"

namespace KwotaZGFrm {

TKwotaZG* KwotaZG = nullptr;

TKwotaZG::TKwotaZG(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("KwotaZG"));
    setWindowTitle(QStringLiteral("Kwota (PL) i z PIT/ZG"));

    auto* krata = new TKrata(this);
    krata->SetRows(3);
    auto* g = new QGridLayout(krata);
    g->setContentsMargins(8, 4, 8, 4);
    g->setVerticalSpacing(8);
    EdKwotaPL = new TGSkEditCalc(krata);
    EdKwotaPL->setObjectName(QStringLiteral("EdKwotaPL"));
    // Shown with grouping and two decimals, so 1234.5 appears as 1,234.50.
    EdKwotaPL->SetDisplayFormat(QStringLiteral("#,##0.00"));
    EdKwotaPL->SetCheckOptions(coCheckOnExit);
    EdKwotaPL->SetNieujemna(true);
    PitZGLbl = new QLabel(krata);
    PitZGLbl->setObjectName(QStringLiteral("PitZGLbl"));
    SumaLbl = new QLabel(krata);
    SumaLbl->setObjectName(QStringLiteral("SumaLbl"));
    for (QLabel* l : {PitZGLbl, SumaLbl}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Labels and fields are parallel arrays, one grid row each, matching the three rows given to
    // the grid widget.
    const char* const etykiety[] = {"Kwota (PL)", "z PIT/ZG", "Razem"};
    QWidget* pola[] = {EdKwotaPL, PitZGLbl, SumaLbl};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(etykiety[i]), krata), i, 0);
        g->addWidget(pola[i], i, 1);
    }
    krata->setMinimumSize(280, 100);

    const kalvar::PrzyciskiKwoty przyciski = kalvar::RamkaKwoty(*this, krata);
    PostBtn = przyciski.zapisz;
    CancelBtn = przyciski.anuluj;

    connect(EdKwotaPL, &TGSkEditCalc::Exit, this, [this] { EdKwotaPLExit(); });
    // If Commit returns false, the dialog stays open.
    connect(PostBtn, &QPushButton::clicked, this, [this] {
        if (EdKwotaPL->Commit()) done(kalvar::mrOk);
    });
}

void TKwotaZG::Przygotuj(const recKwota& kwota, Currency zPitZG, int nrPola) {
    // Named like the breakdown list of a box, which the box's "..." opens without a PIT/ZG.
    setWindowTitle(QStringLiteral("[poz. %1] Kwota (PL) i z PIT/ZG").arg(nrPola));
    zPitZG_ = zPitZG;
    EdKwotaPL->SetValue(kwota.Kwota);
    EdKwotaPL->SetIsEmpty(kwota.Pusta);
    // Refreshes both labels now; otherwise they would show the previous box's values until the
    // edit is left.
    EdKwotaPLExit();
    EdKwotaPL->setFocus();
}

int TKwotaZG::Edit(const recKwota& kwota, Currency zPitZG, int nrPola) {
    Przygotuj(kwota, zPitZG, nrPola);
    return exec();
}

void TKwotaZG::EdKwotaPLExit() {
    PitZGLbl->setText(kalvar::qs(KwotaEkran(zPitZG_)));
    // Example: typed 100.00 and PIT/ZG 250.50 give Razem 350.50.
    Currency suma = EdKwotaPL->ValueReal();
    suma += zPitZG_;
    SumaLbl->setText(kalvar::qs(KwotaEkran(suma)));
}

// Only the typed part and its empty flag are returned, never the sum shown in Razem.
recKwota TKwotaZG::GetKwota() { return {EdKwotaPL->Value(), EdKwotaPL->IsEmpty()}; }

}  // namespace KwotaZGFrm
