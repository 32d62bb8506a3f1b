/*
 * Runs the e-filing window of one return set. Przygotuj reads the set's main form, version and
 * taxpayer from dm(), then OdswiezWiersze loads the set's EPITY rows from ed() into the grid and
 * picks a current row. ActiveDSDataChange follows every change of current row: it enables the
 * buttons for that row and refreshes the status bar through PokazStan. A send goes through the
 * builder (budowa_), which makes the XML, and then the wizard (kreator_); a status check goes
 * through TWysylka, with a TPolaczenieFrm to stop it. After a send, a saved status check or a
 * delete, the rows are reloaded.
 */
#include "filing/ui/PotwierdzFrm.h"

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Deklar.h"
#include "core/Globals.h"
#include "core/dictionaries/rokPliki.h"
#include "core/komun.h"
#include "core/storage/dm.h"
#include "filing/TworzXmlFrm.h"
#include "filing/Wysylka.h"
#include "filing/ui/PolaczenieFrm.h"
#include "filing/ui/SendDocFrm.h"
#include "filing/ui/ShowXML.h"
#include "filing/ui/WynikXml.h"
#include "platform/Text.h"
#include "printing/WydrukFrm.h"

namespace {

// Passes the size explicitly, so the whole UTF-8 string is converted, including any embedded NUL
// bytes.
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QPushButton* Przycisk(QWidget* parent, const QString& nazwa, const QString& napis) {
  auto* b = new QPushButton(napis, parent);
  b->setObjectName(nazwa);
  return b;
}

// Repaints labels during blocking work but leaves user input queued, so no button can be pressed
// half-way through a step.
void Odswiez() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

// When a builder or print window is not given, this window makes one and owns it through a
// unique_ptr. A wizard made here gets this window as its Qt parent and is deleted with it.
TPotwierdzFrm::TPotwierdzFrm(TTworzXmlFrm* budowa, TSendDocFrm* kreator, TWydrukFrm* wydruk, QWidget* parent)
    : QDialog(parent) {
  if (!budowa) {
    wlasnaBudowa_ = std::make_unique<TTworzXmlFrm>();
    budowa = wlasnaBudowa_.get();
  }
  if (!wydruk) {
    wlasnyWydruk_ = std::make_unique<TWydrukFrm>();
    wydruk = wlasnyWydruk_.get();
  }
  budowa_ = budowa;
  wydruk_ = wydruk;
  // Must come after budowa_ is set, because the wizard is built on a reference to *budowa_.
  kreator_ = kreator ? kreator : new TSendDocFrm(*budowa_, this);
  // Default opener. A test can replace it with a function that records the URL instead of
  // launching anything.
  Otworz = [](const QUrl& u) { return QDesktopServices::openUrl(u); };

  setObjectName(QStringLiteral("PotwierdzFrm"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  sendBtn_ = Przycisk(this, QStringLiteral("SendBtn"), QStringLiteral("&Wyślij"));
  closeBtn_ = Przycisk(this, QStringLiteral("CloseBtn"), QStringLiteral("&Zamknij"));
  komun_ = new QLabel(this);
  komun_->setObjectName(QStringLiteral("Komun"));
  komun_->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
  // Stays hidden until the builder reports a progress text during SendBtnClick.
  komun_->hide();
  connect(sendBtn_, &QPushButton::clicked, this, &TPotwierdzFrm::SendBtnClick);
  connect(closeBtn_, &QPushButton::clicked, this, &QDialog::accept);
  auto* gora = new QHBoxLayout;
  gora->addWidget(sendBtn_);
  gora->addWidget(closeBtn_);
  gora->addWidget(komun_);
  gora->addStretch(1);

  auto* info = new QLabel(QStringLiteral("Informacje o wysyłce"), this);
  // Five columns, matching the five texts that OdswiezWiersze writes into each row.
  grid_ = new QTableWidget(0, 5, this);
  grid_->setObjectName(QStringLiteral("DBGrid1"));
  grid_->setHorizontalHeaderLabels({QStringLiteral("Adres"), QStringLiteral("Wysłano"),
                                    QStringLiteral("Numer referencyjny"), QStringLiteral("Status"),
                                    QStringLiteral("Opis statusu")});
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setColumnWidth(0, 70);
  grid_->setColumnWidth(1, 90);
  grid_->setColumnWidth(2, 290);
  grid_->setColumnWidth(3, 60);
  // Skipped while OdswiezWiersze blocks the grid's signals, so that method calls
  // ActiveDSDataChange itself.
  connect(grid_, &QTableWidget::currentCellChanged, this, [this] { ActiveDSDataChange(); });
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { DBGrid1DblClick(); });

  checkStatusBtn_ = Przycisk(this, QStringLiteral("CheckStatusBtn"), QStringLiteral("&Sprawdź status"));
  xmlSentBtn_ = Przycisk(this, QStringLiteral("XMLSentBtn"), QStringLiteral("Wysłany XML"));
  deleteBtn_ = Przycisk(this, QStringLiteral("DeleteBtn"), QStringLiteral("&Usuń"));
  upoMfBtn_ = Przycisk(this, QStringLiteral("UPO_MF_Btn"), QStringLiteral("&UPO MF"));
  xmlReceivedBtn_ = Przycisk(this, QStringLiteral("XMLReceivedBtn"), QStringLiteral("Odebrany XML"));
  upoWlBtn_ = Przycisk(this, QStringLiteral("UPO_WL_Btn"), QStringLiteral("UPO &WŁ"));
  connect(checkStatusBtn_, &QPushButton::clicked, this, &TPotwierdzFrm::CheckStatusBtnClick);
  connect(xmlSentBtn_, &QPushButton::clicked, this, &TPotwierdzFrm::XMLSentBtnClick);
  connect(deleteBtn_, &QPushButton::clicked, this, &TPotwierdzFrm::DeleteBtnClick);
  connect(upoMfBtn_, &QPushButton::clicked, this, &TPotwierdzFrm::UPO_MF_BtnClick);
  connect(xmlReceivedBtn_, &QPushButton::clicked, this, &TPotwierdzFrm::XMLReceivedBtnClick);
  connect(upoWlBtn_, &QPushButton::clicked, this, &TPotwierdzFrm::UPO_WL_BtnClick);
  auto* przyciski = new QHBoxLayout;
  for (QPushButton* b : {checkStatusBtn_, xmlSentBtn_, deleteBtn_, upoMfBtn_, xmlReceivedBtn_, upoWlBtn_})
    przyciski->addWidget(b);
  przyciski->addStretch(1);

  statusBar_ = new QStatusBar(this);
  statusBar_->setObjectName(QStringLiteral("StatusBar"));
  statusBar_->setSizeGripEnabled(false);

  auto* uklad = new QVBoxLayout(this);
  uklad->addLayout(gora);
  uklad->addWidget(info);
  uklad->addWidget(grid_, 1);
  uklad->addLayout(przyciski);
  uklad->addWidget(statusBar_);
  resize(900, 480);
  // With no rows yet, Biezacy is null, so every row button starts disabled.
  ActiveDSDataChange();
}

TPotwierdzFrm::~TPotwierdzFrm() = default;

void TPotwierdzFrm::Przygotuj(int zestId) {
  komun_->hide();
  zestId_ = zestId;
  const auto z = dm().Zestaw_Info(zestId);
  // A set that cannot be found gives an empty form name and version, and the send button reads
  // just "Wyślij".
  const std::string glowny = z ? kalvar::trim(z->getString("GLOWNY")) : std::string();
  rodzaj_ = Rodzaj_PIT(glowny);
  wersja_ = z ? kalvar::trim(z->getString("WERSJA")) : std::string();
  // The taxpayer's name; a set without one is still named by what opens the window.
  const std::string osoba =
      z ? kalvar::trim(kalvar::trim(z->getString("IMIE_POD")) + " " + kalvar::trim(z->getString("NAZWISKO_POD")))
        : std::string();
  setWindowTitle(osoba.empty() ? QStringLiteral("Wysyłka") : Q(osoba));
  sendBtn_->setText(Q("&Wyślij " + glowny));
  // 0 asks for no particular row, so the newest row becomes current.
  OdswiezWiersze(0);
}

int TPotwierdzFrm::Pokaz(int zestId) {
  Przygotuj(zestId);
  return exec();
}

// Replaces wiersze_ with a fresh read, which makes any recEPity pointer taken earlier from Biezacy
// invalid. With 3 rows and biezacyNrWpis 0, the current row becomes index 2. If row 0's Nr_Wpis
// matches biezacyNrWpis, it becomes 0. With no rows it stays -1, and no cell is made current.
void TPotwierdzFrm::OdswiezWiersze(int biezacyNrWpis) {
  wiersze_ = ed().OpenEPity(zestId_);
  // The blocker lasts until the method returns, so neither the rebuilt items nor setCurrentCell
  // emit currentCellChanged; this is why ActiveDSDataChange is called at the end.
  const QSignalBlocker blokada(grid_);
  grid_->setRowCount(static_cast<int>(wiersze_.size()));
  for (int i = 0; i < static_cast<int>(wiersze_.size()); ++i) {
    const recEPity& r = wiersze_[static_cast<std::size_t>(i)];
    const QString kolumny[] = {Q(r.Bramka), Q(Ted::DataWyslTekst(r)), Q(r.Nr_Refer), QString::number(r.Status),
                               Q(r.Opis_Stat)};
    // A refused row is painted dark red in all five columns.
    const bool odrzucona = Ted::Odrzucona(r);
    for (int k = 0; k < 5; ++k) {
      auto* item = new QTableWidgetItem(kolumny[k]);
      if (k == 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // A description wider than its column is read whole in its tooltip.
      if (k == 4) item->setToolTip(kolumny[k]);
      if (odrzucona) item->setForeground(QColor(0xB0, 0, 0));
      grid_->setItem(i, k, item);
    }
  }
  // Read separately from the rows, so PokazStan can report the last send's outcome whichever row
  // is current.
  stan_ = ed().StanOstatniejWysylki(zestId_);
  // The row asked for, else the newest: that is the one the user acts on next.
  int biezacy = static_cast<int>(wiersze_.size()) - 1;
  for (int i = 0; i < static_cast<int>(wiersze_.size()); ++i)
    if (biezacyNrWpis && wiersze_[static_cast<std::size_t>(i)].Nr_Wpis == biezacyNrWpis) biezacy = i;
  if (biezacy >= 0) grid_->setCurrentCell(biezacy, 0);
  ActiveDSDataChange();
}

void TPotwierdzFrm::PokazStan() {
  // Why the current row cannot be checked comes first: it is about what the user looks at.
  // Otherwise a refusal of the set's last send stays in sight until another send is answered.
  const recEPity* r = Biezacy();
  if (r && !TWysylka::MoznaSprawdzic(*r))
    statusBar_->showMessage(QString::fromUtf8(TWysylka::kBezNumeru));
  else if (stan_ && Ted::Odrzucona(*stan_))
    statusBar_->showMessage(Q(Ted::OpisOdrzucenia(stan_->Status, stan_->Opis_Stat)));
  else
    statusBar_->clearMessage();
}

// Returns a pointer into wiersze_. It is valid only until the next OdswiezWiersze, and is null
// when no row is current or the grid and the vector differ in size.
const recEPity* TPotwierdzFrm::Biezacy() const {
  const int i = grid_->currentRow();
  if (i < 0 || i >= static_cast<int>(wiersze_.size())) return nullptr;
  return &wiersze_[static_cast<std::size_t>(i)];
}

void TPotwierdzFrm::UstawBiezacy(int wiersz) { grid_->setCurrentCell(wiersz, 0); }

void TPotwierdzFrm::ActiveDSDataChange() {
  const recEPity* r = Biezacy();
  for (QPushButton* b : {xmlSentBtn_, xmlReceivedBtn_, deleteBtn_}) b->setEnabled(r != nullptr);
  // A send the gateway gave no reference number for cannot be asked about.
  const bool bezNumeru = r && !TWysylka::MoznaSprawdzic(*r);
  checkStatusBtn_->setEnabled(r && !bezNumeru);
  checkStatusBtn_->setToolTip(bezNumeru ? QString::fromUtf8(TWysylka::kBezNumeru) : QString());
  // Both receipt buttons need a current row whose Status is exactly 200.
  const bool upo = r && r->Status == 200;
  upoMfBtn_->setEnabled(upo);
  upoWlBtn_->setEnabled(upo);
  PokazStan();
}

void TPotwierdzFrm::SendBtnClick() {
  // The builder reports progress through this callback only during Tworz. It is cleared afterwards
  // so the builder keeps no reference to this window.
  budowa_->Komun = [this](const std::string& tekst) {
    komun_->setText(Q(tekst));
    komun_->setVisible(!tekst.empty());
    Odswiez();
  };
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TWynikXml wynik = budowa_->Tworz(rodzaj_, wersja_, zestId_);
  QApplication::restoreOverrideCursor();
  budowa_->Komun = nullptr;
  komun_->hide();
  // PokazWynik decides whether the build can go on; on false the wizard is not opened.
  if (!PokazWynik(wynik, *budowa_, this)) return;
  // The wizard's first page shows the builder's document, pretty-printed.
  kreator_->mPlikPodst()->setPlainText(Q(budowa_->Doc.toString(true)));
  kreator_->Pokaz(zestId_);
  // Reloaded after the wizard closes whatever the outcome, because a send may have added or
  // changed rows.
  OdswiezWiersze(0);
}

// r points into wiersze_ and is only used before OdswiezWiersze replaces the vector.
void TPotwierdzFrm::CheckStatusBtnClick() {
  const recEPity* r = Biezacy();
  if (!r) return;
  if (!TWysylka::MoznaSprawdzic(*r)) {
    MsgUwaga(TWysylka::kBezNumeru);
    return;
  }
  statusBar_->showMessage(QStringLiteral("Wysyłanie..."));
  Odswiez();
  TWysylka wysylka;
  // The wait for a save of the set at another workstation is said in the status bar.
  wysylka.Postep = [this](const std::string& linia) {
    statusBar_->showMessage(Q(linia));
    Odswiez();
  };
  TWynikStatusu s;
  {
    // The busy window exists only inside this block. Czekaj holds a reference to it, so wysylka
    // must not wait after the block; the window closes before any message box opens.
    TPolaczenieFrm polaczenie(this);
    wysylka.Czekaj = [&polaczenie] { return polaczenie.Trwa(); };
    s = wysylka.SprawdzStatus(zestId_, *r);
  }
  // PokazStan here still uses the stan_ read before the check; the refreshed one is shown after
  // OdswiezWiersze.
  statusBar_->clearMessage();
  PokazStan();
  // Given up by the user: nothing was recorded, nothing to say.
  if (s.Przerwany) return;
  if (!s.Zapisany) {
    // An HTTP error is the gateway's refusal of the question, a warning; anything else failed here.
    if (s.BladProtokolu)
      MsgUwaga("Sprawdź czy nie ma przerwy w działaniu systemu e-Deklaracje.\n" + s.Blad);
    else
      MsgBlad("Sprawdzanie statusu dokumentu zakończone błędem.\n" + s.Blad);
    // Nothing was saved, so the rows are not reloaded.
    return;
  }
  OdswiezWiersze(0);
  // A refusal is a warning that says so, and so are the set's marks left unwritten; any other
  // answer an information.
  const bool odrzucona = Ted::Odrzucona(s.Kod);
  // A refused answer uses only the refusal description. An accepted answer with no BladZestawu
  // ends as information; with BladZestawu it becomes a warning with that text added after a blank
  // line.
  std::string tekst =
      odrzucona ? Ted::OpisOdrzucenia(s.Kod, s.OpisStat) : "Status: " + s.Status + "\nOpis: " + s.OpisStat;
  if (!odrzucona && s.BladZestawu.empty()) {
    MsgInformacja(tekst);
    return;
  }
  if (!s.BladZestawu.empty()) tekst += "\n\n" + s.BladZestawu;
  MsgUwaga(tekst);
}

// Wypelnij may throw on text it cannot display; in that case the raw text is put into the same
// window with the same title.
void TPotwierdzFrm::PokazXml(const std::string& tytul, const std::string& xml) {
  TShowXML okno(this);
  try {
    okno.Wypelnij(tytul, xml);
  } catch (const std::exception&) {
    // An answer that is no XML was kept as it came: it is shown as it came.
    okno.setWindowTitle(Q(tytul));
    okno.mXml()->setPlainText(Q(xml));
  }
  okno.exec();
}

void TPotwierdzFrm::XMLSentBtnClick() {
  if (const recEPity* r = Biezacy())
    PokazXml("Informacja wysłana do systemu e-Deklaracje", r->Xml_Send_PL.empty() ? r->Xml_Send : r->Xml_Send_PL);
}

void TPotwierdzFrm::XMLReceivedBtnClick() {
  if (const recEPity* r = Biezacy()) PokazXml("Odpowiedź otrzymana z systemu e-Deklaracje", r->Xml_Answ);
}

void TPotwierdzFrm::DeleteBtnClick() {
  const recEPity* r = Biezacy();
  // The question is asked only when a row is current.
  if (!r || !MsgPytanie("Usunąć bieżącą pozycję z wykazu?")) return;
  try {
    // Even when the delete fails, the rows are reloaded so the grid matches what ed() holds.
    ed().UsunEPity(r->Nr_Wpis);
  } catch (const std::exception&) {
    MsgUwaga("Nie udało się usunąć wybranej pozycji.");
  }
  OdswiezWiersze(0);
}

void TPotwierdzFrm::DBGrid1DblClick() {
  if (const recEPity* r = Biezacy())
    MsgInformacja("Status: " + std::to_string(r->Status) + "\nOpis   : " + r->Opis_Stat);
}

void TPotwierdzFrm::UPO_WL_BtnClick() {
  if (const recEPity* r = Biezacy()) wydruk_->DrukujUPO(r->Nr_Refer);
}

void TPotwierdzFrm::UPO_MF_BtnClick() {
  const recEPity* r = Biezacy();
  if (!r) return;
  // The reference number goes to the clipboard before the message, so it is ready when the form
  // opens.
  QGuiApplication::clipboard()->setText(Q(r->Nr_Refer));
  const std::string uruchom = OpcjaUpoWPrzegladarce ? "Po uruchomieniu przeglądarki należy wstawić skopiowany numer"
                                                    : "Po uruchomieniu programu należy wstawić skopiowany numer";
  MsgUwaga("Do schowka został skopiowany numer referencyjny dokumentu.\n" + uruchom +
           "\nwciskając Ctrl+V i kliknąć przycisk [Sprawdź status dokumentu].");
  QUrl adres;
  if (OpcjaUpoWPrzegladarce) {
    adres = QUrl(QString::fromLatin1(AdresFormularzaUPO));
  } else {
    // The form's file is looked for in the program's folder; if it is missing, the user is told
    // and nothing is opened.
    const std::string plik = KatalogProgramu() + PlikFormularzaUPO;
    if (!QFileInfo::exists(Q(plik))) {
      MsgUwaga("Brak pliku: " + plik);
      return;
    }
    adres = QUrl::fromLocalFile(Q(plik));
  }
  // An empty Otworz and a failed open both lead to the same warning with the address.
  if (!Otworz || !Otworz(adres)) MsgUwaga("Nie udało się otworzyć " + adres.toString().toStdString());
}
