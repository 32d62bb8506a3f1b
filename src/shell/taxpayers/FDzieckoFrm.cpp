/*
 * Dialog for adding or editing one child entry of a taxpayer: first name, surname, PESEL and date
 * of birth. Dodaj starts a blank entry for a taxpayer id with a surname filled in, and Edit loads
 * an existing entry. Both then go through Pokaz, which focuses the first name and shows the dialog
 * modally. Zapisz checks the typed data, upper-cases the names and stores the entry through
 * TaxpayerStore, and dziecko_ carries the entry between these calls. DataZPesel fills the date of
 * birth from the PESEL when the button is pressed.
 */
#include "shell/taxpayers/FDzieckoFrm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "core/checks/NumeryPol.h"
#include "core/komun.h"
#include "platform/Text.h"
#include "shell/PickerDialog.h"
#include "shell/QtText.h"
#include "shell/Uzupelnianie.h"
#include "shell/taxpayers/Pola.h"
#include "widgets/DateEdit.h"

// Null until an instance is assigned to it.
TDzieckoFrm* DzieckoFrm = nullptr;

using kalvar::qs;
using kalvar::ss;

TDzieckoFrm::TDzieckoFrm(QWidget* parent) : TOknoOpcji(QStringLiteral("Dziecko"), parent) {
    setObjectName(QStringLiteral("DzieckoFrm"));
    auto* grid = new QGridLayout;
    EdImie = kalvar::PoleTekstu(this, "EdImie", 30, true);
    EdNazwisko = kalvar::PoleTekstu(this, "EdNazwisko", 81, true);
    EdNazwisko->setMinimumWidth(280);
    EdPesel = new QLineEdit(this);
    EdPesel->setObjectName(QStringLiteral("EdPesel"));
    // The pattern also accepts empty and partial input of up to 11 digits, so the real PESEL check
    // happens only in DataZPesel and Zapisz.
    EdPesel->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,11}")), EdPesel));
    EdPesel->setMaximumWidth(140);
    EdDataUr = new TDateEdit(this);
    EdDataUr->setObjectName(QStringLiteral("EdDataUr"));
    EdDataUr->setMaximumWidth(110);
    ZPeselBtn = new QToolButton(this);
    ZPeselBtn->setObjectName(QStringLiteral("ZPeselBtn"));
    ZPeselBtn->setText(QStringLiteral("»"));
    ZPeselBtn->setToolTip(QStringLiteral("Wprowadź datę urodzenia\nna podstawie PESEL"));
    // Without focus the button is skipped by Tab, so the tab order set below runs straight from
    // PESEL to the date.
    ZPeselBtn->setFocusPolicy(Qt::NoFocus);
    kalvar::Wiersz(*grid, 0, 0, QStringLiteral("&Imię"), EdImie, 2);
    kalvar::Wiersz(*grid, 1, 0, QStringLiteral("&Nazwisko"), EdNazwisko, 2);
    kalvar::Wiersz(*grid, 2, 0, QStringLiteral("&PESEL"), EdPesel);
    auto* data = new QWidget(this);
    auto* dataL = new QHBoxLayout(data);
    dataL->setContentsMargins(0, 0, 0, 0);
    // The date edit and the button are moved into one container so that they share the single grid
    // cell of the date row.
    EdDataUr->setParent(data);
    ZPeselBtn->setParent(data);
    dataL->addWidget(EdDataUr);
    dataL->addWidget(ZPeselBtn);
    dataL->addStretch(1);
    kalvar::Wiersz(*grid, 3, 0, QStringLiteral("&Data urodzenia"), data);
    // The row's widget is the container, so the label in column 0 of row 3 is pointed at the date
    // edit itself and its mnemonic focuses the date.
    static_cast<QLabel*>(grid->itemAtPosition(3, 0)->widget())->setBuddy(EdDataUr);
    Tresc->addLayout(grid);
    setTabOrder(EdImie, EdNazwisko);
    setTabOrder(EdNazwisko, EdPesel);
    setTabOrder(EdPesel, EdDataUr);

    connect(ZPeselBtn, &QToolButton::clicked, this, &TDzieckoFrm::DataZPesel);
    kalvar::Uzupelniaj(*EdImie, kalvar::SlownikImion());
}

int TDzieckoFrm::Dodaj(int podatId, const std::string& nazwisko) {
    // A fresh record has Wpis_Id 0, which makes Zapisz add a new entry instead of changing one.
    dziecko_ = recDzieckoWpis{};
    dziecko_.Podat_Id = podatId;
    EdImie->clear();
    EdNazwisko->setText(qs(kalvar::trim(nazwisko)));
    EdPesel->clear();
    EdDataUr->SetDate({});
    return Pokaz();
}

int TDzieckoFrm::Edit(const recDzieckoWpis& d) {
    // The whole record is kept, so Wpis_Id and any fields not shown in the dialog reach Zapisz
    // unchanged.
    dziecko_ = d;
    EdImie->setText(qs(kalvar::trim(d.Imie)));
    EdNazwisko->setText(qs(kalvar::trim(d.Nazwisko)));
    EdPesel->setText(qs(kalvar::trim(d.Pesel)));
    EdDataUr->SetDate(d.DataUr);
    return Pokaz();
}

int TDzieckoFrm::Pokaz() {
    EdImie->setFocus();
    return PokazModalnie();
}

void TDzieckoFrm::DataZPesel() {
    const std::string pesel = kalvar::trim(ss(EdPesel->text()));
    if (pesel.empty()) {
        MsgUwaga("Nie podano numeru PESEL");
        return;
    }
    if (!SprawdzPESEL(pesel)) {
        MsgUwaga("Błędny numer PESEL");
        return;
    }
    // "99999999999" passes the check but codes no date: the date typed stays.
    const kalvar::Date d = DataUrZPesel(pesel);
    if (!d.isZero()) EdDataUr->SetDate(d);
}

bool TDzieckoFrm::Zapisz() {
    const std::string imie = kalvar::upperPl(kalvar::trim(ss(EdImie->text())));
    const std::string nazwisko = kalvar::upperPl(kalvar::trim(ss(EdNazwisko->text())));
    // The PESEL is stored as typed, and only the emptiness test trims it.
    const std::string pesel = ss(EdPesel->text());
    const bool bezPeselu = kalvar::trim(pesel).empty();
    // Saving is refused only when all four fields are blank, so any one filled field passes this
    // check.
    if (imie.empty() && nazwisko.empty() && bezPeselu && EdDataUr->IsBlank()) {
        MsgUwaga("Nie podano danych dziecka.");
        return false;
    }
    if (!bezPeselu && !SprawdzPESEL(pesel)) {
        MsgUwaga("Nieprawidłowy PESEL");
        EdPesel->setFocus();
        return false;
    }
    if (!EdDataUr->IsValid()) {
        MsgBlad("Niepoprawna data");
        EdDataUr->setFocus();
        return false;
    }
    // Only a PESEL that codes a date ("99999999999" codes none) is compared with the date.
    const kalvar::Date data = EdDataUr->Date();
    const kalvar::Date zPeselu = bezPeselu ? kalvar::Date() : DataUrZPesel(pesel);
    // Both dates must be non-zero to be compared. For example, an empty date with a valid PESEL
    // passes, and so does a typed date with no PESEL.
    if (!data.isZero() && !zPeselu.isZero() && data != zPeselu) {
        MsgUwaga("Niezgodność data urodzenia - PESEL");
        EdDataUr->setFocus();
        return false;
    }
    if (!kalvar::MoznaZapisac({{EdImie, "Imię"}, {EdNazwisko, "Nazwisko"}})) return false;
    recDzieckoWpis d = dziecko_;
    d.Imie = imie;
    d.Nazwisko = nazwisko;
    d.Pesel = pesel;
    d.DataUr = data;
    try {
        TaxpayerStore store;
        // The id returned for a new entry is written back, and through dziecko_ a second Zapisz
        // then changes this entry instead of adding it again.
        if (d.Wpis_Id == 0)
            d.Wpis_Id = store.DodajDziecko(d);
        else
            store.ZmienDziecko(d);
    } catch (const std::exception& e) {
        // The dialog stays open with what was typed.
        MsgBlad(e);
        return false;
    }
    // dziecko_ is updated only after the store succeeded, so a failed save leaves the entry as it
    // was loaded.
    dziecko_ = d;
    return true;
}
