/*
 * Provides the rehabilitation expenses dialog for one person of a set, with 18 amount boxes and
 * the deductible total. The constructor builds two tabs: one with the twelve months of medicines
 * and their "..." buttons, and one with three limited and three unlimited expenses. Przygotuj
 * loads the stored record into F1..F18. Przelicz then fills the deductible labels and suma_, and
 * it runs again each time a box is left. The "..." button of a month opens TLekiFrm for that month
 * and puts the expression's value into the month's box. Zapisz commits the focused box, checks the
 * descriptions and amounts, and writes the record with the total's box.
 */
#include "windows/attachments/pito/OdlRehabFrm.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <limits>

#include "core/komun.h"
#include "core/storage/dm.h"
#include "platform/NumberPattern.h"
#include "platform/Text.h"
#include "shell/PickerDialog.h"
#include "shell/QtText.h"
#include "shell/kit/MonthlyTable.h"
#include "widgets/FocusLeave.h"
#include "widgets/zz_EditCalc.h"
#include "windows/attachments/pito/LekiFrm.h"

// Null until start-up creates the window.
TOdlRehabFrm* OdlRehabFrm = nullptr;

namespace {

using kalvar::qs;

// These descriptions are taken in order by F13..F15.
const char* const kLimitowane[3] = {
    "Opłacenie przewodników osób niewidomych zaliczonych do I lub II grupy inwalidztwa oraz osób z "
    "niepełnosprawnością narządu ruchu zaliczonych do I grupy inwalidztwa",
    "Utrzymanie psa asystującego",
    "Używanie samochodu osobowego osoby niepełnosprawnej na potrzeby związane z koniecznym przejazdem na niezbędne "
    "zabiegi leczniczo-rehabilitacyjne",
};

QString kwota(Currency k) { return qs(kalvar::formatMoney(k.raw())); }

void pogrubiony(QWidget& w) {
    QFont f = w.font();
    f.setBold(true);
    w.setFont(f);
}

QLabel* naglowek(const QString& tekst, QWidget* parent) {
    auto* l = new QLabel(tekst, parent);
    pogrubiony(*l);
    return l;
}

}  // namespace

TOdlRehabFrm::TOdlRehabFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("OdlRehabFrm"));
    setWindowTitle(QStringLiteral("PIT/O - Wydatki na cele rehabilitacyjne i podobne"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Creates amount box F<i> and stores it at F[i], so i must be between 1 and 18. Leaving the
    // box recomputes the labels and the total.
    const auto edit = [this](int i, QWidget* parent) {
        auto* e = new TGSkEditCalc(parent);
        e->setObjectName(QStringLiteral("F%1").arg(i));
        e->SetCheckOptions(coCheckOnExit);
        e->SetDisplayFormat(QStringLiteral("#,##0.00"));
        e->setMinimumWidth(130);
        connect(e, &TGSkEditCalc::Exit, this, [this] { Przelicz(); });
        F[static_cast<std::size_t>(i)] = e;
        return e;
    };
    // Creates the label Odl<i> for a box from 1 to 15. Because it keeps its size while hidden,
    // hiding it does not shift the grid's columns.
    const auto odliczenie = [this](int i, QWidget* parent) {
        auto* l = new QLabel(parent);
        l->setObjectName(QStringLiteral("Odl%1").arg(i));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(130);
        QSizePolicy p = l->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        l->setSizePolicy(p);
        Odl[static_cast<std::size_t>(i)] = l;
        return l;
    };

    auto* gora = new QHBoxLayout;
    PostBtn = new QPushButton(QStringLiteral("&Zapisz"), this);
    PostBtn->setObjectName(QStringLiteral("PostBtn"));
    CancelBtn = new QPushButton(QStringLiteral("&Anuluj"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // With auto-default off, Enter in an amount box does not press "&Zapisz" or "&Anuluj".
    for (QPushButton* b : {PostBtn, CancelBtn}) b->setAutoDefault(false);
    SumaLbl = new QLabel(this);
    SumaLbl->setObjectName(QStringLiteral("SumaLbl"));
    pogrubiony(*SumaLbl);
    gora->addWidget(PostBtn);
    gora->addWidget(CancelBtn);
    gora->addStretch();
    gora->addWidget(new QLabel(QStringLiteral("Razem do odliczenia:"), this));
    gora->addWidget(SumaLbl);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));

    // Medicines, month by month.
    auto* leki = new QWidget;
    leki->setObjectName(QStringLiteral("TabLeki"));
    auto* gl = new QGridLayout(leki);
    gl->addWidget(naglowek(QStringLiteral("Wydatki na zakup leków"), leki), 0, 0, 1, 4);
    gl->addWidget(naglowek(QStringLiteral("Miesiąc"), leki), 1, 0);
    gl->addWidget(naglowek(QStringLiteral("Kwota wydatkowana"), leki), 1, 1);
    gl->addWidget(naglowek(QStringLiteral("Kwota do odliczenia"), leki), 1, 3, Qt::AlignRight);
    // Row m+1 holds month m because rows 0 and 1 are headers. kMonthNames is indexed from 0.
    for (int m = 1; m <= 12; ++m) {
        gl->addWidget(new QLabel(QString::fromUtf8(kalvar::kMonthNames[static_cast<std::size_t>(m - 1)]), leki), m + 1, 0);
        gl->addWidget(edit(m, leki), m + 1, 1);
        auto* b = new QToolButton(leki);
        // The buttons are named Lk01 to Lk12 with zero padding.
        b->setObjectName(QStringLiteral("Lk%1").arg(m, 2, 10, QLatin1Char('0')));
        b->setText(QStringLiteral("..."));
        b->setToolTip(QStringLiteral("Wyrażenie z kwotami wydatków miesiąca"));
        // A click on "..." leaves focus in the box being edited, so LkClick can still find that
        // box through focusWidget and commit it.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, m] { LkClick(m); });
        Lk[static_cast<std::size_t>(m)] = b;
        gl->addWidget(b, m + 1, 2);
        gl->addWidget(odliczenie(m, leki), m + 1, 3);
    }
    gl->setColumnStretch(4, 1);
    // The stretch goes on row 14, below the last month (December is row 13), so the rows stay at
    // the top.
    gl->setRowStretch(14, 1);
    PageControl->addTab(leki, QStringLiteral("&Leki"));

    // The limited and the unlimited expenses.
    auto* inne = new QWidget;
    inne->setObjectName(QStringLiteral("TabInne"));
    auto* gi = new QVBoxLayout(inne);
    auto* limitowane = new QGroupBox(QStringLiteral("Odliczenia limitowane"), inne);
    auto* ll = new QGridLayout(limitowane);
    ll->addWidget(naglowek(QStringLiteral("Kwota wydatkowana"), limitowane), 0, 1);
    ll->addWidget(naglowek(QStringLiteral("Kwota do odliczenia"), limitowane), 0, 2, Qt::AlignRight);
    for (int i = 0; i < 3; ++i) {
        auto* opis = new QLabel(QString::fromUtf8(kLimitowane[i]), limitowane);
        opis->setWordWrap(true);
        ll->addWidget(opis, i + 1, 0);
        // The limited expenses are F13..F15, each with its own deductible label.
        ll->addWidget(edit(13 + i, limitowane), i + 1, 1);
        ll->addWidget(odliczenie(13 + i, limitowane), i + 1, 2);
    }
    ll->setColumnStretch(0, 1);
    auto* nielimitowane = new QGroupBox(QStringLiteral("Odliczenia nielimitowane"), inne);
    auto* ln = new QGridLayout(nielimitowane);
    ln->addWidget(naglowek(QStringLiteral("Rodzaj wydatku"), nielimitowane), 0, 0);
    ln->addWidget(naglowek(QStringLiteral("Kwota"), nielimitowane), 0, 1);
    // The unlimited expenses are F16..F18, with descriptions Ed1..Ed3 of up to 50 characters each.
    // They have no deductible label.
    for (int i = 1; i <= 3; ++i) {
        auto* e = new QLineEdit(nielimitowane);
        e->setObjectName(QStringLiteral("Ed%1").arg(i));
        e->setMaxLength(50);
        Ed[static_cast<std::size_t>(i)] = e;
        ln->addWidget(e, i, 0);
        ln->addWidget(edit(15 + i, nielimitowane), i, 1);
    }
    ln->setColumnStretch(0, 1);
    gi->addWidget(limitowane);
    gi->addWidget(nielimitowane);
    gi->addStretch();
    PageControl->addTab(inne, QStringLiteral("&Inne odliczenia"));

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addWidget(PageControl, 1);
    resize(760, 560);

    connect(PostBtn, &QPushButton::clicked, this, &TOdlRehabFrm::Zapisz);
    kalvar::closesWithoutLeave(*CancelBtn);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(kalvar::mrCancel); });
}

void TOdlRehabFrm::Przygotuj(int pitO, int pole, int zestId, const std::string& rodz) {
    pitO_ = pitO;
    pole_ = pole;
    zestId_ = zestId;
    rodz_ = rodz;
    // If no record is stored, every box starts from a default-constructed recOdlRehab.
    const recOdlRehab r = dm().ReadOdl_Rehab(zestId, rodz).value_or(recOdlRehab{});
    // Month m comes from Ms[m-1].
    for (int m = 1; m <= 12; ++m) F[static_cast<std::size_t>(m)]->SetValue(r.Ms[m - 1]);
    for (int i = 0; i < 3; ++i) {
        F[static_cast<std::size_t>(13 + i)]->SetValue(r.Lim[i]);
        F[static_cast<std::size_t>(16 + i)]->SetValue(r.NieLim[i]);
        Ed[static_cast<std::size_t>(i + 1)]->setText(qs(r.Opis[i]));
    }
    for (std::size_t i = 1; i < F.size(); ++i) F[i]->SetIsEmpty(false);
    PageControl->setCurrentIndex(0);
    // The labels and the total are computed before the dialog is shown, so they match the loaded
    // values.
    Przelicz();
    F[1]->setFocus();
}

int TOdlRehabFrm::Edit(int pitO, int pole, int zestId, const std::string& rodz) {
    Przygotuj(pitO, pole, zestId, rodz);
    return exec() == kalvar::mrOk ? kalvar::mrOk : kalvar::mrCancel;
}

// Works out each deductible amount and the total. For example, January at 250,00 gives 150,00 and
// February at 80,00 gives 0 with a hidden label. A limited expense of 3 000,00 gives 2 280,00 and
// a negative one gives 0. The unlimited amounts are added as typed, negative ones included. With
// 250,00 in January, 3 000,00 in F13 and 500,00 in F16, the total is 2 930,00.
void TOdlRehabFrm::Przelicz() {
    // Summed wide: the total of amounts typed beyond any sensible size is refused at the save,
    // not wrapped round here.
    __int128 suma = 0;
    // A deductible amount, shown only when there is one: a month's medicines of 100,00 zł or
    // less leave no label.
    const auto pokaz = [this, &suma](int i, std::int64_t odliczenie) {
        QLabel* l = Odl[static_cast<std::size_t>(i)];
        l->setText(kwota(Currency::fromRaw(odliczenie)));
        l->setVisible(odliczenie > 0);
        suma += odliczenie;
    };
    for (int m = 1; m <= 12; ++m)
        pokaz(m, std::max<std::int64_t>(0, F[static_cast<std::size_t>(m)]->ValueReal().raw() - kProgLekow.raw()));
    for (int i = 13; i <= 15; ++i)
        pokaz(i, std::clamp<std::int64_t>(F[static_cast<std::size_t>(i)]->ValueReal().raw(), 0, kLimit.raw()));
    for (int i = 16; i <= 18; ++i) suma += F[static_cast<std::size_t>(i)]->ValueReal().raw();
    constexpr __int128 kNajwieksza = std::numeric_limits<std::int64_t>::max();
    // The wide sum is clamped to ±INT64_MAX before it is narrowed, so the cast cannot wrap. The
    // save then rejects such a total.
    suma_ = Currency::fromRaw(static_cast<std::int64_t>(std::clamp<__int128>(suma, -kNajwieksza, kNajwieksza)));
    // A trailing space keeps the bold total off the window's edge.
    SumaLbl->setText(kwota(suma_) + QLatin1Char(' '));
}

// If a box's commit fails, the expression dialog does not open and the box keeps what was typed.
void TOdlRehabFrm::LkClick(int miesiac) {
    // What was typed in the box being edited counts before the month's expression replaces one.
    if (auto* e = qobject_cast<TGSkEditCalc*>(QApplication::focusWidget()); e && e->window() == this && !e->Commit())
        return;
    // Nothing changes if the window does not exist or the expression dialog was cancelled.
    if (!LekiFrm || LekiFrm->Edit(pitO_, zestId_, rodz_, miesiac) != kalvar::mrOk) return;
    // mrOk comes only from a save whose expression was valid, so this is its real value and not
    // the -1 marker.
    F[static_cast<std::size_t>(miesiac)]->SetValue(LekiFrm->GetWynik());
    Przelicz();
}

void TOdlRehabFrm::Zapisz() {
    // A typed but uncommitted amount is committed first. If it is refused, the save stops.
    if (auto* e = qobject_cast<TGSkEditCalc*>(QApplication::focusWidget()); e && e->window() == this && !e->Commit())
        return;
    // Recomputing here makes suma_, which is checked below, reflect the boxes exactly as they
    // stand now.
    Przelicz();
    recOdlRehab r;
    for (int m = 1; m <= 12; ++m) r.Ms[m - 1] = F[static_cast<std::size_t>(m)]->ValueReal();
    for (int i = 0; i < 3; ++i) {
        r.Lim[i] = F[static_cast<std::size_t>(13 + i)]->ValueReal();
        r.NieLim[i] = F[static_cast<std::size_t>(16 + i)]->ValueReal();
        r.Opis[i] = kalvar::ss(Ed[static_cast<std::size_t>(i + 1)]->text());
        // A description that cannot be written in Windows-1250 stops the save. The second tab is
        // opened and focus moves to that description.
        if (!kalvar::fitsWin1250(r.Opis[i])) {
            MsgBlad("Opis zawiera znaki, których nie można zapisać w bazie danych.");
            PageControl->setCurrentIndex(1);
            Ed[static_cast<std::size_t>(i + 1)]->setFocus();
            return;
        }
    }
    try {
        // Every box and then the total must pass SprawdzKwoteWpisu before the write. Anything
        // thrown by these checks or by the write is shown, and the dialog stays open.
        for (int i = 1; i <= 18; ++i) SprawdzKwoteWpisu(F[static_cast<std::size_t>(i)]->ValueReal());
        SprawdzKwoteWpisu(suma_);
        dm().WriteOdl_Rehab(pitO_, pole_, zestId_, rodz_, r);
    } catch (const std::exception& e) {
        MsgBlad(e);
        return;
    }
    // mrOk is reached only after the record was written.
    done(kalvar::mrOk);
}
