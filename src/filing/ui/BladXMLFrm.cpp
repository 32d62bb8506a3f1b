/*
 * Builds the modal window shown when a declaration's schema rejects it: one tab with the
 * validator's messages and a note on reading them, and a second tab with the built document. Pokaz
 * fills the window through Wypelnij, centres it on its screen and runs it modally. Wypelnij
 * switches to the message tab before filling, so a reused window always opens on the error. The
 * copy button copies the whole message, heading included.
 */
#include "filing/ui/BladXMLFrm.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

const QString TBladXMLFrm::Naglowek = QStringLiteral("Komunikat z analizatora składni XML");

namespace {

// A read-only text box with no line wrapping and the system's fixed-width font; a caller may
// change the wrapping afterwards, as the error page does.
QPlainTextEdit* Memo(QWidget* parent, const QString& nazwa) {
  auto* m = new QPlainTextEdit(parent);
  m->setObjectName(nazwa);
  m->setReadOnly(true);
  m->setLineWrapMode(QPlainTextEdit::NoWrap);
  m->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  return m;
}

}  // namespace

TBladXMLFrm::TBladXMLFrm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("BladXMLFrm"));
  setWindowTitle(QStringLiteral("Błąd przy weryfikacji pliku XML"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  closeBtn_ = new QPushButton(QStringLiteral("&Zamknij"), this);
  closeBtn_->setObjectName(QStringLiteral("CloseBtn"));
  // Being the default button, Close answers Enter.
  closeBtn_->setDefault(true);
  connect(closeBtn_, &QPushButton::clicked, this, &QDialog::accept);
  copyBtn_ = new QPushButton(QStringLiteral("S&kopiuj tekst błędu do schowka"), this);
  copyBtn_->setObjectName(QStringLiteral("CopyBtn"));
  connect(copyBtn_, &QPushButton::clicked, this, &TBladXMLFrm::CopyBtnClick);
  auto* gora = new QHBoxLayout;
  gora->addWidget(closeBtn_);
  gora->addWidget(copyBtn_);
  gora->addStretch(1);

  strony_ = new QTabWidget(this);
  strony_->setObjectName(QStringLiteral("MainPageControl"));
  // Created without a parent: addTab gives it one. It is kept as a member so that Wypelnij can
  // switch back to it.
  tabError_ = new QWidget;
  tabError_->setObjectName(QStringLiteral("TabError"));
  mError_ = Memo(tabError_, QStringLiteral("mError"));
  // The validator's messages are long lines: wrapped, so that the clerk reads them whole.
  mError_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  auto* uwaga = new QLabel(QStringLiteral("W raporcie o błędzie mogą się pojawić oznaczenia:\n"
                                          "- formularza                                  np. PITB, PITO \n"
                                          "- pozycji w formularzu P_Numer   np. P_10 - oznacza poz. 10 w formularzu\n"
                                          "Należy sprawdzić wartości wpisane w tych pozycjach, pozycjach je "
                                          "poprzedzających lub z nimi powiązanych"),
                           tabError_);
  uwaga->setStyleSheet(QStringLiteral("color: #800000;"));
  uwaga->setWordWrap(true);
  auto* ukladBledu = new QVBoxLayout(tabError_);
  ukladBledu->addWidget(mError_, 1);
  ukladBledu->addWidget(uwaga);
  strony_->addTab(tabError_, QStringLiteral("Komunikat błędu"));

  auto* tabXml = new QWidget;
  tabXml->setObjectName(QStringLiteral("TabXML"));
  mXML_ = Memo(tabXml, QStringLiteral("mXML"));
  auto* ukladXml = new QVBoxLayout(tabXml);
  ukladXml->addWidget(mXML_);
  strony_->addTab(tabXml, QStringLiteral("Dokument do wysyłki"));

  auto* uklad = new QVBoxLayout(this);
  uklad->addLayout(gora);
  uklad->addWidget(strony_, 1);
  // The window cannot be resized, so the unwrapped document page scrolls sideways instead.
  setFixedSize(860, 560);
}

void TBladXMLFrm::Wypelnij(const std::string& komunikat, const kalvar::XmlDocument& doc) {
  strony_->setCurrentWidget(tabError_);
  // The three line breaks leave two empty lines between the heading and the message.
  mError_->setPlainText(Naglowek + QStringLiteral("\n\n\n") + QString::fromStdString(komunikat));
  mXML_->setPlainText(QString::fromStdString(doc.toString(true)));
}

int TBladXMLFrm::Pokaz(const std::string& komunikat, const kalvar::XmlDocument& doc) {
  Wypelnij(komunikat, doc);
  // rect() starts at 0,0, so its centre is half the window's size: subtracting it from the
  // screen's centre puts the window in the middle. This is skipped when no screen is known.
  if (const QScreen* ekran = screen()) move(ekran->availableGeometry().center() - rect().center());
  return exec();
}

void TBladXMLFrm::CopyBtnClick() {
  // copy() takes only the selection, so everything is selected first; the text stays selected
  // afterwards.
  mError_->selectAll();
  mError_->copy();
}
