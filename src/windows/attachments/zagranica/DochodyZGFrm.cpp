/*
 * A modal dialog for one income of PIT/ZG, split into an ordinary part and a part with 50% costs,
 * each with a revenue and a cost. The constructor lays out a three-row grid (headings, ordinary
 * line, 50% line) inside the frame that RamkaKwoty adds with its buttons. Przygotuj fills the
 * edits from rows n and n + 100 and keeps their depreciation. PostBtnClick commits the edits and
 * stores both rows together; only then does it copy the amounts to the public fields and close
 * with mrOk.
 */
#include "windows/attachments/zagranica/DochodyZGFrm.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "shell/LongLived.h"
#include "shell/PickerDialog.h"
#include "shell/dialogs/RamkaKwoty.h"
#include "widgets/Krata.h"
#include "widgets/zz_EditCalc.h"
#include "windows/attachments/zagranica/KwotyZG.h"

TDochodyZGFrm* DochodyZGFrm = nullptr;

namespace {

// The flag is never read; the call runs for its effect during static initialisation, as the
// program starts.
const bool utworzonyPrzyStarcie = kalvar::registerLongLived(20, [] { return kalvar::longLived(DochodyZGFrm); });

QLabel* naglowek(const char* tekst, QWidget* parent) {
    auto* l = new QLabel(QString::fromUtf8(tekst), parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

TDochodyZGFrm::TDochodyZGFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DochodyZGFrm"));

    auto* krata = new TKrata(this);
    krata->SetRows(3);
    auto* g = new QGridLayout(krata);
    // Three rows of equal height, each between the grid's lines.
    g->setContentsMargins(8, 0, 8, 0);
    g->setVerticalSpacing(0);
    g->setHorizontalSpacing(10);
    // The rows have no spacing between them and the grid has no top or bottom margin, so three
    // rows of 50 exactly fill the fixed height of 150 set below.
    constexpr int kWiersz = 50;
    for (int r = 0; r < 3; ++r) g->setRowMinimumHeight(r, kWiersz);
    g->addWidget(naglowek("Źródło przychodów", krata), 0, 0);
    g->addWidget(naglowek("Przychód", krata), 0, 1);
    g->addWidget(naglowek("Koszty uzyskania\nprzychodów", krata), 0, 2);

    LblOpis = new QLabel(krata);
    LblOpis->setObjectName(QStringLiteral("LblOpis"));
    EdPrzych00 = kalvar::PoleKwotyZG(krata, "EdPrzych00");
    EdKoszty00 = kalvar::PoleKwotyZG(krata, "EdKoszty00");
    g->addWidget(LblOpis, 1, 0);
    g->addWidget(EdPrzych00, 1, 1);
    g->addWidget(EdKoszty00, 1, 2);
    auto* lbl50 = new QLabel(QStringLiteral("Przychody, do których podatnik stosuje\n50% koszty uzyskania przychodów"), krata);
    lbl50->setObjectName(QStringLiteral("Lbl50"));
    EdPrzych50 = kalvar::PoleKwotyZG(krata, "EdPrzych50");
    EdKoszty50 = kalvar::PoleKwotyZG(krata, "EdKoszty50");
    g->addWidget(lbl50, 2, 0);
    g->addWidget(EdPrzych50, 2, 1);
    g->addWidget(EdKoszty50, 2, 2);
    g->setColumnMinimumWidth(1, 120);
    g->setColumnMinimumWidth(2, 120);
    krata->setMinimumWidth(560);
    krata->setFixedHeight(3 * kWiersz);

    const kalvar::PrzyciskiKwoty przyciski = kalvar::RamkaKwoty(*this, krata);
    PostBtn = przyciski.zapisz;
    CancelBtn = przyciski.anuluj;
    connect(PostBtn, &QPushButton::clicked, this, &TDochodyZGFrm::PostBtnClick);
}

// Kind 1, and any kind other than 0, 2 and 3, gives an empty description and leaves the first line
// unlabelled.
QString TDochodyZGFrm::Opis(int rodzaj) {
    switch (rodzaj) {
    case 0: return QStringLiteral("Stosunek służbowy, stosunek pracy, praca\nnakładcza, spółdzielczy stosunek pracy");
    case 2:
        return QStringLiteral(
            "Działalność wykonywana osobiście, o której\nmowa w art. 13 ustawy (w tym umowy o dzieło\ni zlecenia)");
    case 3: return QStringLiteral("Prawa autorskie i inne prawa, o których mowa\nw art. 18 ustawy");
    default: return {};
    }
}

void TDochodyZGFrm::Przygotuj(int pitId, int n, int rodzaj) {
    pitId_ = pitId;
    nrPola_ = n;
    setWindowTitle(QStringLiteral("PIT/ZG poz.") + QString::number(n));
    LblOpis->setText(Opis(rodzaj));
    // Both parts are written together; a part whose row is missing shows empty.
    const std::optional<recKwotaZG> w00 = dm().ReadKwota_ZG(pitId, n);
    // The 50% part lives 100 positions above its ordinary row: for n = 9 the dialog reads rows 9
    // and 109.
    const std::optional<recKwotaZG> w50 = dm().ReadKwota_ZG(pitId, n + 100);
    kalvar::PokazKwoteZG(*EdPrzych00, w00 ? &w00->Przych : nullptr);
    kalvar::PokazKwoteZG(*EdKoszty00, w00 ? &w00->Koszty : nullptr);
    kalvar::PokazKwoteZG(*EdPrzych50, w50 ? &w50->Przych : nullptr);
    kalvar::PokazKwoteZG(*EdKoszty50, w50 ? &w50->Koszty : nullptr);
    // This dialog has no depreciation edit. On save it writes back the stored value unchanged, or
    // an empty one when the row is missing.
    amort00_ = w00 ? w00->Amortyz : recKwota{Currency(), true};
    amort50_ = w50 ? w50->Amortyz : recKwota{Currency(), true};
    EdPrzych00->setFocus();
}

int TDochodyZGFrm::Edit(int pitId, int n, int rodzaj) {
    Przygotuj(pitId, n, rodzaj);
    return exec();
}

void TDochodyZGFrm::PostBtnClick() {
    // Every edit is committed before any amount is read. One refused value stops the save and
    // leaves the dialog open.
    for (TGSkEditCalc* e : {EdPrzych00, EdKoszty00, EdPrzych50, EdKoszty50})
        if (!e->Commit()) return;
    const Currency p00 = kalvar::KwotaPolaZG(*EdPrzych00), k00 = kalvar::KwotaPolaZG(*EdKoszty00);
    const Currency p50 = kalvar::KwotaPolaZG(*EdPrzych50), k50 = kalvar::KwotaPolaZG(*EdKoszty50);
    using kalvar::KwotaWiersza;
    if (!kalvar::ZapiszWierszeZG(pitId_, {{nrPola_, {KwotaWiersza(p00), KwotaWiersza(k00), amort00_}},
                                          {nrPola_ + 100, {KwotaWiersza(p50), KwotaWiersza(k50), amort50_}}}))
        return;
    // This is reached only after the store succeeded, so a failed write keeps the previous results
    // and leaves the dialog open.
    Przych00 = p00;
    Koszty00 = k00;
    Przych50 = p50;
    Koszty50 = k50;
    done(kalvar::mrOk);
}
