/*
 * Runs a three-page wizard that signs the built declaration and sends it. Page 1 shows the
 * builder's XML and offers two ways to sign, page 2 holds the signed text, and page 3 shows the
 * send's progress and the gateway's answer. PokazStrone is the one place that switches pages and
 * sets the bottom buttons, and Przygotuj goes back to page 1 on each opening. Signing with the
 * amount adds authorising data from the set (dane_) to budowa_.Doc and leaves the result editable;
 * signing with a certificate keeps the exact signed text in podpisany_ and sets certyfikat_.
 * Wyslij sends the one that certyfikat_ selects through TWysylka and keeps the outcome in wynik_.
 */
#include "filing/ui/SendDocFrm.h"

#include <algorithm>

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/komun.h"
#include "core/storage/dm.h"
#include "filing/Koperty.h"
#include "filing/TworzXmlFrm.h"
#include "filing/ui/PolaczenieFrm.h"
#include "filing/ui/WynikXml.h"
#include "platform/Text.h"
#include "widgets/zz_EditCalc.h"

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// XML panes use a fixed-width font and no wrapping, so the indentation and long lines are read as
// they are.
QPlainTextEdit* Memo(QWidget* parent, const QString& nazwa, bool tylkoOdczyt) {
  auto* m = new QPlainTextEdit(parent);
  m->setObjectName(nazwa);
  m->setReadOnly(tylkoOdczyt);
  m->setLineWrapMode(QPlainTextEdit::NoWrap);
  m->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  return m;
}

// Report labels can be selected with the mouse, so values such as the reference number can be
// copied.
QLabel* Etykieta(QWidget* parent, const QString& nazwa) {
  auto* l = new QLabel(parent);
  l->setObjectName(nazwa);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

// Indexed by page number minus one. It must list one title for each of the three pages added to
// strony_.
const char* const kTytuly[] = {"Parametry", "Podpisany dokument", "Wysyłka"};

}  // namespace

TSendDocFrm::TSendDocFrm(TTworzXmlFrm& budowa, QWidget* parent) : QDialog(parent), budowa_(budowa) {
  setObjectName(QStringLiteral("SendDocFrm"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  // Default password prompt. Cancelling returns nullopt, which stops the signing without a
  // message; a test can replace it.
  HasloKlucza = [this](const TCertyfikat& c) -> std::optional<std::string> {
    bool ok = false;
    const QString h = QInputDialog::getText(this, QStringLiteral("Podpis certyfikatem"),
                                            QStringLiteral("Hasło klucza prywatnego certyfikatu %1:").arg(Q(c.Wlasciciel)),
                                            QLineEdit::Password, QString(), &ok);
    if (!ok) return std::nullopt;
    return h.toStdString();
  };

  tytulStrony_ = new QLabel(this);
  QFont f = tytulStrony_->font();
  f.setBold(true);
  // The enlarged bold font is also used for the taxpayer line on page 1.
  f.setPointSizeF(f.pointSizeF() * 1.2);
  tytulStrony_->setFont(f);

  strony_ = new QStackedWidget(this);

  // ---- page 1: the document and the way of signing
  auto* tab1 = new QWidget;
  tab1->setObjectName(QStringLiteral("Tab1"));
  klient_ = new QLabel(tab1);
  klient_->setObjectName(QStringLiteral("Klient"));
  klient_->setFrameShape(QFrame::StyledPanel);
  klient_->setFont(f);
  mPlikPodst_ = Memo(tab1, QStringLiteral("mPlikPodst"), true);

  auto* sposob = new QGroupBox(QStringLiteral("Sposób podpisu "), tab1);
  przychodBox_ = new QGroupBox(sposob);
  przychodBox_->setObjectName(QStringLiteral("PrzychodBox"));
  auto* objasnienie = new QLabel(QStringLiteral("Kwota przychodu wskazana w zeznaniu\n"
                                                "za rok o dwa lata wcześniejszy niż rok\n"
                                                "przesyłania zeznania albo wartość 0,\n"
                                                "gdy za ten rok podatkowy nie złożono\n"
                                                "żadnego zeznania"),
                                 przychodBox_);
  edKwota_ = new TGSkEditCalc(przychodBox_);
  edKwota_->setObjectName(QStringLiteral("EdKwota"));
  edKwota_->SetCheckOptions(coCheckOnExit);
  edKwota_->SetDisplayFormat(QStringLiteral("#,##0.00"));
  edKwota_->setAlignment(Qt::AlignRight);
  podpisKwotaBtn_ = new QPushButton(QStringLiteral("Podpisz używając &kwoty"), przychodBox_);
  podpisKwotaBtn_->setObjectName(QStringLiteral("PodpisKwotaBtn"));
  connect(podpisKwotaBtn_, &QPushButton::clicked, this, &TSendDocFrm::PodpisKwotaBtnClick);
  auto* ukladPrzychodu = new QVBoxLayout(przychodBox_);
  ukladPrzychodu->addWidget(objasnienie);
  ukladPrzychodu->addWidget(edKwota_);
  ukladPrzychodu->addWidget(podpisKwotaBtn_);
  ukladPrzychodu->addStretch(1);

  auto* certBox = new QGroupBox(QStringLiteral("Certyfikat"), sposob);
  lvCertificates_ = new QTreeWidget(certBox);
  lvCertificates_->setObjectName(QStringLiteral("lvCertificates"));
  lvCertificates_->setColumnCount(3);
  lvCertificates_->setHeaderLabels({QStringLiteral("Właściciel"), QStringLiteral("Ważność"), QStringLiteral("Identyfikator")});
  lvCertificates_->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  lvCertificates_->setRootIsDecorated(false);
  lvCertificates_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvCertificates_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvCertificates_->header()->setStretchLastSection(true);
  podpisSprzetowyBtn_ = new QPushButton(QStringLiteral("Podpisz używając &certyfikatu"), certBox);
  podpisSprzetowyBtn_->setObjectName(QStringLiteral("PodpisSprzetowyBtn"));
  podpisSprzetowyBtn_->setEnabled(false);
  connect(podpisSprzetowyBtn_, &QPushButton::clicked, this, &TSendDocFrm::PodpisSprzetowyBtnClick);
  auto* ukladCert = new QVBoxLayout(certBox);
  ukladCert->addWidget(lvCertificates_, 1);
  ukladCert->addWidget(podpisSprzetowyBtn_, 0, Qt::AlignLeft);

  auto* ukladSposobu = new QHBoxLayout(sposob);
  ukladSposobu->addWidget(przychodBox_);
  ukladSposobu->addWidget(certBox, 1);

  auto* uklad1 = new QVBoxLayout(tab1);
  uklad1->setContentsMargins(0, 0, 0, 0);
  uklad1->addWidget(klient_);
  uklad1->addWidget(mPlikPodst_, 1);
  uklad1->addWidget(sposob);
  strony_->addWidget(tab1);

  // ---- page 2: the signed document
  auto* tab2 = new QWidget;
  tab2->setObjectName(QStringLiteral("Tab2"));
  mPitPodp_ = Memo(tab2, QStringLiteral("mPitPodp"), false);
  auto* uklad2 = new QVBoxLayout(tab2);
  uklad2->setContentsMargins(0, 0, 0, 0);
  uklad2->addWidget(mPitPodp_);
  strony_->addWidget(tab2);

  // ---- page 3: the progress and the answer
  auto* tab3 = new QWidget;
  tab3->setObjectName(QStringLiteral("Tab3"));
  actionList_ = new QListWidget(tab3);
  actionList_->setObjectName(QStringLiteral("ActionList"));
  auto* raport = new QGroupBox(QStringLiteral("Raport"), tab3);
  nrRefLbl_ = Etykieta(raport, QStringLiteral("NrRefLbl"));
  statusLbl_ = Etykieta(raport, QStringLiteral("StatusLbl"));
  opisStatLbl_ = Etykieta(raport, QStringLiteral("OpisStatLbl"));
  opisStatLbl_->setWordWrap(true);
  // A refusal or a failure is said above the answer, with the warning icon.
  ikonaRaportu_ = new QLabel(raport);
  ikonaRaportu_->setObjectName(QStringLiteral("IkonaRaportu"));
  const int rozmiar = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  ikonaRaportu_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(rozmiar, rozmiar));
  uwagaLbl_ = Etykieta(raport, QStringLiteral("UwagaLbl"));
  uwagaLbl_->setWordWrap(true);
  QFont pogrubiona = uwagaLbl_->font();
  pogrubiona.setBold(true);
  uwagaLbl_->setFont(pogrubiona);
  auto* siatka = new QGridLayout(raport);
  siatka->addWidget(ikonaRaportu_, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
  siatka->addWidget(uwagaLbl_, 0, 1);
  siatka->addWidget(new QLabel(QStringLiteral("Numer referencyjny: "), raport), 1, 0);
  siatka->addWidget(nrRefLbl_, 1, 1);
  siatka->addWidget(new QLabel(QStringLiteral("Status:"), raport), 2, 0);
  siatka->addWidget(statusLbl_, 2, 1);
  siatka->addWidget(new QLabel(QStringLiteral("Opis statusu:"), raport), 3, 0, Qt::AlignTop);
  siatka->addWidget(opisStatLbl_, 3, 1);
  siatka->setColumnStretch(1, 1);
  // Hides the icon and the warning line until a send reports a refusal or a failure.
  Ostrzezenie("");
  auto* uklad3 = new QVBoxLayout(tab3);
  uklad3->setContentsMargins(0, 0, 0, 0);
  uklad3->addWidget(actionList_, 1);
  uklad3->addWidget(raport);
  strony_->addWidget(tab3);

  // ---- bottom buttons
  zapiszBtn_ = new QPushButton(QStringLiteral("&Zapisz XML"), this);
  zapiszBtn_->setObjectName(QStringLiteral("ZapiszBtn"));
  connect(zapiszBtn_, &QPushButton::clicked, this, &TSendDocFrm::ZapiszBtnClick);
  prevBtn_ = new QPushButton(QStringLiteral("&Wstecz"), this);
  prevBtn_->setObjectName(QStringLiteral("PrevBtn"));
  connect(prevBtn_, &QPushButton::clicked, this, &TSendDocFrm::PrevBtnClick);
  nextBtn_ = new QPushButton(QStringLiteral("&Dalej"), this);
  nextBtn_->setObjectName(QStringLiteral("NextBtn"));
  connect(nextBtn_, &QPushButton::clicked, this, &TSendDocFrm::NextBtnClick);
  auto* dol = new QHBoxLayout;
  dol->addWidget(zapiszBtn_);
  dol->addStretch(1);
  dol->addWidget(prevBtn_);
  dol->addWidget(nextBtn_);

  auto* uklad = new QVBoxLayout(this);
  uklad->addWidget(tytulStrony_);
  uklad->addWidget(strony_, 1);
  uklad->addLayout(dol);
  resize(1000, 700);
  // Sets the buttons for page 1 even before the first Przygotuj.
  PokazStrone(1);
}

void TSendDocFrm::Przygotuj(int zestId) {
  zestId_ = zestId;
  // Every opening lists the folder anew; only certificates still valid are offered.
  certyfikaty_ = ListaCertyfikatow(FolderCert);
  lvCertificates_->clear();
  for (const TCertyfikat& c : certyfikaty_) {
    auto* w = new QTreeWidgetItem(lvCertificates_, {Q(c.Wlasciciel), Q(c.Waznosc()), Q(c.Identyfikator)});
    w->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  }
  // Every name and date is read whole: the columns take the width of their contents.
  for (int k = 0; k < 2; ++k) {
    lvCertificates_->resizeColumnToContents(k);
    lvCertificates_->setColumnWidth(k, std::max(lvCertificates_->columnWidth(k) + 16, k == 0 ? 180 : 110));
  }
  // The first certificate is preselected, so the certificate button has a selection to work with.
  if (lvCertificates_->topLevelItemCount() > 0) lvCertificates_->setCurrentItem(lvCertificates_->topLevelItem(0));

  // The year the amount is asked for comes from today's year, not from the set.
  const int rokKwoty = TDaneAutoryzujace::RokKwoty(kalvar::Date::today().year());
  setWindowTitle(QStringLiteral("Wysyłanie zeznania z załącznikami do systemu e-Deklaracje"));
  przychodBox_->setTitle(QStringLiteral("Kwota przychodu w %1 roku ").arg(rokKwoty));
  dane_ = TDaneAutoryzujace::ZZestawu(zestId);
  const auto z = dm().Zestaw_Info(zestId);
  glowny_ = z ? kalvar::trim(z->getString("GLOWNY")) : std::string();

  const Currency proponowana = dm().GetKwotaPodpis(rokKwoty, dane_.NipPes);
  // A stored amount of zero leaves the field empty instead of showing 0,00. Emptiness is recorded
  // separately as Kwota.Pusta when signing.
  if (proponowana.raw() == 0) {
    edKwota_->Clear();
  } else {
    edKwota_->SetValue(proponowana);
  }
  klient_->setText(Q(" " + glowny_ + " " + dane_.Imie + " " + dane_.Nazwisko));
  PokazStrone(1);
}

int TSendDocFrm::Pokaz(int zestId) {
  Przygotuj(zestId);
  return exec();
}

// strona must be 1 to 3, since it indexes strony_ and kTytuly. Page 1 has only the save button,
// because the signing buttons move on. Page 2 has Back and "Wyślij", and page 3 has only
// "Zakończ".
void TSendDocFrm::PokazStrone(int strona) {
  strona_ = strona;
  strony_->setCurrentIndex(strona - 1);
  tytulStrony_->setText(QString::fromUtf8(kTytuly[strona - 1]));
  prevBtn_->setVisible(strona == 2);
  nextBtn_->setVisible(strona != 1);
  // Enabled again on each switch; Wyslij disables it while the request runs.
  nextBtn_->setEnabled(true);
  nextBtn_->setText(strona == 2 ? QStringLiteral("W&yślij") : strona == 3 ? QStringLiteral("&Zakończ")
                                                                          : QStringLiteral("&Dalej"));
  zapiszBtn_->setVisible(strona == 1);
}

void TSendDocFrm::PodpisKwotaBtnClick() {
  // Cleared first, so a send after this signing uses the editable text even if a certificate was
  // used before.
  certyfikat_ = false;
  // If the amount field does not accept its contents, signing stops here.
  if (!edKwota_->Commit()) return;
  dane_.Kwota.Pusta = edKwota_->IsEmpty();
  dane_.Kwota.Kwota = dane_.Kwota.Pusta ? Currency() : edKwota_->ValueReal();
  const std::string blad = SprawdzDaneAutoryzujace(dane_);
  if (!blad.empty()) {
    MsgUwaga(blad);
    return;
  }
  try {
    // The result is shown editable, and Wyslij reads the text back from this pane, so any edit
    // made on page 2 is what gets sent.
    const kalvar::XmlDocument podpisany = DolaczDaneAutoryzujace(budowa_.Doc, dane_);
    mPitPodp_->setReadOnly(false);
    mPitPodp_->setPlainText(Q(podpisany.toString(true)));
  } catch (const std::exception& e) {
    MsgBlad(std::string("Nie udało się podpisać dokumentu.\n") + e.what());
    return;
  }
  PokazStrone(2);
}

const TCertyfikat* TSendDocFrm::WybranyCertyfikat() const {
  const QTreeWidgetItem* w = lvCertificates_->currentItem();
  if (!w) return nullptr;
  // The certificate is matched by the identifier column's text. If identifiers repeat, the first
  // match is taken, and the pointer is valid only until Przygotuj lists the folder again.
  const std::string id = w->text(2).toStdString();
  for (const TCertyfikat& c : certyfikaty_)
    if (c.Identyfikator == id) return &c;
  return nullptr;
}

void TSendDocFrm::PodpisSprzetowyBtnClick() {
  certyfikat_ = true;
  const TCertyfikat* cert = WybranyCertyfikat();
  if (!cert) return;
  const std::optional<std::string> haslo = HasloKlucza ? HasloKlucza(*cert) : std::nullopt;
  if (!haslo) return;
  std::string dlaczego;
  // An empty result means the signing failed, and dlaczego then holds the reason.
  std::string podpisany = PodpiszCertyfikatem(*cert, *haslo, budowa_.Doc, &dlaczego);
  std::string doPokazania;
  if (!podpisany.empty()) {
    try {
      // Parsing checks that the signed text is XML and pretty-prints it for display. A parse error
      // is treated like a failed signing, and podpisany_ keeps its earlier value.
      doPokazania = kalvar::XmlDocument::parse(podpisany).toString(true);
    } catch (const std::exception& e) {
      dlaczego = e.what();
      podpisany.clear();
    }
  }
  if (podpisany.empty()) {
    MsgUwaga("Nie udało się podpisać dokumentu.\n" + dlaczego);
    return;
  }
  podpisany_ = std::move(podpisany);
  // What goes out is the document exactly as signed: the text shown is for reading only.
  mPitPodp_->setReadOnly(true);
  mPitPodp_->setPlainText(Q(doPokazania));
  PokazStrone(2);
}

void TSendDocFrm::PrevBtnClick() {
  if (strona_ > 1) PokazStrone(strona_ - 1);
}

void TSendDocFrm::NextBtnClick() {
  // On page 1 the button is hidden, so only pages 2 and 3 act.
  if (strona_ == 2)
    Wyslij();
  else if (strona_ == 3)
    accept();
}

void TSendDocFrm::ZapiszBtnClick() { ZapiszXml(budowa_, zestId_, this); }

void TSendDocFrm::Postep(const std::string& linia) {
  actionList_->addItem(Q(linia));
  actionList_->scrollToBottom();
  // The request blocks this thread: let the line be painted before it goes on.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// An empty text hides both the icon and the line, which is how every new send starts.
void TSendDocFrm::Ostrzezenie(const std::string& tekst) {
  uwagaLbl_->setText(Q(tekst));
  ikonaRaportu_->setVisible(!tekst.empty());
  uwagaLbl_->setVisible(!tekst.empty());
}

void TSendDocFrm::Wyslij() {
  // A send of this set that had no answer may have reached the ministry: a second one would
  // file the return twice.
  if (TWysylka::BrakOdpowiedziPoprzedniej(zestId_) &&
      !MsgPytanieNie("Poprzednia wysyłka tego zestawu nie otrzymała odpowiedzi bramki i mogła dotrzeć do "
                     "Ministerstwa. Wysłać ponownie?"))
    return;
  // Page 3 is shown before the blocking request, so Postep has a visible list to fill.
  PokazStrone(3);
  actionList_->clear();
  nrRefLbl_->clear();
  statusLbl_->clear();
  opisStatLbl_->clear();
  Ostrzezenie("");
  nextBtn_->setEnabled(false);
  // Certificate-signed text is sent exactly as kept. The other kind is taken from the page 2 pane
  // after UsunWciecia.
  const std::string tekst = certyfikat_ ? podpisany_ : UsunWciecia(mPitPodp_->toPlainText().toStdString());

  TWysylka wysylka;
  wysylka.Postep = [this](const std::string& l) { Postep(l); };
  {
    // The busy window lives only for the request. Czekaj refers to it, so wysylka must not wait
    // once the block ends.
    TPolaczenieFrm polaczenie(this);
    wysylka.Czekaj = [&polaczenie] { return polaczenie.Trwa(); };
    wynik_ = wysylka.Wyslij(zestId_, tekst, certyfikat_);
  }

  nrRefLbl_->setText(Q(wynik_.NrRef));
  statusLbl_->setText(Q(wynik_.Status));
  // When there is no status description, the error text takes its place.
  opisStatLbl_->setText(Q(wynik_.OpisStat.empty() ? wynik_.Blad : wynik_.OpisStat));
  if (wynik_.Przyjeta) {
    nextBtn_->setEnabled(true);
    // An acceptance needs no word beyond the answer; a refusal is a warning, and so are the
    // set's marks left unwritten.
    const bool odrzucona = Ted::Odrzucona(wynik_.Kod);
    // An accepted answer with no refusal and no set error ends here, with no message.
    if (!odrzucona && wynik_.BladZestawu.empty()) return;
    Ostrzezenie(odrzucona ? "Deklaracja odrzucona przez bramkę." : "Odpowiedź bramki nie została zapisana przy zestawie.");
    std::string uwaga = odrzucona ? Ted::OpisOdrzucenia(wynik_.Kod, wynik_.OpisStat) : std::string();
    // With a refusal and a set error, the warning reads "<refusal description>" then a blank line
    // and the set error; with only a set error, it is that error alone.
    if (!wynik_.BladZestawu.empty()) uwaga += (uwaga.empty() ? "" : "\n\n") + wynik_.BladZestawu;
    MsgUwaga(uwaga);
    return;
  }
  // Failed, or went out without an answer: the user may go back and send again (a send after
  // one without an answer asks first). A send without an answer is not called failed: the
  // ministry may have the declaration; one answered with an HTTP error was not taken.
  const std::string naglowek = wynik_.BezOdpowiedzi    ? "Nie wiadomo, czy deklaracja dotarła do Ministerstwa"
                               : wynik_.BladProtokolu ? "Bramka nie przyjęła deklaracji"
                                                      : "Wysyłka nie powiodła się";
  Postep(naglowek + ": " + wynik_.Blad);
  Ostrzezenie(naglowek + ".");
  // Back is shown on page 3 only after a failure, so the user can return to page 2 and send again
  // while Next stays disabled.
  prevBtn_->setVisible(true);
  nextBtn_->setEnabled(false);
  MsgUwaga(naglowek + ".\n" + wynik_.Blad);
}
