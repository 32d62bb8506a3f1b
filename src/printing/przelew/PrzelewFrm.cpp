/*
 * Builds and runs the payment order dialog. Pokaz fills the edits from a return set (Wypelnij) and
 * then shows the dialog. Printing commits the amount, checks the entries (Sprawdz), asks for the
 * print settings, builds a TPrzelew from the edits (UtworzPrzelew), and prints one job per copy in
 * the chosen layout on the device that Urzadzenie gives. The field under the amount holds either
 * the amount in words for a deposit or the payer's account for a transfer, and switching the
 * operation refills and relabels it.
 */
#include "printing/przelew/PrzelewFrm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <vector>

#include "core/StrFun.h"
#include "core/checks/NumeryPol.h"
#include "core/komun.h"
#include "core/storage/dm.h"
#include "platform/Text.h"
#include "printing/przelew/UstawWydruk.h"
#include "widgets/TypedText.h"
#include "widgets/zz_EditCalc.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
// Used for the emptiness checks, so a text of blanks alone counts as empty.
std::string Przyciety(const QString& s) { return kalvar::trim(s.toStdString()); }

// An edit with its caption above it; the label's mnemonic moves the focus to the edit.
QWidget* Podpisany(QWidget* rodzic, const QString& podpis, QWidget* pole, QLabel** etykieta = nullptr) {
    // The wrapper has no margins, so it lines up with plain widgets in the grid. When `etykieta`
    // is given, it receives the label so that the caption can be set later.
    auto* pudlo = new QWidget(rodzic);
    auto* uklad = new QVBoxLayout(pudlo);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(2);
    auto* lbl = new QLabel(podpis, pudlo);
    lbl->setBuddy(pole);
    uklad->addWidget(lbl);
    uklad->addWidget(pole);
    if (etykieta) *etykieta = lbl;
    return pudlo;
}

QLineEdit* Edycja(QWidget* rodzic, const char* nazwa, int limit) {
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    kalvar::typedText(*e, limit, true);
    return e;
}

}  // namespace

TPrzelewFrm::TPrzelewFrm(QWidget* parent, TUstawWydruk* ustawWydruk) : QDialog(parent), ustawWydruk_(ustawWydruk) {
    setObjectName(QStringLiteral("PrzelewFrm"));
    setWindowTitle(QStringLiteral("Przelew/Wpłata"));
    setModal(true);
    // Every copy defaults to the printer of the print settings, and the copy number is ignored
    // here. The member can be reassigned to send each copy to another device.
    Urzadzenie = [this](int) -> QPagedPaintDevice& { return Ustawienia().Drukarka(); };

    edNazwaAUS_ = Edycja(this, "EdNazwaAUS", 54);
    edNazwaBUS_ = Edycja(this, "EdNazwaBUS", 54);
    edKontoUS_ = Edycja(this, "EdKontoUS", 34);
    mikroBtn_ = new QToolButton(this);
    mikroBtn_->setObjectName(QStringLiteral("MikroBtn"));
    mikroBtn_->setAutoRaise(true);
    mikroBtn_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    mikroBtn_->setToolTip(QStringLiteral("Generuj numer indywidualnego\nmikrorachunku podatkowego"));
    // NoFocus keeps the button out of the tab order, so keyboard movement goes straight from the
    // account to the operation.
    mikroBtn_->setFocusPolicy(Qt::NoFocus);

    edOperacja_ = new QGroupBox(QStringLiteral("Rodzaj operacji"), this);
    edOperacja_->setObjectName(QStringLiteral("EdOperacja"));
    wplataBtn_ = new QRadioButton(QStringLiteral("Wpłata"), edOperacja_);
    przelewBtn_ = new QRadioButton(QStringLiteral("Przelew"), edOperacja_);
    operacja_ = new QButtonGroup(this);
    operacja_->addButton(wplataBtn_, 0);
    operacja_->addButton(przelewBtn_, 1);
    auto* operacjaUklad = new QHBoxLayout(edOperacja_);
    operacjaUklad->addWidget(wplataBtn_);
    operacjaUklad->addWidget(przelewBtn_);

    edKwota_ = new TGSkEditCalc(this);
    edKwota_->setObjectName(QStringLiteral("EdKwota"));
    edKwota_->SetLowLimit(Currency(0));
    edKwota_->SetHighLimit(Currency(999999999));
    kalvar::typedText(*edKwota_, 12, false);

    edKontoNad_ = Edycja(this, "EdKontoNad", 27);
    edNadawca1_ = Edycja(this, "EdNadawca1", 54);
    edNadawca2_ = Edycja(this, "EdNadawca2", 54);
    edNIP_ = Edycja(this, "EdNIP", 14);
    edTyp_ = new QComboBox(this);
    edTyp_->setObjectName(QStringLiteral("EdTyp"));
    edTyp_->addItems({QStringLiteral("N - NIP"), QStringLiteral("P - PESEL")});
    // No type is chosen until Wypelnij sets one from the identifier.
    edTyp_->setCurrentIndex(-1);
    edOkres_ = Edycja(this, "EdOkres", 7);
    edSymbol_ = new QComboBox(this);
    edSymbol_->setObjectName(QStringLiteral("EdSymbol"));
    edSymbol_->setEditable(true);
    // The symbol can be typed freely, NoInsert keeps typed texts out of the list, and index -1
    // leaves the box empty until Wypelnij picks a symbol.
    edSymbol_->setInsertPolicy(QComboBox::NoInsert);
    edSymbol_->setMaxVisibleItems(9);
    for (const char* s : {"PIT-28", "PIT-36", "PIT-36L", "PIT-37", "PIT-38", "PIT-39", "PIT-28S", "PIT-36S",
                          "PIT-36LS", "DSF-1"})
        edSymbol_->addItem(QString::fromLatin1(s));
    edSymbol_->setCurrentIndex(-1);
    kalvar::typedText(*edSymbol_, 6, true);
    edIdentyf_ = Edycja(this, "EdIdentyf", 21);

    rodzWydBox_ = new QGroupBox(QStringLiteral("Opcje wydruku"), this);
    rodzWydBox_->setObjectName(QStringLiteral("RodzWydBox"));
    calyBtn_ = new QRadioButton(QStringLiteral("Wydruk całego przelewu"), rodzWydBox_);
    f120Btn_ = new QRadioButton(QStringLiteral("Wydruk przelewu na formularzu PODATKI (format A4) Typ: F-120 "),
                                rodzWydBox_);
    // The whole form on plain paper is the default layout.
    calyBtn_->setChecked(true);
    auto* rodzUklad = new QVBoxLayout(rodzWydBox_);
    rodzUklad->addWidget(calyBtn_);
    rodzUklad->addWidget(f120Btn_);

    printBtn_ = new QPushButton(QStringLiteral("&Drukuj"), this);
    printBtn_->setObjectName(QStringLiteral("PrintBtn"));
    printBtn_->setDefault(true);
    cancelBtn_ = new QPushButton(QStringLiteral("&Anuluj"), this);
    cancelBtn_->setObjectName(QStringLiteral("CancelBtn"));

    auto* konto = new QWidget(this);
    auto* kontoUklad = new QHBoxLayout(konto);
    kontoUklad->setContentsMargins(0, 0, 0, 0);
    kontoUklad->addWidget(edKontoUS_, 1);
    kontoUklad->addWidget(mikroBtn_);

    auto* siatka = new QGridLayout;
    siatka->setVerticalSpacing(6);
    siatka->addWidget(Podpisany(this, QStringLiteral("&Nazwa i adres organu podatkowego"), edNazwaAUS_), 0, 0, 1, 3);
    siatka->addWidget(Podpisany(this, QStringLiteral("Na&zwa i adres organu podatkowego cd."), edNazwaBUS_), 1, 0, 1, 3);
    auto* kontoPodpis = Podpisany(this, QStringLiteral("N&r rachunku bankowego organu podatkowego"), konto);
    // The label's buddy is moved from the wrapper onto the account edit itself, so the mnemonic
    // gives focus to the edit.
    kontoPodpis->findChild<QLabel*>()->setBuddy(edKontoUS_);
    siatka->addWidget(kontoPodpis, 2, 0, 1, 3);
    siatka->addWidget(edOperacja_, 3, 0, 1, 2, Qt::AlignBottom);
    siatka->addWidget(Podpisany(this, QStringLiteral("&Kwota wpłaty/przelewu"), edKwota_), 3, 2);
    // The payer field's caption is left empty here; UstawEtykiete sets it once all the widgets
    // exist.
    siatka->addWidget(Podpisany(this, QString(), edKontoNad_, &edKontoNadLbl_), 4, 0, 1, 3);
    siatka->addWidget(Podpisany(this, QStringLiteral("Nazwa i adres zobowiązanego"), edNadawca1_), 5, 0, 1, 3);
    siatka->addWidget(Podpisany(this, QStringLiteral("Nazwa i adres zobowiązanego cd."), edNadawca2_), 6, 0, 1, 3);
    siatka->addWidget(Podpisany(this, QStringLiteral("NIP/PESEL zobowiązanego"), edNIP_), 7, 0);
    siatka->addWidget(Podpisany(this, QStringLiteral("Typ &identyfikatora"), edTyp_), 7, 1);
    siatka->addWidget(Podpisany(this, QStringLiteral("&Okres"), edOkres_), 7, 2);
    siatka->addWidget(Podpisany(this, QStringLiteral("&Symbol formularza lub płatności"), edSymbol_), 8, 0);
    siatka->addWidget(Podpisany(this, QStringLiteral("Identyfikacja zobowiązania"), edIdentyf_), 8, 1, 1, 2);
    siatka->addWidget(rodzWydBox_, 9, 0, 1, 3);
    siatka->setColumnStretch(0, 3);
    siatka->setColumnStretch(1, 2);
    siatka->setColumnStretch(2, 2);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(printBtn_);
    przyciski->addWidget(cancelBtn_);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(siatka);
    uklad->addSpacing(6);
    uklad->addLayout(przyciski);
    // A dialog's border: the size the controls need, not resizable.
    siatka->setColumnMinimumWidth(0, 250);
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    connect(printBtn_, &QPushButton::clicked, this, &TPrzelewFrm::PrintBtnClick);
    connect(cancelBtn_, &QPushButton::clicked, this, &QDialog::reject);
    connect(mikroBtn_, &QToolButton::clicked, this, &TPrzelewFrm::MikroBtnClick);
    // The group fires for both the button that is switched on and the one switched off, so
    // reacting only to the switched-on button runs EdOperacjaClick once per change.
    connect(operacja_, &QButtonGroup::idToggled, this, [this](int, bool wlaczony) {
        if (wlaczony) EdOperacjaClick();
    });
    // Leaving the amount edit refreshes the words only in deposit mode, so a payer account already
    // in the field is not overwritten.
    connect(edKwota_, &TGSkEditCalc::Exit, this, &TPrzelewFrm::EdKwotaExit);
    // No operation is checked yet, so Wplata() is false and the transfer caption is shown until
    // Wypelnij chooses the deposit.
    UstawEtykiete();
}

// Uses the settings passed in first, then the global UstawWydruk. Only when neither exists does it
// create a settings dialog owned by this one, once, and reuse it afterwards.
TUstawWydruk& TPrzelewFrm::Ustawienia() {
    if (ustawWydruk_) return *ustawWydruk_;
    if (UstawWydruk) return *UstawWydruk;
    if (!wlasneUstawienia_) wlasneUstawienia_ = new TUstawWydruk(this);
    return *wlasneUstawienia_;
}

void TPrzelewFrm::Ustaw(QLineEdit* edit, const std::string& text) { edit->setText(Q(text)); }

int TPrzelewFrm::Pokaz(int zestId) {
    // A set that cannot be found shows an error and returns Rejected without opening the dialog.
    if (!Wypelnij(zestId)) return QDialog::Rejected;
    return exec();
}

bool TPrzelewFrm::Wypelnij(int zestId) {
    const auto zestaw = dm().Zestaw_Info(zestId);
    if (!zestaw) {
        MsgBlad("Nie ma zestawu o numerze " + std::to_string(zestId) + ".");
        return false;
    }
    const kalvar::db::Row& z = *zestaw;
    const std::string imie = z.getString("IMIE_POD"), nazwisko = z.getString("NAZWISKO_POD");
    const std::string identyfikator = kalvar::trim(z.getString("NIP_PES_POD"));
    const std::string glowny = kalvar::trim(z.getString("GLOWNY"));
    const std::string nazwa = SklejSpacjaPrzelew(nazwisko, imie);

    setWindowTitle(Q("Przelew/Wpłata -  " + nazwa));
    // Choosing the deposit fires the toggle handler before the new amount is set, or not at all
    // when the deposit was already chosen.
    UstawOperacje(true);
    Ustaw(edNazwaAUS_, "Urząd Skarbowy");
    Ustaw(edNazwaBUS_, "Centrum Rozliczeniowe");
    // The tax office account comes from the identifier and is kept as digits only.
    Ustaw(edKontoUS_, TylkoCyfry(dm().GetMikroRachPod(identyfikator)));
    // DO_ZAPLATY is taken as a raw Currency value, without conversion.
    edKwota_->SetValue(Currency::fromRaw(z.getNumeric("DO_ZAPLATY")));
    // The words are refreshed here because the handler fired by UstawOperacje ran with the old
    // amount, or did not run at all.
    UstawSlownie();
    Ustaw(edNadawca1_, nazwa);
    std::string adres = z.getString("MIASTO_POD") + ", " + z.getString("ULICA_POD") + " " + z.getString("POSESJA_POD");
    const std::string lokal = kalvar::trim(z.getString("LOKAL_POD"));
    // The flat number is added after a slash only when present, as in "city, street
    // building/flat".
    if (!lokal.empty()) adres += "/" + lokal;
    Ustaw(edNadawca2_, adres);
    // The payer's account is kept aside and goes into the field only when the transfer is chosen.
    kontoPod_ = dm().GetKontoPod(identyfikator);
    Ustaw(edNIP_, identyfikator);
    // Index 0 is chosen for a NIP and 1 for a PESEL; an identifier that is neither leaves no type
    // chosen.
    edTyp_->setCurrentIndex(JestNIP(identyfikator) ? 0 : JestPESEL(identyfikator) ? 1 : -1);
    // The period is the tax year's; DSF-1 is paid for the year after.
    const int rok = z.getInt("ROK") + (glowny == "DSF-1" ? 1 : 0);
    Ustaw(edOkres_, kalvar::midChars(std::to_string(rok), 2, 2) + "R");
    // The main form's symbol is chosen only when it matches a list item exactly, case included.
    // Otherwise the edit text is cleared so that no symbol from an earlier set remains.
    edSymbol_->setCurrentIndex(edSymbol_->findText(Q(glowny), Qt::MatchFixedString | Qt::MatchCaseSensitive));
    if (edSymbol_->currentIndex() < 0) edSymbol_->setEditText(QString());
    // The obligation identification is never taken from the set, so it is cleared for each set.
    edIdentyf_->clear();
    return true;
}

// When neither button is checked, the order counts as a transfer.
bool TPrzelewFrm::Wplata() const { return wplataBtn_->isChecked(); }

void TPrzelewFrm::UstawOperacje(bool wplata) {
    (wplata ? wplataBtn_ : przelewBtn_)->setChecked(true);
    UstawEtykiete();
}

bool TPrzelewFrm::WydrukCaly() const { return calyBtn_->isChecked(); }

void TPrzelewFrm::UstawEtykiete() {
    edKontoNadLbl_->setText(Wplata() ? QStringLiteral("K&wota słownie")
                                     : QStringLiteral("Numer rachunku banko&wego zobowiązanego"));
}

// The words are built from the amount as the edit currently holds it.
void TPrzelewFrm::UstawSlownie() { Ustaw(edKontoNad_, KwotaSlownie(edKwota_->Value())); }

void TPrzelewFrm::EdOperacjaClick() {
    UstawEtykiete();
    // Switching to the transfer puts back the payer's account read by Wypelnij, replacing any
    // words or any account typed meanwhile.
    if (Wplata())
        UstawSlownie();
    else
        Ustaw(edKontoNad_, kontoPod_);
}

void TPrzelewFrm::EdKwotaExit() {
    if (Wplata()) UstawSlownie();
}

void TPrzelewFrm::MikroBtnClick() {
    // An empty identifier leaves the account as it is.
    const std::string id = Przyciety(edNIP_->text());
    // The identifier as the order carries it: typed blanks and dashes do not count.
    if (!id.empty()) Ustaw(edKontoUS_, MikroRachunek(BezKresek(BezSpacji(id))));
}

// Conditions are checked in order; each one that fails shows its message and moves the focus to
// its control. Every condition except the NIP checksum stops the check. An invalid NIP only warns
// and checking goes on, so the focus ends on the first later control that stops it. The checksum
// is checked only when the NIP type is chosen.
bool TPrzelewFrm::Sprawdz() {
    struct Warunek {
        bool blad;
        const char* komunikat;
        QWidget* pole;
        bool przerywa;
    };
    const bool przelew = !Wplata();
    const bool kontoNadPuste = Przyciety(edKontoNad_->text()).empty();
    // A NIP is checked as the order carries it, without the blanks and dashes it is often
    // typed with.
    const std::string nip = BezKresek(BezSpacji(Przyciety(edNIP_->text())));
    const std::vector<Warunek> warunki = {
        {Przyciety(edNazwaAUS_->text()).empty(), "Nazwa i adres organu podatkowego muszą być podane.", edNazwaAUS_, true},
        {Przyciety(edKontoUS_->text()).empty(), "Numer rachunku bankowego organu podatkowego\rmusi być podany.",
         edKontoUS_, true},
        {edKwota_->Value().raw() <= 0, "Kwota wpłaty/przelewu musi być podana.", edKwota_, true},
        {kontoNadPuste && przelew, "Numer rachunku bankowego zobowiązanego musi być podany.", edKontoNad_, true},
        {kontoNadPuste && !przelew, "Kwota słownie musi być podana.", edKontoNad_, true},
        {Przyciety(edNadawca1_->text()).empty(), "Nazwa i adres zobowiązanego muszą być podane.", edNadawca1_, true},
        {nip.empty(), "NIP zobowiązanego musi być podany.", edNIP_, true},
        {edTyp_->currentIndex() == 0 && !SprawdzNIP(nip), "NIP zobowiązanego jest nieprawidłowy.", edNIP_, false},
        {Przyciety(edOkres_->text()).empty(), "Okres musi być podany.", edOkres_, true},
        {Przyciety(edSymbol_->currentText()).empty(), "Symbol formularza lub płatności musi być podany.", edSymbol_,
         true},
    };
    for (const Warunek& w : warunki) {
        if (!w.blad) continue;
        MsgUwaga(w.komunikat);
        w.pole->setFocus(Qt::OtherFocusReason);
        if (w.przerywa) return false;
    }
    return true;
}

// Texts are copied as typed, without trimming. Only the office account loses its blanks, and the
// identifier loses blanks and dashes. TypId is the first character of the chosen item, so it is
// empty when no type is chosen.
TPrzelew TPrzelewFrm::UtworzPrzelew() const {
    TPrzelew p;
    p.Odbiorca1 = S(edNazwaAUS_->text());
    p.Odbiorca2 = S(edNazwaBUS_->text());
    p.RachunekOdb = BezSpacji(S(edKontoUS_->text()));
    p.Wplata = Wplata();
    p.SetKwota(edKwota_->Value());
    p.SlownieLubRachunek = S(edKontoNad_->text());
    p.Nadawca1 = S(edNadawca1_->text());
    p.Nadawca2 = S(edNadawca2_->text());
    p.SetIdentyfikator(S(edNIP_->text()));
    p.TypId = S(edTyp_->currentText().left(1));
    p.Okres = S(edOkres_->text());
    p.Symbol = S(edSymbol_->currentText());
    p.IdentZobowiazania = S(edIdentyf_->text());
    return p;
}

void TPrzelewFrm::PrintBtnClick() {
    // "&Drukuj" pressed from the keyboard leaves no control: the amount typed last counts.
    if (edKwota_->hasFocus() && !edKwota_->Commit()) return;
    if (!Sprawdz()) return;
    TUstawWydruk& ustawienia = Ustawienia();
    // Cancelling the print settings prints nothing and keeps the dialog open with its entries.
    if (ustawienia.Pokaz() != QDialog::Accepted) return;
    // The order is built once and then printed for each copy.
    const TPrzelew przelew = UtworzPrzelew();
    try {
        // Each copy is a separate job on the device that Urzadzenie returns for that copy's
        // number.
        for (int kopia = 1; kopia <= ustawienia.Kopie(); ++kopia) {
            QPagedPaintDevice& urzadzenie = Urzadzenie(kopia);
            if (WydrukCaly()) {
                if (!przelew.DrukujCaly(urzadzenie)) return;  // told why; the entries stay
            } else {
                przelew.DrukujNaFormularzu(urzadzenie);
            }
        }
    } catch (const std::exception& e) {
        // An error in any copy stops the remaining copies, while copies already printed stay
        // printed and the dialog stays open.
        MsgBlad(e);
        return;
    }
    // The dialog is accepted only after every copy has printed.
    accept();
}
