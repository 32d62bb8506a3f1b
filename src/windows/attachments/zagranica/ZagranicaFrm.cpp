/*
 * Two modal dialogs for one computed foreign income of PIT/ZG, sharing one class: the plain one
 * edits revenue and costs, and TZagranicaAmortFrm adds a depreciation edit. A flag in the
 * protected constructor decides whether EdAmort exists, and every later step checks EdAmort for
 * null rather than the dialog's type. Przygotuj loads the row and shows the income, and each
 * edit's Exit recomputes it. PostBtnClick commits the edits and stores the row; only then does it
 * fill the public results.
 */
#include "windows/attachments/zagranica/ZagranicaFrm.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "shell/LongLived.h"
#include "shell/PickerDialog.h"
#include "shell/QtText.h"
#include "shell/dialogs/RamkaKwoty.h"
#include "widgets/Krata.h"
#include "widgets/zz_EditCalc.h"
#include "windows/attachments/zagranica/KwotyZG.h"

TZagranicaFrm* ZagranicaFrm = nullptr;
TZagranicaAmortFrm* ZagranicaAmortFrm = nullptr;

namespace {

// Because of the &&, the second registration runs only if the first returns true.
const bool utworzonePrzyStarcie = kalvar::registerLongLived(20, [] { return kalvar::longLived(ZagranicaFrm); }) &&
                                  kalvar::registerLongLived(20, [] { return kalvar::longLived(ZagranicaAmortFrm); });

}  // namespace

TZagranicaFrm::TZagranicaFrm(QWidget* parent) : TZagranicaFrm(parent, false) {}

TZagranicaFrm::TZagranicaFrm(QWidget* parent, bool amortyzacja) : QDialog(parent) {
    setObjectName(amortyzacja ? QStringLiteral("ZagranicaAmortFrm") : QStringLiteral("ZagranicaFrm"));

    auto* krata = new TKrata(this);
    // The rows are the position label, revenue, costs, the optional depreciation and the income:
    // five rows with depreciation, four without.
    krata->SetRows(amortyzacja ? 5 : 4);
    auto* g = new QGridLayout(krata);
    g->setContentsMargins(8, 4, 8, 4);
    g->setVerticalSpacing(8);
    PozLbl = new QLabel(krata);
    PozLbl->setObjectName(QStringLiteral("PozLbl"));
    QFont f = PozLbl->font();
    f.setBold(true);
    PozLbl->setFont(f);
    g->addWidget(PozLbl, 0, 0);

    EdPrzychod = kalvar::PoleKwotyZG(krata, "EdPrzychod");
    EdKoszty = kalvar::PoleKwotyZG(krata, "EdKoszty");
    if (amortyzacja) EdAmort = kalvar::PoleKwotyZG(krata, "EdAmort");
    DochodLbl = new QLabel(krata);
    DochodLbl->setObjectName(QStringLiteral("DochodLbl"));
    DochodLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    int r = 1;
    const auto wiersz = [&](const char* tekst, QWidget* pole) {
        auto* l = new QLabel(QString::fromUtf8(tekst), krata);
        // The income label is not an edit, so it gets no buddy; the other labels let their &
        // mnemonic move the focus to their edit.
        if (pole != DochodLbl) l->setBuddy(pole);
        g->addWidget(l, r, 0);
        g->addWidget(pole, r++, 1);
    };
    wiersz("&Przychód", EdPrzychod);
    wiersz("&Koszty", EdKoszty);
    if (EdAmort) wiersz("Suma odpisów\n&amortyzacyjnych", EdAmort);
    wiersz("Dochód", DochodLbl);
    krata->setMinimumSize(300, amortyzacja ? 160 : 130);

    const kalvar::PrzyciskiKwoty przyciski = kalvar::RamkaKwoty(*this, krata);
    PostBtn = przyciski.zapisz;
    CancelBtn = przyciski.anuluj;

    for (TGSkEditCalc* e : {EdPrzychod, EdKoszty, EdAmort})
        if (e) connect(e, &TGSkEditCalc::Exit, this, [this] { EdPrzychodExit(); });
    connect(PostBtn, &QPushButton::clicked, this, &TZagranicaFrm::PostBtnClick);
}

TZagranicaAmortFrm::TZagranicaAmortFrm(QWidget* parent) : TZagranicaFrm(parent, true) {}

void TZagranicaFrm::Przygotuj(int pitId, int n) {
    pitId_ = pitId;
    nrPola_ = n;
    const QString nr = QString::number(n);
    setWindowTitle(QStringLiteral("PIT/ZG poz.") + nr);
    PozLbl->setText(nr + QLatin1Char('.'));
    const std::optional<recKwotaZG> w = dm().ReadKwota_ZG(pitId, n);
    kalvar::PokazKwoteZG(*EdPrzychod, w ? &w->Przych : nullptr);
    kalvar::PokazKwoteZG(*EdKoszty, w ? &w->Koszty : nullptr);
    if (EdAmort) kalvar::PokazKwoteZG(*EdAmort, w ? &w->Amortyz : nullptr);
    // Kept for the plain dialog, which cannot edit depreciation and so writes the stored value
    // back unchanged.
    amortyzacja_ = w ? w->Amortyz : recKwota{Currency(), true};
    EdPrzychodExit();
    EdPrzychod->setFocus();
}

int TZagranicaFrm::Edit(int pitId, int n) {
    Przygotuj(pitId, n);
    return exec();
}

// The income is revenue less costs plus depreciation, with empty edits read as 0. Revenue 1000,
// costs 300 and depreciation 200 show 900; revenue 1000 and costs 1200 without depreciation show
// -200.
void TZagranicaFrm::EdPrzychodExit() {
    Currency dochod = kalvar::KwotaPolaZG(*EdPrzychod);
    dochod -= kalvar::KwotaPolaZG(*EdKoszty);
    if (EdAmort) dochod += kalvar::KwotaPolaZG(*EdAmort);
    DochodLbl->setText(kalvar::qs(KwotaEkran(dochod)));
}

void TZagranicaFrm::PostBtnClick() {
    for (TGSkEditCalc* e : {EdPrzychod, EdKoszty, EdAmort})
        if (e && !e->Commit()) return;
    const Currency przychod = kalvar::KwotaPolaZG(*EdPrzychod);
    const Currency koszty = kalvar::KwotaPolaZG(*EdKoszty);
    const Currency amortyzacja = EdAmort ? kalvar::KwotaPolaZG(*EdAmort) : Currency();
    const recKwota amort = EdAmort ? kalvar::KwotaWiersza(amortyzacja) : amortyzacja_;
    if (!kalvar::ZapiszWierszeZG(pitId_, {{nrPola_, {kalvar::KwotaWiersza(przychod), kalvar::KwotaWiersza(koszty), amort}}}))
        return;
    // These are set only after the row is stored; FAmortyzacja stays 0 in the plain dialog.
    Przychod = przychod;
    Koszty = koszty;
    FAmortyzacja = amortyzacja;
    done(kalvar::mrOk);
}
