/*
 * Builds and runs the "Nowy podatnik" dialog, with bold surname and first-name edits in a form.
 * Edit clears both edits and zeroes NowyId before the modal show. Zapisz normalises the two texts,
 * rejects an empty one, and stores a new taxpayer whose id it puts into NowyId.
 */
#include "shell/taxpayers/FNowyPodatFrm.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <exception>

#include "core/komun.h"
#include "core/storage/TaxpayerStore.h"
#include "platform/Text.h"
#include "shell/PickerDialog.h"
#include "shell/QtText.h"
#include "shell/taxpayers/Pola.h"

TNowyPodatFrm* NowyPodatFrm = nullptr;

TNowyPodatFrm::TNowyPodatFrm(QWidget* parent) : TOknoOpcji(QStringLiteral("Nowy podatnik"), parent) {
    setObjectName(QStringLiteral("NowyPodatFrm"));
    auto* form = new QFormLayout;
    EdNazwisko = kalvar::PoleTekstu(this, "EdNazwisko", 81, true);
    EdImie = kalvar::PoleTekstu(this, "EdImie", 30, true);
    for (QLineEdit* e : {EdNazwisko, EdImie}) {
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
        e->setMinimumWidth(300);
    }
    kalvar::Wiersz(*form, QStringLiteral("&Nazwisko"), EdNazwisko);
    kalvar::Wiersz(*form, QStringLiteral("&Imię"), EdImie);
    Tresc->addLayout(form);
}

int TNowyPodatFrm::Edit() {
    // NowyId is zeroed first, so a cancelled or failed entry leaves no id from an earlier one;
    // TPodatnicyFrm::Dodaj reads it only after mrOk.
    NowyId = 0;
    EdNazwisko->clear();
    EdImie->clear();
    EdNazwisko->setFocus();
    return PokazModalnie();
}

bool TNowyPodatFrm::Zapisz() {
    // The text is trimmed and upper-cased before the checks, so a name of blanks only counts as
    // missing here, and "kowalski " reaches the store as "KOWALSKI".
    const std::string nazwisko = kalvar::upperPl(kalvar::trim(kalvar::ss(EdNazwisko->text())));
    const std::string imie = kalvar::upperPl(kalvar::trim(kalvar::ss(EdImie->text())));
    if (nazwisko.empty()) {
        MsgUwaga("Nazwisko podatnika nie podane");
        EdNazwisko->setFocus();
        return false;
    }
    if (imie.empty()) {
        MsgUwaga("Imię podatnika nie podane");
        EdImie->setFocus();
        return false;
    }
    if (!kalvar::MoznaZapisac({{EdNazwisko, "Nazwisko"}, {EdImie, "Imię"}})) return false;
    try {
        // When the store throws, NowyId keeps its 0, the error is shown, and the false keeps the
        // dialog open.
        NowyId = TaxpayerStore().Dodaj(nazwisko, imie);
    } catch (const std::exception& e) {
        MsgBlad(e);
        return false;
    }
    return true;
}
