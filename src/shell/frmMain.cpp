/*
 * The main window: a top panel of buttons and a menu bar whose commands each open a window or
 * dialog. Most commands use the global instance when it exists and otherwise a local one that
 * lives only for the call. The constructor builds the widgets, connects every command and then
 * runs FormCreate, which reads Kalvar.ini into the geometry and the option globals and hides the
 * update menu. closeEvent writes the same keys back and closes the data module's connection before
 * accepting. CzytajIni and ZapiszIni cover the same sections and keys, so what is read at start is
 * what was last saved.
 */
#include "shell/frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

#include "core/Globals.h"
#include "core/IniFile.h"
#include "core/storage/dm.h"
#include "core/dictionaries/rokPliki.h"
#include "shell/QtText.h"
#include "shell/TestFrm.h"
#include "shell/sets/ZeznaniaFrm.h"
#include "shell/Wybory.h"
#include "shell/options/AboutBox.h"
#include "shell/options/DomyslneFrm.h"
#include "shell/options/OpcjeAktualFrm.h"
#include "shell/options/OpcjeDrukuFrm.h"
#include "shell/options/OpcjeWysylkiFrm.h"
#include "shell/sets/NowePity.h"
#include "shell/taxpayers/FPodatnicyFrm.h"
#include "shell/update/Aktualizacja.h"
#include "shell/update/ZmianyFrm.h"

TfrmMain* frmMain = nullptr;

namespace {

// Builds a flat, text-only panel button at least 120 by 44 pixels with an enlarged font, so all
// panel buttons look alike.
QToolButton* speedButton(QWidget* parent, const char* name, const QString& caption,
                         const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolTip(hint);
    b->setAutoRaise(true);  // flat until the mouse is over it
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumSize(120, 44);
    QFont f = b->font();
    // The point size is scaled, e.g. 10 pt becomes 11.5 pt.
    f.setPointSizeF(f.pointSizeF() * 1.15);
    b->setFont(f);
    return b;
}

// Adds a menu item and gives it an object name, like the field that holds it.
QAction* item(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

// Separators are named too, so they can be hidden the same way as the items, as N3 is.
QAction* separator(QMenu* menu, const char* name) {
    QAction* a = menu->addSeparator();
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

}  // namespace

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Kalvar roczne"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* panel = new QFrame(central);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    // TopPanel is declared as a QWidget, so the frame is set up through its own pointer first.
    TopPanel = panel;
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    auto* top = new QHBoxLayout(TopPanel);
    top->setContentsMargins(6, 4, 6, 4);
    PodatnikBtn = speedButton(TopPanel, "PodatnikBtn", QStringLiteral("Podatnicy"),
                              QStringLiteral("Obsługa kartoteki podatników\n"
                                             "Dopisywanie, poprawa i usuwanie"));
    ZeznaniaBtn = speedButton(TopPanel, "ZeznaniaBtn", QStringLiteral("Zeznania"),
                              QStringLiteral("Wprowadzanie, poprawa, przeglądanie,\n"
                                             "wydruk i wysyłka zeznań podatkowych"));
    CloseBtn = speedButton(TopPanel, "CloseBtn", QStringLiteral("&Zakończ"), QString());
    Button1 = new QPushButton(QStringLiteral("Testowanie"), TopPanel);
    Button1->setObjectName(QStringLiteral("Button1"));
    // The test button is built and connected but hidden; it shows only if something calls show on
    // it.
    Button1->hide();
    top->addWidget(PodatnikBtn);
    top->addWidget(ZeznaniaBtn);
    top->addWidget(Button1);
    top->addStretch(1);
    top->addWidget(CloseBtn);  // kept at the right edge
    layout->addWidget(TopPanel);
    // The stretch keeps the panel at the top when the window grows taller.
    layout->addStretch(1);
    setCentralWidget(central);

    // The taxpayer list is a temporary built for each click and destroyed as soon as Pokaz
    // returns.
    connect(PodatnikBtn, &QToolButton::clicked, this, [this] { TPodatnicyFrm(this).Pokaz(); });
    connect(CloseBtn, &QToolButton::clicked, this, &QWidget::close);
    connect(Button1, &QPushButton::clicked, this, &TfrmMain::Button1Click);
    // Zeznania uses only the global window; without it the click does nothing.
    connect(ZeznaniaBtn, &QToolButton::clicked, this, [] {
        if (ZeznaniaFrm) ZeznaniaFrm->Pokaz();
    });

    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    System1 = bar->addMenu(QStringLiteral("System"));
    System1->setObjectName(QStringLiteral("System1"));
    WczytajMnu = item(System1, "WczytajMnu", QStringLiteral("Wczytaj dane podatników z 2019 r."));
    // The import item and its separator start hidden, and nothing in this window shows them.
    WczytajMnu->setVisible(false);
    N3 = separator(System1, "N3");
    N3->setVisible(false);
    NowePityMnu = item(System1, "NowePityMnu",
                       QStringLiteral("Utwórz nowe zeznania na podstawie zeszłorocznych"));
    N1 = separator(System1, "N1");
    ParamDomyslMnu = item(System1, "ParamDomyslMnu", QStringLiteral("&Parametry domyślne"));
    N2 = separator(System1, "N2");
    ZakonczMnu = item(System1, "ZakonczMnu", QStringLiteral("Zakończ"));

    aaa1 = bar->addMenu(QStringLiteral("Opcje"));
    aaa1->setObjectName(QStringLiteral("aaa1"));
    CzcionkaMnu = item(aaa1, "CzcionkaMnu", QStringLiteral("&Drukowanie"));
    OpcjeWysMnu = item(aaa1, "OpcjeWysMnu", QStringLiteral("&Wysyłka elektroniczna"));
    OpcjaAktualizacjaMnu = item(aaa1, "OpcjaAktualizacjaMnu", QStringLiteral("&Aktualizacja"));

    // OPP is a bare action on the menu bar, run on a click without a dropdown.
    mnuOPP = bar->addAction(QStringLiteral("OPP"));
    mnuOPP->setObjectName(QStringLiteral("mnuOPP"));

    AktualizacjaMnu = bar->addMenu(QStringLiteral("Aktualizacja"));
    AktualizacjaMnu->setObjectName(QStringLiteral("AktualizacjaMnu"));
    SprawdzNowaWersjaMnu =
        item(AktualizacjaMnu, "SprawdzNowaWersjaMnu", QStringLiteral("Jest nowa wersja ?"));
    ListaZmianMnu = item(AktualizacjaMnu, "ListaZmianMnu", QStringLiteral("Lista zmian"));

    AboutMnu = bar->addMenu(QStringLiteral("Informacje"));
    AboutMnu->setObjectName(QStringLiteral("AboutMnu"));
    Oprogramie1 = item(AboutMnu, "Oprogramie1", QStringLiteral("O programie"));

    connect(NowePityMnu, &QAction::triggered, this, &TfrmMain::NowePityMnuClick);
    connect(ZakonczMnu, &QAction::triggered, this, &QWidget::close);
    connect(ParamDomyslMnu, &QAction::triggered, this, &TfrmMain::ParamDomyslMnuClick);
    connect(CzcionkaMnu, &QAction::triggered, this, &TfrmMain::CzcionkaMnuClick);
    connect(OpcjeWysMnu, &QAction::triggered, this, &TfrmMain::OpcjeWysMnuClick);
    connect(OpcjaAktualizacjaMnu, &QAction::triggered, this, &TfrmMain::OpcjaAktualizacjaMnuClick);
    connect(SprawdzNowaWersjaMnu, &QAction::triggered, this, &TfrmMain::SprawdzNowaWersjaMnuClick);
    connect(ListaZmianMnu, &QAction::triggered, this, &TfrmMain::ListaZmianMnuClick);
    connect(Oprogramie1, &QAction::triggered, this, &TfrmMain::Oprogramie1Click);
    connect(mnuOPP, &QAction::triggered, this, &TfrmMain::mnuOPPClick);
    connect(WczytajMnu, &QAction::triggered, this, &TfrmMain::WczytajMnuClick);

    // Runs last, after every widget and connection exists, because it moves and resizes the window
    // and hides a whole menu.
    FormCreate();
}

void TfrmMain::FormCreate() {
    CzytajIni();
    // The update check is not offered, neither from the menu nor at start: [Config]
    // SprawdzWersje is kept and edited, but nothing is requested.
    AktualizacjaMnu->menuAction()->setVisible(false);
}

// Opens the global window when it exists, else a local one for this call; the same year, 2022, is
// passed either way.
void TfrmMain::NowePityMnuClick() {
    // This year's sets from last year's.
    if (frmNowePity) {
        frmNowePity->Pokaz(2022);
        return;
    }
    TfrmNowePity okno(this);
    okno.Pokaz(2022);
}

void TfrmMain::ParamDomyslMnuClick() {
    if (DomyslneFrm) {
        DomyslneFrm->Pokaz();
        return;
    }
    TDomyslneFrm okno(this);
    okno.Pokaz();
}

// The print and send options always use a local window that is destroyed when Pokaz returns.
void TfrmMain::CzcionkaMnuClick() {
    TOpcjeDrukuFrm okno(this);
    okno.Pokaz();
}

void TfrmMain::OpcjeWysMnuClick() {
    TOpcjeWysylkiFrm okno(this);
    okno.Pokaz();
}

void TfrmMain::OpcjaAktualizacjaMnuClick() {
    if (OpcjeAktualFrm) {
        OpcjeAktualFrm->Pokaz();
        return;
    }
    TOpcjeAktualFrm okno(this);
    okno.Pokaz();
}

void TfrmMain::SprawdzNowaWersjaMnuClick() { kalvar::aktualizacja::SprawdzNowaWersje(); }

void TfrmMain::ListaZmianMnuClick() {
    TZmianyFrm okno(this);
    okno.Pokaz();
}

// Modal, and destroyed when exec returns.
void TfrmMain::Oprogramie1Click() {
    TAboutBox okno(this);
    okno.exec();
}

void TfrmMain::Button1Click() {
    // Does nothing without the global test window.
    if (TestFrm) TestFrm->exec();
}

void TfrmMain::mnuOPPClick() {
    if (OppFrm) OppFrm->Pokaz();
}

void TfrmMain::WczytajMnuClick() {
    // The importer is a separate program; whether it starts is not checked.
    QDesktopServices::openUrl(QUrl::fromLocalFile(kalvar::qs(KatalogProgramu()) +
                                                  QStringLiteral("Wczytaj.exe")));
}

// Settings are saved before disconnecting, and the close is always accepted, so nothing here can
// keep the window open.
void TfrmMain::closeEvent(QCloseEvent* e) {
    ZapiszIni();
    // Disconnects only when a data module was set and is still connected.
    if (DataModule && DataModule->Polaczona()) DataModule->Rozlacz();
    e->accept();
}

QString TfrmMain::PlikIni() { return kalvar::qs(KatalogProgramu() + "Kalvar.ini"); }

void TfrmMain::CzytajIni() {
    kalvar::IniFile ini;
    ini.load(kalvar::ss(PlikIni()));  // a missing or unreadable file gives the defaults
    // Top and Left become the y and x of move; ZapiszIni writes y() and x() back under the same
    // keys.
    const int top = ini.readInteger("Form", "Top", 70);
    const int left = ini.readInteger("Form", "Left", 80);
    const int width = ini.readInteger("Form", "Width", 686);
    const int height = ini.readInteger("Form", "Height", 538);
    move(left, top);
    resize(width, height);
    OpcjaCien = ini.readBool("Config", "Cien", false);
    CzcionkaRozmiar = ini.readInteger("Font", "Size", 10);
    CzcionkaNazwa = ini.readString("Font", "Name", "Arial");
    // Duplex defaults to the global's current value, so a missing key keeps what it already held.
    OpcjaDuplex = ini.readInteger("Config", "Duplex", OpcjaDuplex);
    OpcjaDrukNrRef = ini.readBool("Config", "DrukNrRef", true);
    OpcjaSprawdzWersje = ini.readBool("Config", "SprawdzWersje", true);
    OpcjaNieWeryfikujXml = ini.readBool("Config", "NieWeryfikujXml", false);
    OpcjaUpoWPrzegladarce = ini.readBool("Config", "UpoWPrzegladarce", false);
    // Of the default address fields, only the country has a non-empty default.
    DefKraj = ini.readString("Default", "Kraj", "POLSKA");
    DefWojew = ini.readString("Default", "Wojew", "");
    DefPowiat = ini.readString("Default", "Powiat", "");
    DefGmina = ini.readString("Default", "Gmina", "");
    DefMiasto = ini.readString("Default", "Miasto", "");
    DefKodPoczt = ini.readString("Default", "KodPoczt", "");
}

void TfrmMain::ZapiszIni() {
    const std::string plik = kalvar::ss(PlikIni());
    kalvar::IniFile ini;
    // The other sections ([Baza], [Marginesy]) must survive: a file that exists but cannot
    // be read is left alone rather than replaced by our keys alone.
    std::error_code ec;
    // Goes on when the file loaded or does not exist yet, as on a first run. If the existence
    // check itself fails, ec is set and exists returns false, so the file counts as absent and is
    // written.
    if (!ini.load(plik) && std::filesystem::exists(plik, ec)) return;
    // The geometry written is the frame position from x() and y() and the client size, matching
    // move and resize in CzytajIni.
    ini.writeInteger("Form", "Top", y());
    ini.writeInteger("Form", "Left", x());
    ini.writeInteger("Form", "Width", width());
    ini.writeInteger("Form", "Height", height());
    ini.writeBool("Config", "Cien", OpcjaCien);
    ini.writeInteger("Font", "Size", CzcionkaRozmiar);
    ini.writeString("Font", "Name", CzcionkaNazwa);
    ini.writeInteger("Config", "Duplex", OpcjaDuplex);
    ini.writeBool("Config", "DrukNrRef", OpcjaDrukNrRef);
    ini.writeBool("Config", "SprawdzWersje", OpcjaSprawdzWersje);
    ini.writeBool("Config", "NieWeryfikujXml", OpcjaNieWeryfikujXml);
    ini.writeBool("Config", "UpoWPrzegladarce", OpcjaUpoWPrzegladarce);
    ini.writeString("Default", "Kraj", DefKraj);
    ini.writeString("Default", "Wojew", DefWojew);
    ini.writeString("Default", "Powiat", DefPowiat);
    ini.writeString("Default", "Gmina", DefGmina);
    ini.writeString("Default", "Miasto", DefMiasto);
    ini.writeString("Default", "KodPoczt", DefKodPoczt);
    // Sections this window does not write stay as they were loaded, because the whole loaded file
    // is saved.
    ini.save(plik);  // a failed write is not reported
}
