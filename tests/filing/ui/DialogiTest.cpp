// The filing dialogs offscreen: the verification report, the schema-error window and the XML
// viewer, and what the windows show for each way a build can end.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/Deklar.h"
#include "core/checks/errModule.h"
#include "filing/ui/BladXMLFrm.h"
#include "filing/ui/ShowXML.h"
#include "filing/ui/WeryfRaport.h"
#include "filing/ui/WynikXml.h"
#include "core/storage/dm.h"
#include "support/window/WindowTest.h"

namespace {

namespace fs = std::filesystem;

// Adds nothing of its own, so every case here runs with exactly the setup and teardown that
// WindowTest gives.
class Dialogi : public kalvar::test::WindowTest {};

// A one-element document: a namespaced root "Deklaracja" holding "Naglowek" with a "Rok" text
// child. The schema-error and save tests compare what the windows show or write against this
// document's own toString output.
kalvar::XmlDocument Dokument() {
  kalvar::XmlDocument d;
  kalvar::XmlElement root = d.createRoot("Deklaracja", "http://crd.gov.pl/wzor/test/");
  root.addChild("Naglowek").addTextChild("Rok", "http://crd.gov.pl/wzor/test/", "2023");
  return d;
}

TEST_F(Dialogi, TWeryfRaportNamesTheFormAndPersonAndListsTheFindingsInOrder) {
  // The findings list is filled through free functions and so outlives any one test; it is cleared
  // before the three rows are added, and again at the end, so no other case sees them.
  ClearBledy();
  AddBlad(TBlad{.NrPola = 1, .OpisNR = "1", .OpisBL = "Kwota nie podana"});
  AddBlad(TBlad{.NrPola = 20, .OpisNR = "20", .OpisBL = "Kwota ujemna"});
  // A finding with field number 0 and an empty number text still gets a row; its first cell is
  // empty, which is why the expected row starts with "|".
  AddBlad(TBlad{.NrPola = 0, .OpisNR = "", .OpisBL = "Do zestawu należy dołączyć PIT/B"});
  TWeryfRaport d;
  // The first lambda opens the report modally and blocks; the second gets the open window and runs
  // its checks inside that modal loop. Clicking OK ends the loop, so wynik is what Pokaz returned.
  const int wynik = runModal([&] { return d.Pokaz(kalvar::form::PITO, "JAN NOWAK"); },
                             [&](QWidget& okno) {
                               EXPECT_EQ(&okno, &d);
                               EXPECT_EQ(d.windowTitle(), QStringLiteral("Raport weryfikacji"));
                               // The label starts with a space, then the form's printed name with
                               // its slash, then the person exactly as passed.
                               EXPECT_EQ(d.ZeznanieLbl()->text(), QStringLiteral(" PIT/O JAN NOWAK"));
                               QTableWidget* g = d.BledyGrid();
                               EXPECT_EQ(g->horizontalHeaderItem(0)->text(), QStringLiteral("Pozycja"));
                               EXPECT_EQ(g->horizontalHeaderItem(1)->text(), QStringLiteral("Opis"));
                               ASSERT_EQ(g->rowCount(), 3);
                               QStringList wiersze;
                               // Each row's two cells are joined with "|", so a single comparison
                               // checks both the content and the order of all three findings.
                               for (int r = 0; r < 3; ++r) wiersze << g->item(r, 0)->text() + "|" + g->item(r, 1)->text();
                               EXPECT_EQ(wiersze, (QStringList{"1|Kwota nie podana", "20|Kwota ujemna",
                                                               "|Do zestawu należy dołączyć PIT/B"}));
                               QTest::mouseClick(d.OkBtn(), Qt::LeftButton);
                             });
  EXPECT_EQ(wynik, QDialog::Accepted);
  ClearBledy();
}

TEST_F(Dialogi, TBladXMLFrmShowsTheMessageUnderItsHeadingAndCopiesBoth) {
  TBladXMLFrm d;
  // The second tab is made current before showing, so the check inside the dialog proves that
  // Pokaz switches back to the error tab rather than keeping whichever tab was last open.
  d.MainPageControl()->setCurrentIndex(1);
  const std::string komunikat = "Element 'P_13': This element is not expected.\nElement 'Pouczenia': missing.";
  runModal([&] { return d.Pokaz(komunikat, Dokument()); },
           [&](QWidget&) {
             EXPECT_EQ(d.windowTitle(), QStringLiteral("Błąd przy weryfikacji pliku XML"));
             EXPECT_EQ(d.MainPageControl()->currentWidget()->objectName(), QStringLiteral("TabError"));
             EXPECT_EQ(d.MainPageControl()->tabText(0), QStringLiteral("Komunikat błędu"));
             EXPECT_EQ(d.MainPageControl()->tabText(1), QStringLiteral("Dokument do wysyłki"));
             // The error pane holds a fixed heading, three line breaks, then the parser's message
             // unchanged; the Copy button is expected to put this same combined text on the
             // clipboard.
             const QString oczekiwany = QStringLiteral("Komunikat z analizatora składni XML\n\n\n") +
                                        QString::fromStdString(komunikat);
             EXPECT_EQ(d.mError()->toPlainText(), oczekiwany);
             // The document laid out on lines for reading.
             EXPECT_TRUE(d.mXML()->toPlainText().contains(QStringLiteral("\n  <Naglowek>\n")))
                 << d.mXML()->toPlainText().toStdString();
             // The clipboard is emptied first so that a value left over from earlier cannot
             // satisfy the check after the click.
             QApplication::clipboard()->clear();
             QTest::mouseClick(d.CopyBtn(), Qt::LeftButton);
             EXPECT_EQ(QApplication::clipboard()->text(), oczekiwany);
             QTest::mouseClick(d.CloseBtn(), Qt::LeftButton);
           });
  EXPECT_FALSE(d.isVisible());
}

// Each row gives raw bytes and the text expected back. A sequence cut short, or a lead byte
// followed by a non-continuation byte, ends decoding at the last complete character. A surrogate
// code point instead becomes "?", and decoding goes on past it. Empty input gives empty output.
TEST(TShowXML, DekodujUtf8StopsAtTheFirstBrokenSequence) {
  struct Przypadek {
    std::string wej, wyj;
  };
  const Przypadek przypadki[] = {
      {"abc", "abc"},
      {"\xC5\x81\xC3\xB3" "d" "\xC5\xBA", "Łódź"},
      {"\xE2\x82\xAC 5", "€ 5"},
      {"ab\xC5", "ab"},             // cut short by the end of the text
      {"ab\xE2\x82", "ab"},
      {"a\xC5x\xC5\x81", "a"},      // the next byte is not a continuation byte
      {"\xED\xA0\x80z", "?z"},      // a surrogate UTF-8 cannot carry
      {"", ""},
  };
  // On failure the input bytes are printed, so the failing row of the table can be identified.
  for (const Przypadek& p : przypadki) EXPECT_EQ(TShowXML::DekodujUtf8(p.wej), p.wyj) << p.wej;
}

TEST_F(Dialogi, TShowXMLShowsTheTextIndentedOrAsFarAsItDecodes) {
  TShowXML d;
  // Wypelnij fills the window without showing it. The text is shown with an XML declaration added
  // and children indented by two spaces per level, with wrapping off and editing blocked.
  d.Wypelnij("Odpowiedź otrzymana z systemu e-Deklaracje", "<a><b>Łódź</b></a>");
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Odpowiedź otrzymana z systemu e-Deklaracje"));
  EXPECT_EQ(d.mXml()->toPlainText(),
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n  <b>Łódź</b>\n</a>\n"));
  EXPECT_EQ(d.mXml()->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_TRUE(d.mXml()->isReadOnly());

  // Invalid UTF-8: the window's own decoding up to the broken sequence ...
  d.Wypelnij("x", "<a>\xC5\x81\xC5</a>");
  EXPECT_EQ(d.mXml()->toPlainText(), QStringLiteral("<a>Ł"));
  // ... or the text unchanged when that gives nothing.
  d.Wypelnij("x", "\xC5<a/>");
  EXPECT_EQ(d.mXml()->toPlainText(), QString::fromUtf8("\xC5<a/>"));
}

TEST_F(Dialogi, TShowXMLATextTheParserRejectsRaisesAndTheWindowStaysClosed) {
  TShowXML d;
  bool otwarte = false;
  // The zero-delay timer fires only once events are processed. If Pokaz had opened a modal window,
  // the timer would find and close it. Pokaz must instead throw on the malformed text, so the
  // timer fires later, at processEvents, and finds no modal window.
  QTimer::singleShot(0, [&] {
    otwarte = QApplication::activeModalWidget() != nullptr;
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  EXPECT_THROW(d.Pokaz("Informacja wysłana do systemu e-Deklaracje", "<a><b></a>"), std::runtime_error);
  QApplication::processEvents();
  EXPECT_FALSE(otwarte);
  EXPECT_FALSE(d.isVisible());
}

// ---- what the windows show for each way a build ends ------------------------------------------

TEST_F(Dialogi, PokazWynikShowsEachReasonInItsWindow) {
  // The recorded message boxes that the code under test shows; each entry has a kind and a text.
  auto& komunikaty = messages;
  TTworzXmlFrm b;
  b.Doc = Dokument();
  using P = TWynikXml::TPowod;

  // A default-built result counts as success: true is returned and no box is shown.
  EXPECT_TRUE(PokazWynik(TWynikXml{}, b));
  EXPECT_TRUE(komunikaty.empty());

  // A missing file and a general error are reported the same way: an error box with the result's
  // text verbatim, and false returned.
  for (P p : {P::BrakPliku, P::Blad}) {
    TWynikXml w;
    w.Powod = p;
    w.Komunikat = "Brak pliku: /x/Pliki_XSD/PIT-37(30).xsd";
    EXPECT_FALSE(PokazWynik(w, b));
    EXPECT_EQ(komunikaty.last().kind, kalvar::MessageKind::Error);
    EXPECT_EQ(komunikaty.last().text, w.Komunikat);
  }
  // Emptied here so that the final check covers only the two window cases below.
  komunikaty.clear();

  TWynikXml weryf;
  weryf.Powod = P::Weryfikacja;
  weryf.Rodzaj = kalvar::form::PIT37;
  weryf.Osoba = "ANNA NOWAK";
  QString etykieta;
  // runModal needs an int back, so the bool result is mapped to 1 or 0.
  runModal([&] { return PokazWynik(weryf, b) ? 1 : 0; },
           [&](QWidget& okno) {
             auto* r = qobject_cast<TWeryfRaport*>(&okno);
             ASSERT_NE(r, nullptr);
             etykieta = r->ZeznanieLbl()->text();
             r->accept();
           });
  EXPECT_EQ(etykieta, QStringLiteral(" PIT-37 ANNA NOWAK"));

  TWynikXml schemat;
  schemat.Powod = P::Schemat;
  schemat.Komunikat = "Element 'Naglowek': This element is not expected.";
  QString dokument;
  runModal([&] { return PokazWynik(schemat, b) ? 1 : 0; },
           [&](QWidget& okno) {
             auto* o = qobject_cast<TBladXMLFrm*>(&okno);
             ASSERT_NE(o, nullptr);
             dokument = o->mXML()->toPlainText();
             o->accept();
           });
  // The schema window shows the builder's document in its indented form, which is what
  // toString(true) produces.
  EXPECT_EQ(dokument.toStdString(), b.Doc.toString(true));
  EXPECT_TRUE(komunikaty.empty());
}

TEST_F(Dialogi, ZapiszXmlProposesTheNameAndSavesTheDocumentAsBuilt) {
  dataModule();
  // The names are stored with spaces around them; the proposed file name at the check below has
  // them trimmed: first name, last name, form, ".xml".
  database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, IMIE_POD, NAZWISKO_POD) "
                  "VALUES (7, 2023, 'PIT-37', '30', ' ANNA ', 'NOWAK ')");
  auto& komunikaty = messages;
  TTworzXmlFrm b;
  b.Doc = Dokument();
  // A folder named after the process id, so parallel runs do not collide; it is removed at the
  // end.
  const fs::path folder = fs::temp_directory_path() / ("kalvar-zapis-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  QString proponowana;
  const int wynik = runModal([&] { return ZapiszXml(b, 7) ? 1 : 0; },
                             [&](QWidget& okno) {
                               auto* d = qobject_cast<QFileDialog*>(&okno);
                               ASSERT_NE(d, nullptr);
                               // The proposed name is read first. The dialog is then pointed at
                               // the temporary folder with the same name selected, so the file
                               // lands there under the proposed name.
                               proponowana = QFileInfo(d->selectedFiles().value(0)).fileName();
                               d->setDirectory(QString::fromStdString(folder.string()));
                               d->selectFile(proponowana);
                               // QFileDialog's accept override is protected, so the call goes
                               // through QDialog, where accept is public.
                               static_cast<QDialog*>(d)->accept();
                             });
  EXPECT_EQ(proponowana, QStringLiteral("ANNA NOWAK PIT-37.xml"));
  EXPECT_EQ(wynik, 1);
  // The file is read in binary mode and compared with the unindented toString, so the saved bytes
  // must match the document exactly.
  std::ifstream f(folder / "ANNA NOWAK PIT-37.xml", std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  EXPECT_EQ(s.str(), b.Doc.toString());
  EXPECT_TRUE(komunikaty.empty());

  // Saving into a subfolder that does not exist fails: false is returned and exactly one error
  // text is shown.
  EXPECT_FALSE(ZapiszXmlDo(b, (folder / "brak" / "x.xml").string()));
  EXPECT_EQ(komunikaty.texts(), std::vector<std::string>{"Nie udało się zapisać pliku!"});
  std::error_code ec;
  // The error_code overload is used, so a failed cleanup cannot throw and fail the test after its
  // checks.
  fs::remove_all(folder, ec);
}

}  // namespace
