/*
 * Dialog for the default address. Pokaz fills six controls in a group box from the Def... globals,
 * and Zapisz writes them back, the text fields in upper case. The voivodeship combo lists
 * Wojewodztwa and then "<Brak>", whose index must equal kBrak for Pokaz and Zapisz to agree.
 * Zapisz stores nothing if any text field fails kalvar::fitsWin1250.
 */
#include "shell/options/DomyslneFrm.h"

#include <QComboBox>
#include <QVBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/Globals.h"
#include "core/dictionaries/Slowniki.h"
#include "core/komun.h"
#include "platform/Text.h"
#include "shell/QtText.h"

TDomyslneFrm* DomyslneFrm = nullptr;

namespace {

// A line whose letters become upper case as they are typed.
QLineEdit* poleWielkimi(QWidget* parent, const char* name, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    // Reacts only to user edits (textEdited), not to setText. It restores the cursor, which
    // setText would otherwise move to the end. Returning early when the text is already upper case
    // avoids a needless setText.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const QString u = t.toUpper();
        if (u == t) return;
        const int pos = e->cursorPosition();
        e->setText(u);
        e->setCursorPosition(pos);
    });
    return e;
}

// Upper-cases again on reading, so text put in by Pokaz's setText, which raises no textEdited, is
// still stored in upper case.
std::string wielkimi(const QLineEdit* e) { return kalvar::ss(e->text().toUpper()); }

}  // namespace

TDomyslneFrm::TDomyslneFrm(QWidget* parent) : TOknoOpcji(QStringLiteral("Parametry domyślne"), parent) {
    setObjectName(QStringLiteral("DomyslneFrm"));
    auto* adres = new QGroupBox(QStringLiteral("Adres zamieszkania"), this);
    auto* form = new QFormLayout(adres);
    // The widths of the set's address columns.
    EdKraj = poleWielkimi(adres, "EdKraj", 80);
    EdWojew = new QComboBox(adres);
    EdWojew->setObjectName(QStringLiteral("EdWojew"));
    for (const std::string& w : Wojewodztwa) EdWojew->addItem(kalvar::qs(w));
    // Appended after the list, so its index is the number of voivodeships; kBrak takes that count
    // as 16.
    EdWojew->addItem(QStringLiteral("<Brak>"));
    EdPowiat = poleWielkimi(adres, "EdPowiat", 36);
    EdGmina = poleWielkimi(adres, "EdGmina", 36);
    EdMiasto = poleWielkimi(adres, "EdMiasto", 56);
    EdKodPoczt = poleWielkimi(adres, "EdKodPoczt", 8);
    const auto wiersz = [&](const QString& etykieta, QWidget* pole) {
        auto* l = new QLabel(etykieta, adres);
        l->setBuddy(pole);
        form->addRow(l, pole);
    };
    wiersz(QStringLiteral("&Kraj"), EdKraj);
    wiersz(QStringLiteral("&Województwo"), EdWojew);
    wiersz(QStringLiteral("&Powiat"), EdPowiat);
    wiersz(QStringLiteral("&Gmina"), EdGmina);
    wiersz(QStringLiteral("&Miejscowość"), EdMiasto);
    wiersz(QStringLiteral("K&od pocztowy"), EdKodPoczt);
    EdKraj->setMinimumWidth(260);
    Tresc->addWidget(adres);
}

int TDomyslneFrm::Pokaz() {
    EdKraj->setText(kalvar::qs(DefKraj));
    // Starts at "<Brak>", then selects whichever of the first kBrak items has text equal to
    // DefWojew; an empty or unknown DefWojew stays at "<Brak>".
    EdWojew->setCurrentIndex(kBrak);
    for (int i = 0; i < kBrak; ++i)
        if (kalvar::ss(EdWojew->itemText(i)) == DefWojew) EdWojew->setCurrentIndex(i);
    EdPowiat->setText(kalvar::qs(DefPowiat));
    EdGmina->setText(kalvar::qs(DefGmina));
    EdMiasto->setText(kalvar::qs(DefMiasto));
    EdKodPoczt->setText(kalvar::qs(DefKodPoczt));
    return PokazModalnie();
}

bool TDomyslneFrm::Zapisz() {
    // The address goes into the returns' columns: a character they cannot hold is refused here.
    for (QLineEdit* e : {EdKraj, EdPowiat, EdGmina, EdMiasto, EdKodPoczt}) {
        // Every field is checked before any is stored, so a refusal leaves all the Def... values
        // unchanged and puts the focus on the first failing field.
        if (!kalvar::fitsWin1250(wielkimi(e))) {
            MsgBlad("Pole zawiera znaki, których nie można zapisać w zeznaniu: " + wielkimi(e));
            e->setFocus();
            return false;
        }
    }
    DefKraj = wielkimi(EdKraj);
    // Index kBrak, or -1 when nothing is selected, stores an empty voivodeship.
    DefWojew = EdWojew->currentIndex() == kBrak || EdWojew->currentIndex() < 0 ? std::string()
                                                                               : kalvar::ss(EdWojew->currentText());
    DefPowiat = wielkimi(EdPowiat);
    DefGmina = wielkimi(EdGmina);
    DefMiasto = wielkimi(EdMiasto);
    DefKodPoczt = wielkimi(EdKodPoczt);
    return true;
}
