/*
 * Builds and runs the dialog for a taxpayer and spouse, on four tabbed pages: taxpayer, spouse,
 * children and notes. Most edits are registered in pola_ with the recPodatnik member they show and
 * a label. Edit reads the taxpayer into podat_, opens the dictionaries, and fills the edits, notes
 * and children list before the modal show. Zapisz checks the entries, copies each registered edit
 * into a copy of podat_, and writes that copy. Children are written at once through DzieckoFrm,
 * and the list is read again after each action. Account edits are checked and marked when the
 * focus leaves them.
 */
#include "shell/taxpayers/FPodatnikFrm.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <exception>

#include "core/Globals.h"
#include "core/StrFun.h"
#include "core/checks/NumeryPol.h"
#include "core/dictionaries/dicModule.h"
#include "core/komun.h"
#include "core/storage/dm.h"
#include "shell/Edytor.h"
#include "shell/NotesText.h"
#include "shell/PickerDialog.h"
#include "shell/QtText.h"
#include "shell/Uzupelnianie.h"
#include "shell/Wybory.h"
#include "shell/taxpayers/FDzieckoFrm.h"
#include "shell/taxpayers/Pola.h"
#include "widgets/ComboEdit.h"
#include "widgets/DateEdit.h"
#include "widgets/FocusLeave.h"
#include "widgets/MaskedEdit.h"
#include "widgets/TypedText.h"

TPodatnikFrm* PodatnikFrm = nullptr;

using kalvar::mrCancel;
using kalvar::mrOk;
using kalvar::qs;
using kalvar::ss;
using P = recPodatnik;

const QString TPodatnikFrm::kZlyRachunek = QStringLiteral("Nieprawidłowy numer rachunku bankowego");

namespace {

// Looks the member pointer up in the store's column list and returns that column's szerokosc; a
// member not in the list gives 0, which then goes to the edit as its width.
int szerokosc(std::string recPodatnik::*kolumna) {
    for (const KolumnaPodatnika& k : TaxpayerStore::Kolumny())
        if (k.pole == kolumna) return k.szerokosc;
    return 0;
}

// An identifier: digits only, at most the 11 of a PESEL.
QLineEdit* poleIdentyfikatora(QWidget* parent, const char* nazwa) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(nazwa));
    // The pattern also accepts the empty text and any shorter run of digits, so clearing the
    // identifier is allowed here; Sprawdz decides which kind of number it is.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,11}")), e));
    e->setMaximumWidth(140);
    return e;
}

TDateEdit* poleDaty(QWidget* parent, const char* nazwa) {
    auto* e = new TDateEdit(parent);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setMaximumWidth(110);
    return e;
}

QToolButton* przyciskZ(QWidget* parent, const char* nazwa, const QString& podpowiedz) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setText(QStringLiteral("»"));
    b->setToolTip(podpowiedz);
    // Tab order passes over the » buttons, which act only on a click.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The account mark: red with the hint for a number that fails its check, black without one.
void oznacz(QLineEdit* e, bool dobry) {
    QPalette p = e->palette();
    // A good mark restores the style's standard text colour, so it also undoes an earlier red.
    p.setColor(QPalette::Text, dobry ? e->style()->standardPalette().color(QPalette::Text) : QColor(Qt::red));
    e->setPalette(p);
    e->setToolTip(dobry ? QString() : TPodatnikFrm::kZlyRachunek);
}

// The micro-account as stored: the edit's letters and digits without the blanks of its groups.
std::string mikrorachunek(const QLineEdit* e) { return BezSpacji(ss(e->text())); }

}  // namespace

// The children's model gets four columns from recDzieckoWpis, with the birth date formatted by
// DataStr and aligned right. The pages are built before any connect, because each connect uses
// edit pointers that the page builders set.
TPodatnikFrm::TPodatnikFrm(QWidget* parent)
    : TOknoOpcji(QStringLiteral("Dane podatnika i małżonka"), parent),
      dzieci_({{QStringLiteral("PESEL"), [](const recDzieckoWpis& d) { return qs(d.Pesel); }},
               {QStringLiteral("Imię"), [](const recDzieckoWpis& d) { return qs(d.Imie); }},
               {QStringLiteral("Nazwisko"), [](const recDzieckoWpis& d) { return qs(d.Nazwisko); }},
               {QStringLiteral("Data urodzenia"), [](const recDzieckoWpis& d) { return qs(DataStr(d.DataUr)); },
                Qt::AlignRight | Qt::AlignVCenter}}) {
    setObjectName(QStringLiteral("PodatnikFrm"));
    Strony = new QTabWidget(this);
    Strony->setObjectName(QStringLiteral("Strony"));
    Strony->addTab(StronaPodatnika(), QStringLiteral("&Podatnik"));
    Strony->addTab(StronaMalzonka(), QStringLiteral("&Małżonek"));
    Strony->addTab(StronaDzieci(), QStringLiteral("&Dzieci"));
    Strony->addTab(StronaNotatek(), QStringLiteral("&Notatki"));
    Tresc->addWidget(Strony);

    // Each » button fills its own person's date: the spouse's reads EdmIdPod and writes EdMDataUr.
    connect(ZPeselBtn, &QToolButton::clicked, this, [this] { DataZPesel(EdIdPod, EdDataUr); });
    connect(MZPeselBtn, &QToolButton::clicked, this, [this] { DataZPesel(EdmIdPod, EdMDataUr); });
    connect(NazwBtn, &QToolButton::clicked, this, [this] { EdMNazwisko->setText(EdNazwisko->text()); });
    connect(UstawBtn, &QPushButton::clicked, this, &TPodatnikFrm::UstawAdresMalzonka);
    connect(WstawDomBtn, &QPushButton::clicked, this, &TPodatnikFrm::WstawDomyslne);
    connect(MikroBtn, &QToolButton::clicked, this, &TPodatnikFrm::Mikrorachunek);
    // The picker is passed as the address of its global pointer and read only at click time, so a
    // picker created after this dialog is still found; while that pointer is null the click does
    // nothing. The picked WybranaNazwa replaces the text only on mrOk.
    const auto wybor = [this](TComboEdit* e, auto* picker) {
        connect(e, &TComboEdit::ButtonClick, this, [e, picker] {
            if (*picker && (*picker)->Wybierz(e->text()) == mrOk) e->setText((*picker)->WybranaNazwa);
        });
    };
    wybor(EdUrzad, &WyborUrzad);
    wybor(EdKraj, &WyborKraj);
    // Both country edits share the same country picker.
    wybor(EdMKraj, &WyborKraj);
    // The three account edits send their events to eventFilter, which checks a number when the
    // focus leaves its edit.
    for (QLineEdit* e : {EdKonto, EdMKonto, EdMikroRach}) e->installEventFilter(this);
    connect(InsertBtn, &QToolButton::clicked, this, &TPodatnikFrm::DodajDziecko);
    connect(EditBtn, &QToolButton::clicked, this, &TPodatnikFrm::PoprawDziecko);
    connect(DeleteBtn, &QToolButton::clicked, this, &TPodatnikFrm::UsunDziecko);
    connect(EditPan, &QPushButton::clicked, this, &TPodatnikFrm::EdytujNotatki);

    // Names and addresses complete from the dictionaries, which Edit opens afresh; the post
    // office has none.
    const std::pair<std::array<QLineEdit*, 2>, kalvar::Slownik> uzupelnianie[] = {
        {{EdImie, EdMImie}, kalvar::SlownikImion()},         {{EdKraj, EdMKraj}, kalvar::SlownikKrajow()},
        {{EdWojew, EdMWojew}, kalvar::SlownikWojewodztw()},  {{EdPowiat, EdMPowiat}, kalvar::SlownikPowiatow()},
        {{EdGmina, EdMGmina}, kalvar::SlownikGmin()},        {{EdUlica, EdMUlica}, kalvar::SlownikUlic()},
        {{EdMiasto, EdMMiasto}, kalvar::SlownikMiast()},
    };
    // Each dictionary serves both the taxpayer's and the spouse's edit for the same field.
    for (const auto& [edity, slownik] : uzupelnianie)
        for (QLineEdit* e : edity) kalvar::Uzupelniaj(*e, slownik);
}

// ---------------------------------------------------------------------------------------------
// Pages

QLineEdit* TPodatnikFrm::Tekst(QWidget* parent, const char* nazwa, std::string recPodatnik::*kolumna,
                               const char* etykieta, bool wielkie) {
    // Registering in pola_ is what makes PokazDane fill the edit, Sprawdz pass it to MoznaZapisac
    // and Zapisz copy it back. An edit made another way must be pushed into pola_ by hand, as the
    // identifier edits are.
    QLineEdit* e = kalvar::PoleTekstu(parent, nazwa, szerokosc(kolumna), wielkie);
    pola_.push_back({e, kolumna, etykieta});
    return e;
}

TComboEdit* TPodatnikFrm::Wybor(QWidget* parent, const char* nazwa, std::string recPodatnik::*kolumna,
                                const char* etykieta) {
    // Like Tekst, but with a button-equipped combo edit; it is registered in pola_ the same way,
    // and typedText gets the column width and false.
    auto* e = new TComboEdit(parent);
    e->setObjectName(QString::fromLatin1(nazwa));
    kalvar::typedText(*e, szerokosc(kolumna), false);
    pola_.push_back({e, kolumna, etykieta});
    return e;
}

// p must hold exactly ten edits, in the order country, voivodeship, county, commune, street, house
// number, flat number, town, postcode, post office; they are read by index.
QGroupBox* TPodatnikFrm::Adres(QWidget* parent, const std::vector<QLineEdit*>& p, QWidget* przycisk) {
    auto* g = new QGroupBox(QStringLiteral("Adres zamieszkania"), parent);
    auto* grid = new QGridLayout(g);
    // The edits were created with the page as parent and move into the group box that lays them
    // out.
    for (QLineEdit* e : p) e->setParent(g);
    kalvar::Wiersz(*grid, 0, 0, QStringLiteral("Kraj"), p[0]);
    kalvar::Wiersz(*grid, 0, 2, QStringLiteral("Województwo"), p[1]);
    kalvar::Wiersz(*grid, 1, 0, QStringLiteral("Powiat"), p[2]);
    kalvar::Wiersz(*grid, 1, 2, QStringLiteral("Gmina"), p[3]);
    kalvar::Wiersz(*grid, 2, 0, QStringLiteral("Ulica"), p[4], 3);
    kalvar::Wiersz(*grid, 3, 0, QStringLiteral("Nr domu"), p[5]);
    kalvar::Wiersz(*grid, 3, 2, QStringLiteral("Nr lokalu"), p[6]);
    kalvar::Wiersz(*grid, 4, 0, QStringLiteral("Miejscowość"), p[7]);
    kalvar::Wiersz(*grid, 4, 2, QStringLiteral("Kod pocztowy"), p[8]);
    kalvar::Wiersz(*grid, 5, 0, QStringLiteral("Poczta"), p[9]);
    // The optional button goes to the bottom right, beside the post office, and spans the two
    // right-hand columns.
    if (przycisk) {
        przycisk->setParent(g);
        grid->addWidget(przycisk, 5, 2, 1, 2, Qt::AlignRight);
    }
    p[5]->setMaximumWidth(90);
    p[6]->setMaximumWidth(90);
    p[8]->setMaximumWidth(90);
    grid->setColumnMinimumWidth(1, 220);
    grid->setColumnMinimumWidth(3, 220);
    return g;
}

QWidget* TPodatnikFrm::StronaPodatnika() {
    auto* s = new QWidget;
    auto* v = new QVBoxLayout(s);
    auto* osoba = new QGridLayout;
    EdNazwisko = Tekst(s, "EdNazwisko", &P::Nazwisko_Pod, "Nazwisko", true);
    EdImie = Tekst(s, "EdImie", &P::Imie_Pod, "Imię", true);
    EdDataUr = poleDaty(s, "EdDataUr");
    ZPeselBtn = przyciskZ(s, "ZPeselBtn", QStringLiteral("Wprowadź datę urodzenia\nna podstawie PESEL podatnika"));
    EdIdPod = poleIdentyfikatora(s, "EdIdPod");
    // The identifier edit comes from poleIdentyfikatora, not Tekst, so it is registered here by
    // hand; the order of pola_ is also the order in which Sprawdz runs MoznaZapisac.
    pola_.push_back({EdIdPod, &P::Nip_Pes_Pod, "Identyfikator podatkowy"});
    kalvar::Wiersz(*osoba, 0, 0, QStringLiteral("Nazwisko"), EdNazwisko, 4);
    kalvar::Wiersz(*osoba, 1, 0, QStringLiteral("Imię"), EdImie);
    kalvar::Wiersz(*osoba, 1, 2, QStringLiteral("Data urodzenia"), EdDataUr);
    osoba->addWidget(ZPeselBtn, 1, 4);
    kalvar::Wiersz(*osoba, 2, 0, QStringLiteral("Identyfikator podatkowy"), EdIdPod);
    osoba->setColumnStretch(1, 1);
    v->addLayout(osoba);

    auto* kraj = Wybor(s, "EdKraj", &P::Kraj_Pod, "Kraj");
    EdKraj = kraj;
    EdWojew = Tekst(s, "EdWojew", &P::Wojew_Pod, "Województwo", true);
    EdPowiat = Tekst(s, "EdPowiat", &P::Powiat_Pod, "Powiat", true);
    EdGmina = Tekst(s, "EdGmina", &P::Gmina_Pod, "Gmina", true);
    EdUlica = Tekst(s, "EdUlica", &P::Ulica_Pod, "Ulica", true);
    EdPosesja = Tekst(s, "EdPosesja", &P::Posesja_Pod, "Nr domu", true);
    EdLokal = Tekst(s, "EdLokal", &P::Lokal_Pod, "Nr lokalu", true);
    EdMiasto = Tekst(s, "EdMiasto", &P::Miasto_Pod, "Miejscowość", true);
    EdKodPoczt = Tekst(s, "EdKodPoczt", &P::Kod_Poczt_Pod, "Kod pocztowy", false);
    EdPoczta = Tekst(s, "EdPoczta", &P::Poczta_Pod, "Poczta", true);
    WstawDomBtn = new QPushButton(QStringLiteral("Wstaw"));
    WstawDomBtn->setObjectName(QStringLiteral("WstawDomBtn"));
    WstawDomBtn->setToolTip(QStringLiteral("Wstaw domyślne wartości\ndla adresu"));
    // The list follows the order that Adres reads by index.
    v->addWidget(Adres(s, {EdKraj, EdWojew, EdPowiat, EdGmina, EdUlica, EdPosesja, EdLokal, EdMiasto, EdKodPoczt, EdPoczta},
                       WstawDomBtn));

    auto* urzad = new QGroupBox(QStringLiteral("Urząd skarbowy "), s);
    auto* urzadL = new QHBoxLayout(urzad);
    EdUrzad = Wybor(urzad, "EdUrzad", &P::Urzad, "Urząd skarbowy");
    urzadL->addWidget(EdUrzad);
    v->addWidget(urzad);

    auto* rachunki = new QHBoxLayout;
    auto* konto = new QGroupBox(QStringLiteral("Numer rachunku bankowego "), s);
    auto* kontoL = new QHBoxLayout(konto);
    EdKonto = Tekst(konto, "EdKonto", &P::Konto_Pod, "Numer rachunku bankowego", false);
    kontoL->addWidget(EdKonto);
    rachunki->addWidget(konto, 1);
    auto* mikro = new QGroupBox(QStringLiteral("Numer mikrorachunku podatkowego"), s);
    auto* mikroL = new QHBoxLayout(mikro);
    // The micro-account is not in pola_: PokazDane and Zapisz handle it separately, because the
    // edit shows the number in groups while the stored value has no blanks.
    EdMikroRach = new QLineEdit(mikro);
    EdMikroRach->setObjectName(QStringLiteral("EdMikroRach"));
    // Two letters in upper case and 26 digits in the groups of a Polish account number.
    EdMikroRach->setInputMask(QStringLiteral(">AA! 00 0000 0000 0000 0000 0000 0000;_"));
    kalvar::caretToFirstBlankOnClick(*EdMikroRach);
    EdMikroRach->setToolTip(QStringLiteral("PL + numer rachunku"));
    EdMikroRach->setMinimumWidth(290);
    MikroBtn = new QToolButton(mikro);
    MikroBtn->setObjectName(QStringLiteral("MikroBtn"));
    MikroBtn->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    MikroBtn->setToolTip(QStringLiteral("Generuj numer indywidualnego \nmikrorachunku podatkowego"));
    MikroBtn->setFocusPolicy(Qt::NoFocus);
    mikroL->addWidget(EdMikroRach);
    mikroL->addWidget(MikroBtn);
    rachunki->addWidget(mikro);
    v->addLayout(rachunki);
    v->addStretch(1);
    return s;
}

QWidget* TPodatnikFrm::StronaMalzonka() {
    auto* s = new QWidget;
    auto* v = new QVBoxLayout(s);
    auto* osoba = new QGridLayout;
    NazwBtn = przyciskZ(s, "NazwBtn", QStringLiteral("Wprowadź nazwisko małżonka takie samo\njak nazwisko podatnika"));
    EdMNazwisko = Tekst(s, "EdMNazwisko", &P::Nazwisko_Mal, "Nazwisko małżonka", true);
    EdMImie = Tekst(s, "EdMImie", &P::Imie_Mal, "Imię małżonka", true);
    EdMDataUr = poleDaty(s, "EdMDataUr");
    MZPeselBtn = przyciskZ(s, "MZPeselBtn", QStringLiteral("Wprowadź datę urodzenia\nna podstawie PESEL małżonka"));
    EdmIdPod = poleIdentyfikatora(s, "EdmIdPod");
    pola_.push_back({EdmIdPod, &P::Nip_Pes_Mal, "Identyfikator podatkowy małżonka"});
    kalvar::Wiersz(*osoba, 0, 0, QStringLiteral("Nazwisko"), EdMNazwisko, 3);
    osoba->addWidget(NazwBtn, 0, 4);
    kalvar::Wiersz(*osoba, 1, 0, QStringLiteral("Imię"), EdMImie);
    kalvar::Wiersz(*osoba, 1, 2, QStringLiteral("Data urodzenia"), EdMDataUr);
    osoba->addWidget(MZPeselBtn, 1, 4);
    kalvar::Wiersz(*osoba, 2, 0, QStringLiteral("Identyfikator podatkowy"), EdmIdPod);
    osoba->setColumnStretch(1, 1);
    v->addLayout(osoba);

    EdMKraj = Wybor(s, "EdMKraj", &P::Kraj_Mal, "Kraj małżonka");
    EdMWojew = Tekst(s, "EdMWojew", &P::Wojew_Mal, "Województwo małżonka", true);
    EdMPowiat = Tekst(s, "EdMPowiat", &P::Powiat_Mal, "Powiat małżonka", true);
    EdMGmina = Tekst(s, "EdMGmina", &P::Gmina_Mal, "Gmina małżonka", true);
    EdMUlica = Tekst(s, "EdMUlica", &P::Ulica_Mal, "Ulica małżonka", true);
    EdMPosesja = Tekst(s, "EdMPosesja", &P::Posesja_Mal, "Nr domu małżonka", true);
    EdMLokal = Tekst(s, "EdMLokal", &P::Lokal_Mal, "Nr lokalu małżonka", true);
    EdMMiasto = Tekst(s, "EdMMiasto", &P::Miasto_Mal, "Miejscowość małżonka", true);
    EdMKodPoczt = Tekst(s, "EdMKodPoczt", &P::Kod_Poczt_Mal, "Kod pocztowy małżonka", false);
    EdMPoczta = Tekst(s, "EdMPoczta", &P::Poczta_Mal, "Poczta małżonka", true);
    UstawBtn = new QPushButton(QStringLiteral("&Ustaw adres małżonka taki sam jak podatnika"));
    UstawBtn->setObjectName(QStringLiteral("UstawBtn"));
    v->addWidget(Adres(s, {EdMKraj, EdMWojew, EdMPowiat, EdMGmina, EdMUlica, EdMPosesja, EdMLokal, EdMMiasto, EdMKodPoczt,
                           EdMPoczta},
                       UstawBtn));

    auto* konto = new QGroupBox(QStringLiteral("Numer rachunku bankowego"), s);
    auto* kontoL = new QHBoxLayout(konto);
    EdMKonto = Tekst(konto, "EdMKonto", &P::Konto_Mal, "Numer rachunku bankowego małżonka", false);
    kontoL->addWidget(EdMKonto);
    v->addWidget(konto);
    v->addStretch(1);
    return s;
}

// The buttons start enabled; OtworzDzieci, through UstawPrzyciski, disables Popraw and Usuń while
// the list is empty.
QWidget* TPodatnikFrm::StronaDzieci() {
    auto* s = new QWidget;
    auto* v = new QVBoxLayout(s);
    auto* top = new QHBoxLayout;
    using kalvar::PrzyciskListy;
    InsertBtn = PrzyciskListy(s, "InsertBtn", QStringLiteral("Dodaj"), QStringLiteral("Dopisanie\nnowego dziecka"),
                              QStyle::SP_FileIcon);
    EditBtn = PrzyciskListy(s, "EditBtn", QStringLiteral("Popraw"), QStringLiteral("Poprawa danych\ndziecka"),
                            QStyle::SP_FileDialogDetailedView);
    DeleteBtn = PrzyciskListy(s, "DeleteBtn", QStringLiteral("Usuń"), QStringLiteral("Usunięcie dziecka\nz wykazu"),
                              QStyle::SP_TrashIcon);
    for (QToolButton* b : {InsertBtn, EditBtn, DeleteBtn}) top->addWidget(b);
    top->addStretch(1);
    v->addLayout(top);
    DzieciGrid = new QTableView(s);
    DzieciGrid->setObjectName(QStringLiteral("DzieciGrid"));
    DzieciGrid->setModel(&dzieci_);
    kalvar::SiatkaWierszy(*DzieciGrid);
    // Only the first three columns get widths; the birth date keeps the view's default.
    DzieciGrid->setColumnWidth(0, 110);
    DzieciGrid->setColumnWidth(1, 170);
    DzieciGrid->setColumnWidth(2, 230);
    v->addWidget(DzieciGrid, 1);
    return s;
}

QWidget* TPodatnikFrm::StronaNotatek() {
    auto* s = new QWidget;
    auto* v = new QVBoxLayout(s);
    EditPan = new QPushButton(QStringLiteral("Edycja"), s);
    EditPan->setObjectName(QStringLiteral("EditPan"));
    EditPan->setToolTip(QStringLiteral("Edycja notatek podatnika"));
    v->addWidget(EditPan);
    Editor = new QTextEdit(s);
    Editor->setObjectName(QStringLiteral("Editor"));
    // The notes are read-only here: they change only in EdytujNotatki's editor window, after which
    // PokazNotatki reads them again.
    Editor->setReadOnly(true);
    Editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Editor->setLineWrapMode(QTextEdit::NoWrap);
    v->addWidget(Editor, 1);
    return s;
}

// ---------------------------------------------------------------------------------------------
// Entry

int TPodatnikFrm::Edit(int podatId) {
    // A taxpayer who is no longer there, or a read that throws, returns mrCancel before anything
    // in the window changes, so podat_ and the edits keep the previous entry.
    recPodatnik p;
    try {
        if (!TaxpayerStore().Czytaj(podatId, p)) {
            MsgUwaga("Podatnika nie ma już w wykazie.");
            return mrCancel;
        }
    } catch (const std::exception& e) {
        MsgBlad(e);
        return mrCancel;
    }
    // podat_ is replaced only after a successful read; every later step and the final Zapisz start
    // from it.
    podat_ = p;
    try {
        // If the dictionaries fail to open, only completion is missing; the window is still shown.
        dic().OpenImiona();
        dic().OpenAdres();
    } catch (const std::exception& e) {
        // Without the lists only the completion is missing.
        MsgBlad(e);
    }
    PokazDane();
    PokazNotatki();
    // With 0, the first child becomes current unless some child's Wpis_Id is 0.
    OtworzDzieci(0);
    // The page shown last stays in front; its first edit takes the focus.
    QWidget* strona = Strony->currentWidget();
    // Only the first two pages move the focus; on the children or notes page it is left as it is.
    if (strona == Strony->widget(0))
        EdNazwisko->setFocus();
    else if (strona == Strony->widget(1))
        EdMNazwisko->setFocus();
    return PokazModalnie();
}

void TPodatnikFrm::PokazDane() {
    for (const Pole& p : pola_) {
        p.edit->clear();
        p.edit->setText(qs(podat_.*p.kolumna));
    }
    // The stored letters and digits pass through the input mask, which lays them out in its
    // groups.
    EdMikroRach->setText(qs(podat_.MikroRach_Pod));
    EdDataUr->SetDate(podat_.DataUr_Pod);
    EdMDataUr->SetDate(podat_.DataUr_Mal);
    // All three marks are reset, so a red from the previous taxpayer does not carry over; the
    // numbers are checked again only when an edit is left.
    for (QLineEdit* e : {EdKonto, EdMKonto, EdMikroRach}) oznacz(e, true);
}

void TPodatnikFrm::PokazNotatki() {
    try {
        kalvar::showNotes(*Editor, dm().ReadPod_Notatki(podat_.Podat_Id));
    } catch (const std::exception& e) {
        // The editor is cleared on error, so another taxpayer's notes are never left showing.
        Editor->clear();
        MsgBlad(e);
    }
}

// ---------------------------------------------------------------------------------------------
// Saving

bool TPodatnikFrm::Sprawdz() {
    const std::string id = ss(EdIdPod->text());
    // An identifier that JestNIP and JestPESEL both reject, including an empty one, passes here;
    // only a recognised kind whose check fails stops the save.
    if ((JestNIP(id) && !SprawdzNIP(id)) || (JestPESEL(id) && !SprawdzPESEL(id))) {
        MsgUwaga("Nieprawidłowy identyfikator podatkowy podatnika");
        kalvar::PokazPole(EdIdPod);
        return false;
    }
    // A surname or first name of blanks counts as given.
    if (EdNazwisko->text().isEmpty()) {
        MsgUwaga("Nazwisko podatnika musi być podane.");
        kalvar::PokazPole(EdNazwisko);
        return false;
    }
    if (EdImie->text().isEmpty()) {
        MsgUwaga("Imię podatnika musi być podane.");
        kalvar::PokazPole(EdImie);
        return false;
    }
    // A date typed half-way is not written as no date. The window has two: the message says
    // which one, and its page comes to the front.
    const std::pair<TDateEdit*, const char*> daty[] = {{EdDataUr, "Data urodzenia podatnika"},
                                                       {EdMDataUr, "Data urodzenia małżonka"}};
    // The checks run in a fixed order: identifier, surname, first name, the two dates, then each
    // field of pola_. The first failure shows its message and ends Sprawdz.
    for (const auto& [d, nazwa] : daty) {
        if (!d->IsValid()) {
            MsgBlad(std::string(nazwa) + ": niepoprawna data");
            kalvar::PokazPole(d);
            return false;
        }
    }
    for (const Pole& p : pola_)
        if (!kalvar::MoznaZapisac(*p.edit, p.etykieta)) return false;
    return true;
}

bool TPodatnikFrm::Zapisz() {
    if (!Sprawdz()) return false;
    // The copy starts from podat_, so members without an edit, such as Podat_Id, keep the values
    // that were read.
    recPodatnik p = podat_;
    for (const Pole& pole : pola_) p.*pole.kolumna = ss(pole.edit->text());
    // BezSpacji drops the blanks between the mask's groups, so "PL 12 3456 …" is stored as
    // "PL123456…".
    p.MikroRach_Pod = mikrorachunek(EdMikroRach);
    p.DataUr_Pod = EdDataUr->Date();
    p.DataUr_Mal = EdMDataUr->Date();
    try {
        // podat_, still holding the state last read or saved, is passed to the store alongside the
        // new values.
        TaxpayerStore().Zapisz(p, &podat_);
    } catch (const std::exception& e) {
        // The window stays open with what was typed.
        MsgBlad(e);
        return false;
    }
    // podat_ changes only after the write succeeds, so a failed save leaves it as it was for the
    // next attempt.
    podat_ = p;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Buttons

void TPodatnikFrm::DataZPesel(const QLineEdit* id, TDateEdit* data) {
    const std::string pesel = ss(id->text());
    // An empty PESEL or one that fails its check changes nothing and shows no message.
    if (pesel.empty() || !SprawdzPESEL(pesel)) return;
    // "99999999999" passes the check but codes no date: the date typed stays.
    const kalvar::Date d = DataUrZPesel(pesel);
    if (!d.isZero()) data->SetDate(d);
}

// Only six of the ten address fields have defaults; street, house number, flat number and post
// office keep their text.
void TPodatnikFrm::WstawDomyslne() {
    EdKraj->setText(qs(DefKraj));
    EdWojew->setText(qs(DefWojew));
    EdPowiat->setText(qs(DefPowiat));
    EdGmina->setText(qs(DefGmina));
    EdMiasto->setText(qs(DefMiasto));
    EdKodPoczt->setText(qs(DefKodPoczt));
}

void TPodatnikFrm::UstawAdresMalzonka() {
    const std::pair<QLineEdit*, QLineEdit*> adres[] = {
        {EdKraj, EdMKraj},       {EdWojew, EdMWojew},   {EdPowiat, EdMPowiat},   {EdGmina, EdMGmina},
        {EdUlica, EdMUlica},     {EdPosesja, EdMPosesja}, {EdLokal, EdMLokal},   {EdMiasto, EdMMiasto},
        {EdKodPoczt, EdMKodPoczt}, {EdPoczta, EdMPoczta},
    };
    // All ten spouse fields are overwritten, empty ones included; dates, identifiers and accounts
    // are not copied.
    for (const auto& [podatnik, malzonek] : adres) malzonek->setText(podatnik->text());
}

void TPodatnikFrm::Mikrorachunek() {
    // The number is derived from the taxpayer's identifier as typed; an empty result leaves the
    // edit unchanged. After the "PL" prefix, the new number is checked at once so its mark is
    // current.
    const std::string nr = MikroRachunek(ss(EdIdPod->text()));
    if (nr.empty()) return;
    EdMikroRach->setText(qs("PL" + nr));
    SprawdzMikrorachunek();
}

void TPodatnikFrm::SprawdzKonta() {
    // Leaving either account edit checks both numbers.
    for (QLineEdit* e : {EdKonto, EdMKonto}) oznacz(e, SprawdzNrRachunku(ss(e->text())));
}

// The check runs on the text without blanks, as it would be stored.
void TPodatnikFrm::SprawdzMikrorachunek() { oznacz(EdMikroRach, SprawdzIBAN(mikrorachunek(EdMikroRach))); }

bool TPodatnikFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // The static_cast holds because only the three QLineEdits registered in the constructor
        // send events here.
        auto* e = static_cast<QLineEdit*>(watched);
        if (kalvar::isLeave(*e, *static_cast<QFocusEvent*>(event))) {
            if (e == EdMikroRach)
                SprawdzMikrorachunek();
            else
                SprawdzKonta();
        }
    }
    // The event is always passed on to the base, so the check never swallows the focus change.
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Children

void TPodatnikFrm::OtworzDzieci(int wpisId) {
    try {
        // The children are read for the stored podat_.Podat_Id; a read error shows an empty list.
        dzieci_.setRows(TaxpayerStore().Dzieci(podat_.Podat_Id));
    } catch (const std::exception& e) {
        dzieci_.setRows({});
        MsgBlad(e);
    }
    // The child wpisId stays current when it is still in the list; otherwise the first row is
    // current, and an empty list has no current row.
    int row = dzieci_.znajdz([&](const recDzieckoWpis& d) { return d.Wpis_Id == wpisId; });
    if (row < 0 && dzieci_.rowCount() > 0) row = 0;
    if (row >= 0) DzieciGrid->setCurrentIndex(dzieci_.index(row, 0));
    UstawPrzyciski();
}

void TPodatnikFrm::UstawPrzyciski() {
    const bool rows = dzieci_.rowCount() > 0;
    EditBtn->setEnabled(rows);
    DeleteBtn->setEnabled(rows);
}

void TPodatnikFrm::DodajDziecko() {
    if (!DzieckoFrm) return;
    // The suggested surname is the stored one from podat_, not what is now typed in EdNazwisko.
    // The child is written at once, whatever becomes of this dialog.
    const bool zapisane = DzieckoFrm->Dodaj(podat_.Podat_Id, podat_.Nazwisko_Pod) == mrOk;
    // A cancelled entry returns to the first row.
    OtworzDzieci(zapisane ? DzieckoFrm->WpisId() : 0);
}

void TPodatnikFrm::PoprawDziecko() {
    const QModelIndex i = DzieciGrid->currentIndex();
    if (!i.isValid() || !DzieckoFrm) return;
    // The row is copied before Edit, because the list is read again afterwards; the same child
    // stays current whether or not it was saved.
    const recDzieckoWpis d = dzieci_.row(i.row());
    DzieckoFrm->Edit(d);
    OtworzDzieci(d.Wpis_Id);
}

void TPodatnikFrm::UsunDziecko() {
    const QModelIndex i = DzieciGrid->currentIndex();
    if (!i.isValid() || !MsgPytanie("Usunąć wybraną pozycję z wykazu?")) return;
    const int row = i.row();
    try {
        // The child is removed from the store at once; cancelling this dialog later does not bring
        // it back.
        TaxpayerStore().UsunDziecko(dzieci_.row(row).Wpis_Id);
    } catch (const std::exception& e) {
        MsgBlad(e);
        UstawPrzyciski();
        return;
    }
    // The row index comes from the list that still holds the deleted child, and its Wpis_Id is
    // then looked up in the reread list; -1 passes 0, which leads to the first row.
    const int next = kalvar::WierszPoUsunieciu(row, dzieci_.rowCount());
    OtworzDzieci(next >= 0 ? dzieci_.row(next).Wpis_Id : 0);
}

// ---------------------------------------------------------------------------------------------
// Notes

void TPodatnikFrm::EdytujNotatki() {
    {
        // The inner block destroys the editor window before PokazNotatki reads the notes back.
        TEditorFrm editor(this);
        editor.EditPodatnik(podat_.Podat_Id);
    }
    PokazNotatki();
}
