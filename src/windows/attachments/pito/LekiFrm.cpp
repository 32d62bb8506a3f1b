/*
 * Provides a dialog for one month's medicines expense, entered as an arithmetic expression.
 * Przygotuj loads the stored expression for a set, person and month, and Edit then shows the
 * dialog modally. "Pokaż wynik" only evaluates the expression, while Zapisz checks it, writes it
 * straight to the database and closes with mrOk. After that the caller reads the value through
 * GetWynik. The helper wartosc is the single place that evaluates text and applies the amount
 * limit, for the preview, for the save check and for GetWynik alike.
 */
#include "windows/attachments/pito/LekiFrm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <optional>

#include "core/komun.h"
#include "core/storage/dm.h"
#include "platform/Expression.h"
#include "platform/NumberPattern.h"
#include "platform/Text.h"
#include "shell/PickerDialog.h"
#include "shell/QtText.h"

// Stays null until start-up creates the one window, so callers must check it before use.
TLekiFrm* LekiFrm = nullptr;

namespace {

// The value of an expression that an amount box can take.
std::optional<Currency> wartosc(const QString& tekst) {
    // A text that does not parse gives no value, and so does one whose magnitude exceeds
    // kMaxKwotaWpisu in either sign. For example, "145,56-12,54-7,99" yields 125,03.
    const auto v = kalvar::evaluateExpression(kalvar::ss(tekst));
    if (!v || *v > kMaxKwotaWpisu.raw() || *v < -kMaxKwotaWpisu.raw()) return std::nullopt;
    return Currency::fromRaw(*v);
}

}  // namespace

TLekiFrm::TLekiFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LekiFrm"));
    setWindowTitle(QStringLiteral("Wydatki na zakup leków"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* etykieta = new QLabel(QStringLiteral("&Wyrażenie"), this);
    EdWyraz = new QLineEdit(this);
    EdWyraz->setObjectName(QStringLiteral("EdWyraz"));
    // The expression is limited to 255 characters.
    EdWyraz->setMaxLength(255);
    EdWyraz->setMinimumWidth(420);
    etykieta->setBuddy(EdWyraz);
    HelpBtn = new QToolButton(this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    HelpBtn->setText(QStringLiteral("?"));
    WynikLbl = new QLabel(this);
    WynikLbl->setObjectName(QStringLiteral("WynikLbl"));
    WynikLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    PostBtn = new QPushButton(QStringLiteral("&Zapisz"), this);
    PostBtn->setObjectName(QStringLiteral("PostBtn"));
    WynikBtn = new QPushButton(QStringLiteral("Pokaż wynik"), this);
    WynikBtn->setObjectName(QStringLiteral("WynikBtn"));
    CancelBtn = new QPushButton(QStringLiteral("&Anuluj"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // Enter in the expression saves it.
    PostBtn->setDefault(true);
    // Only "&Zapisz" reacts to Enter, so Enter never just previews the result or cancels.
    WynikBtn->setAutoDefault(false);
    CancelBtn->setAutoDefault(false);

    auto* pole = new QHBoxLayout;
    pole->addWidget(EdWyraz, 1);
    pole->addWidget(HelpBtn);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(PostBtn);
    przyciski->addWidget(WynikBtn);
    przyciski->addWidget(CancelBtn);
    przyciski->addStretch();
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(etykieta);
    uklad->addLayout(pole);
    uklad->addWidget(WynikLbl);
    uklad->addLayout(przyciski);

    connect(PostBtn, &QPushButton::clicked, this, &TLekiFrm::Zapisz);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(kalvar::mrCancel); });
    connect(WynikBtn, &QPushButton::clicked, this, [this] {
        const auto v = wartosc(EdWyraz->text());
        WynikLbl->setText(v ? kalvar::qs(kalvar::formatMoney(v->raw())) : QStringLiteral("???"));
    });
    connect(HelpBtn, &QToolButton::clicked, this,
            [] { MsgInformacja("Należy wprowadzić wyrażenie do wyliczenia, np: 145,56-12,54-7,99"); });
}

void TLekiFrm::Przygotuj(int pitO, int zestId, const std::string& rodz, int miesiac) {
    pitO_ = pitO;
    zestId_ = zestId;
    rodz_ = rodz;
    miesiac_ = miesiac;
    // A month with no stored expression opens with an empty edit box.
    EdWyraz->setText(kalvar::qs(dm().ReadLeki(zestId, rodz, miesiac).value_or(std::string())));
    // The previous month's preview is cleared so it cannot be mistaken for the current one.
    WynikLbl->clear();
    EdWyraz->setFocus();
}

int TLekiFrm::Edit(int pitO, int zestId, const std::string& rodz, int miesiac) {
    Przygotuj(pitO, zestId, rodz, miesiac);
    // Any result other than mrOk, such as closing the window, is reported as mrCancel.
    return exec() == kalvar::mrOk ? kalvar::mrOk : kalvar::mrCancel;
}

// Currency(-1) marks an invalid expression. After Edit has returned mrOk the expression has passed
// Zapisz's check, so it holds a real value.
Currency TLekiFrm::GetWynik() const { return wartosc(EdWyraz->text()).value_or(Currency(-1)); }

void TLekiFrm::Zapisz() {
    const std::string wyraz = kalvar::ss(EdWyraz->text());
    // A blank or whitespace-only entry gets its own message before the validity check.
    if (kalvar::trim(wyraz).empty()) {
        MsgUwaga("Należy podać wyrażenie.");
        EdWyraz->setFocus();
        return;
    }
    if (!wartosc(EdWyraz->text())) {
        MsgUwaga("Wprowadzone wyrażenie nie jest poprawne.");
        EdWyraz->setFocus();
        return;
    }
    // Stored at once, as typed; the dialog stays open with it when the database refuses (or the
    // PIT/O was changed elsewhere since its window read it).
    try {
        // The untrimmed text is stored as it was typed. pitO_ and the other keys come from the
        // last Przygotuj.
        dm().WriteLeki(pitO_, zestId_, rodz_, miesiac_, wyraz);
    } catch (const std::exception& e) {
        MsgBlad(e);
        return;
    }
    // mrOk is reached only after a successful write.
    done(kalvar::mrOk);
}
