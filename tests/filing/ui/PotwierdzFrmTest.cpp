// The e-filing window offscreen on the suite's database: building, signing and sending a
// PIT-37 through the wizard to the gateway double, status checks, the buttons of a row.
#include "filing/ui/PotwierdzFrm.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/dictionaries/Slowniki.h"
#include "core/dictionaries/rokPliki.h"
#include "core/storage/ed.h"
#include "filing/TworzXmlFrm.h"
#include "filing/Wysylka.h"
#include "filing/ui/PolaczenieFrm.h"
#include "filing/ui/SendDocFrm.h"
#include "filing/ui/ShowXML.h"
#include "printing/WydrukFrm.h"
#include "widgets/zz_EditCalc.h"
#include "support/GatewayAnswers.h"
#include "support/net/GatewayDouble.h"
#include "support/qt/ProgramFolder.h"
#include "filing/ui/BramkaTest.h"

namespace {

namespace fs = std::filesystem;
using kalvar::test::GatewayDouble;
using namespace kalvar::test;

// Each test gets a fresh program folder whose ini points production requests at the gateway
// double. The tax offices are loaded from the shipped data, and the window is given hooks:
// printing only counts, and opening a URL only records it.
class EFiling : public BramkaTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Reset here and again in TearDown, so an option a test switches on, such as opening the
    // receipt form in the browser, cannot reach the next test.
    resetOptionGlobals();
    // The tax offices of the shipped list, then a program folder of the test's own with the
    // small schemas of the builder's tests and the receipt's template.
    UstawKatalogProgramu(KALVAR_DATA_DIR "/");
    WczytajSlowniki(2023);
    folder_ = std::make_unique<ProgramFolder>();
    // The schemas and the receipt template are linked rather than copied, so the folder holds only
    // links and its removal leaves the targets intact.
    fs::create_symlink((fs::path(KALVAR_TEST_FIXTURES) / "../../fixtures/program/Pliki_XSD").lexically_normal(),
                       fs::path(folder_->path()) / "Pliki_XSD");
    fs::create_symlink(fs::path(KALVAR_DATA_DIR) / "UPO_6.fr3", fs::path(folder_->path()) / "UPO_6.fr3");
    // By default the test gateway is port 1 on the loopback address, where nothing listens, so any
    // test-gateway request fails unless a test passes the double's URL.
    Ini();
    wydruk_.Pokaz = [this](const kalvar::report::Report&, const std::string&) { ++wydrukow_; };
    // The window keeps pointers to budowa_ and wydruk_; TearDown resets okno_ first, so it never
    // outlives them.
    okno_ = std::make_unique<TPotwierdzFrm>(&budowa_, nullptr, &wydruk_);
    // Replaces the launch of an external viewer: the URL is recorded, and success is reported to
    // the window.
    okno_->Otworz = [this](const QUrl& u) {
      otwarte_.push_back(u);
      return true;
    };
  }
  void TearDown() override {
    okno_.reset();
    folder_.reset();
    resetOptionGlobals();
    WindowTest::TearDown();
  }

  void Ini(const std::string& test = "") {
    folder_->writeIni(SekcjaBramki() + "Test=" + (test.empty() ? "https://127.0.0.1:1/uslugi/dokumenty" : test) +
                      "\n");
  }
  // A PIT-37 of 2023 whose taxpayer passes the verification.
  void Zestaw(int id) {
    // A set that is not yet sent and has no reference number; the Polish letters let the tests
    // check the window title and the sent document keep them intact.
    database().exec(
        "INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, WYSLANO, NR_REFER, URZAD, NIP_PES_POD, NAZWISKO_POD, "
        "IMIE_POD, DATAUR_POD, KRAJ_POD, WOJEW_POD, POWIAT_POD, GMINA_POD, POSESJA_POD, MIASTO_POD, KOD_POCZT_POD) "
        "VALUES (" +
        std::to_string(id) +
        ", 2023, 'PIT-37', '30', 'N', '', 'URZĄD SKARBOWY ŁÓDŹ-POLESIE', '44051401359', 'ŻÓŁĆ', 'ŁUKASZ', "
        "'1944-05-14', 'POLSKA', 'ŁÓDZKIE', 'ŁÓDŹ', 'ŁÓDŹ', '1', 'ŁÓDŹ', '90-001')");
  }
  // A row of EPITY with the next id, as the program writes them.
  void Wiersz(int zest, const std::string& nrRef, const std::string& rodz, int status,
              const std::string& send = "<a/>", const std::string& answ = "<b/>") {
    recEPity r;
    // Row numbers come from the data module's sequence, so rows added here never clash with those
    // the window adds.
    r.Nr_Wpis = dataModule().NextId();
    r.Zest_Id = zest;
    r.Nr_Refer = nrRef;
    r.Rodz = rodz;
    r.Status = status;
    r.Opis_Stat = "opis " + std::to_string(status);
    // The plain and _PL copies get the same XML, so either column read back gives the same text.
    r.Xml_Send = r.Xml_Send_PL = send;
    r.Xml_Answ = r.Xml_Answ_PL = answ;
    r.Data_Wysl = *kalvar::Date::fromYmd(2024, 4, 10);
    ed().ZapiszEPity(r);
  }
  // Reads one column of one set inside a read-committed transaction; the column name is pasted
  // into the SQL. An empty string comes back when no set has that id.
  std::string Kolumna(int zest, const char* kolumna) {
    kalvar::db::Statement st(database().connection(), std::string("SELECT ") + kolumna + " FROM ZESTAW WHERE ZEST_ID = ?");
    kalvar::db::Transaction tr(database().connection(), kalvar::db::Isolation::ReadCommitted);
    st.setInt(0, zest);
    const auto r = st.first(tr);
    return r ? r->getString(0) : "";
  }
  // The enabled state of the six row buttons in a fixed order: check status, sent XML, delete,
  // ministry receipt, received XML, printed receipt. The tests compare whole vectors in this
  // order.
  std::vector<bool> Przyciski() const {
    std::vector<bool> w;
    for (QPushButton* b : {okno_->CheckStatusBtn(), okno_->XMLSentBtn(), okno_->DeleteBtn(), okno_->UPO_MF_Btn(),
                           okno_->XMLReceivedBtn(), okno_->UPO_WL_Btn()})
      w.push_back(b->isEnabled());
    return w;
  }

  std::unique_ptr<ProgramFolder> folder_;
  TTworzXmlFrm budowa_;
  TWydrukFrm wydruk_;
  int wydrukow_ = 0;
  std::vector<QUrl> otwarte_;
  std::unique_ptr<TPotwierdzFrm> okno_;
};

TEST_F(EFiling, ASetWithoutRowsOffersOnlyTheSend) {
  Zestaw(701);
  // The title is first name then last name; the send button names the set's main form, with "&"
  // marking its shortcut key.
  okno_->Przygotuj(701);
  EXPECT_EQ(T(okno_->windowTitle()), "ŁUKASZ ŻÓŁĆ");
  EXPECT_EQ(T(okno_->SendBtn()->text()), "&Wyślij PIT-37");
  EXPECT_EQ(okno_->DBGrid1()->rowCount(), 0);
  EXPECT_EQ(Przyciski(), std::vector<bool>(6, false));
  EXPECT_FALSE(okno_->Komun()->isVisibleTo(okno_.get()));
  QStringList naglowki;
  for (int k = 0; k < 5; ++k) naglowki << okno_->DBGrid1()->horizontalHeaderItem(k)->text();
  EXPECT_EQ(naglowki, (QStringList{"Adres", "Wysłano", "Numer referencyjny", "Status", "Opis statusu"}));
}

TEST_F(EFiling, BuiltSignedSentThenCheckedUntilTheReceipt) {
  Zestaw(702);
  okno_->Przygotuj(702);
  // The user sends: the declaration is built (its progress lets events run, so the wizard is
  // waited for), the wizard opens over the window.
  bool otwarty = false;
  QTimer czekaj;
  czekaj.setInterval(5);
  QObject::connect(&czekaj, &QTimer::timeout, [&] {
    // The build's progress window can be the active modal widget first, so the timer waits until
    // the wizard itself is on top.
    if (QApplication::activeModalWidget() != &okno_->Kreator()) return;
    czekaj.stop();
    otwarty = true;
    // Goes through the wizard as a user would: amount 0, sign with it, send, then finish.
    [&] {
        TSendDocFrm& k = okno_->Kreator();
        EXPECT_TRUE(k.mPlikPodst()->toPlainText().contains(QStringLiteral("<Podmiot1")));
        type(k.EdKwota(), QStringLiteral("0"));
        QTest::mouseClick(k.PodpisKwotaBtn(), Qt::LeftButton);
        QTest::mouseClick(k.NextBtn(), Qt::LeftButton);  // "W&yślij"
        EXPECT_TRUE(k.Wynik().Przyjeta) << k.Wynik().Blad;
        QTest::mouseClick(k.NextBtn(), Qt::LeftButton);  // "&Zakończ"
    }();
    // If finishing did not close the wizard, as after a failed send, it is rejected, so
    // SendBtnClick returns instead of waiting forever.
    if (okno_->Kreator().isVisible()) okno_->Kreator().reject();
  });
  czekaj.start();
  okno_->SendBtnClick();
  czekaj.stop();
  // If the wizard never opened, the recorded messages are printed, since a box shown during the
  // build is the likely reason.
  ASSERT_TRUE(otwarty) << ::testing::PrintToString(messages.texts());
  EXPECT_FALSE(okno_->Kreator().isVisible());
  ASSERT_EQ(okno_->DBGrid1()->rowCount(), 1);
  // The reference number the double issued for the send, which the new row must show.
  const std::string nr = bramka_->given().back();
  EXPECT_EQ(T(okno_->DBGrid1()->item(0, 0)->text()), "Urząd");
  EXPECT_EQ(T(okno_->DBGrid1()->item(0, 2)->text()), nr);
  EXPECT_EQ(T(okno_->DBGrid1()->item(0, 3)->text()), "301");
  // The document that went out is the built declaration with the authorising data.
  const std::string wyslany = bramka_->requests().back().document;
  EXPECT_NE(wyslany.find("<podp:PESEL>44051401359</podp:PESEL>"), std::string::npos) << wyslany;
  EXPECT_NE(wyslany.find("ŁUKASZ"), std::string::npos);
  // Sent, without a receipt yet: no receipt buttons.
  EXPECT_EQ(Przyciski(), (std::vector<bool>{true, true, true, false, true, false}));
  // Sending marks the set as sent at once, but its reference number is stored only when a status
  // check brings the receipt status.
  EXPECT_EQ(Kolumna(702, "WYSLANO"), "T");
  EXPECT_EQ(Kolumna(702, "NR_REFER"), "");

  // The first check: still being processed; the second: the receipt.
  okno_->CheckStatusBtnClick();
  EXPECT_EQ(messages.last().text, "Status: 301\nOpis: Dokument w trakcie przetwarzania");
  ASSERT_EQ(okno_->DBGrid1()->rowCount(), 2);
  EXPECT_EQ(Przyciski(), (std::vector<bool>{true, true, true, false, true, false}));
  okno_->CheckStatusBtnClick();
  EXPECT_EQ(messages.last().text, "Status: 200\nOpis: Przetwarzanie dokumentu zakończone poprawnie, pobierz UPO");
  ASSERT_EQ(okno_->DBGrid1()->rowCount(), 3);
  // After a check, the current row moves to the newly added last row.
  EXPECT_EQ(okno_->Biezacy()->Nr_Wpis, okno_->Wiersze().back().Nr_Wpis);
  EXPECT_EQ(Przyciski(), std::vector<bool>(6, true));
  EXPECT_EQ(Kolumna(702, "WYSLANO"), "T");
  EXPECT_EQ(Kolumna(702, "NR_REFER"), nr);
  EXPECT_TRUE(okno_->StatusBar()->currentMessage().isEmpty());

  // "UPO &WŁ" prints the receipt of the row's number on the program's template.
  QTest::mouseClick(okno_->UPO_WL_Btn(), Qt::LeftButton);
  EXPECT_EQ(wydrukow_, 1);
  EXPECT_EQ(wydruk_.BiezacyRodzaj(), TOknoWydruku::RodzajUPO);
  // Going back to the send row disables the receipt buttons again.
  okno_->UstawBiezacy(0);
  EXPECT_EQ(Przyciski(), (std::vector<bool>{true, true, true, false, true, false}));
}

TEST_F(EFiling, ATestRowIsCheckedAtTheTestGatewayAndEveryCheckAddsARow) {
  Zestaw(703);
  // The test gateway now points at the double. The stored kind is "t", yet the grid shows "Test"
  // and the rows added by checks have "T".
  Ini(bramka_->url());
  Wiersz(703, "testowy", "t", 301);
  okno_->Przygotuj(703);
  ASSERT_EQ(okno_->DBGrid1()->rowCount(), 1);
  EXPECT_EQ(T(okno_->DBGrid1()->item(0, 0)->text()), "Test");
  // Two scripted answers, used one per check in order.
  bramka_->script(GatewayDouble::kRequestUPO, {200, OdpowiedzStatusu(302, "Dokument w trakcie weryfikacji")});
  bramka_->script(GatewayDouble::kRequestUPO, {200, OdpowiedzStatusu(302, "Dokument w trakcie weryfikacji")});
  okno_->CheckStatusBtnClick();
  // Reselecting the first row makes the second check also concern "testowy"; each new row copies
  // the reference number of the checked row.
  okno_->UstawBiezacy(0);
  okno_->CheckStatusBtnClick();
  const auto& w = okno_->Wiersze();
  ASSERT_EQ(w.size(), 3u);
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(w[i].Rodz, "T");
    EXPECT_EQ(w[i].Status, 302);
    EXPECT_EQ(w[i].Nr_Refer, "testowy");
  }
  EXPECT_EQ(bramka_->requests().back().refId, "testowy");
  // Checks at the test gateway never mark the set as sent.
  EXPECT_EQ(Kolumna(703, "WYSLANO"), "N");

  // A gateway that answers with an HTTP error, and one that cannot be reached: nothing recorded.
  bramka_->script(GatewayDouble::kRequestUPO, {503, "<przerwa/>"});
  okno_->CheckStatusBtnClick();
  EXPECT_TRUE(messages.last().text.starts_with("Sprawdź czy nie ma przerwy w działaniu systemu e-Deklaracje."));
  Ini();
  okno_->CheckStatusBtnClick();
  EXPECT_TRUE(messages.last().text.starts_with("Sprawdzanie statusu dokumentu zakończone błędem."));
  EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Error);
  EXPECT_EQ(okno_->Wiersze().size(), 3u);
  EXPECT_TRUE(okno_->StatusBar()->currentMessage().isEmpty());
}

TEST_F(EFiling, ARefusalShowsInTheWindowAndEveryDescriptionCanBeReadWhole) {
  Zestaw(707);
  // The set is marked as sent in advance, so the refusal below can be seen to clear the mark.
  database().exec("UPDATE ZESTAW SET WYSLANO = 'T' WHERE ZEST_ID = 707");
  Wiersz(707, "nr-707", "U", 301);
  okno_->Przygotuj(707);
  EXPECT_TRUE(okno_->StatusBar()->currentMessage().isEmpty());
  // Status 401 lies in the 400–499 range, which the window treats as a refusal.
  bramka_->script(GatewayDouble::kRequestUPO,
                  {200, OdpowiedzStatusu(401, "Błąd weryfikacji dokumentu: niezgodność ze schematem")});
  okno_->CheckStatusBtnClick();
  EXPECT_EQ(messages.last().text,
            "Deklaracja odrzucona przez bramkę (status 401): Błąd weryfikacji dokumentu: niezgodność ze schematem");
  EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Warning);
  EXPECT_EQ(Kolumna(707, "WYSLANO"), "N");
  ASSERT_EQ(okno_->DBGrid1()->rowCount(), 2);
  const QString odmowa =
      QStringLiteral("Deklaracja odrzucona przez bramkę (status 401): Błąd weryfikacji dokumentu: niezgodność ze schematem");
  EXPECT_EQ(okno_->StatusBar()->currentMessage(), odmowa);
  // The description cell's tooltip holds only the gateway's own description, that is, the refusal
  // text after its prefix.
  EXPECT_EQ(okno_->DBGrid1()->item(1, 4)->toolTip(), odmowa.mid(odmowa.indexOf(QStringLiteral("Błąd"))));
  // The refused status is drawn in a different colour from the 301 row's status.
  EXPECT_NE(okno_->DBGrid1()->item(1, 3)->foreground().color(), okno_->DBGrid1()->item(0, 3)->foreground().color());
  // The window opened again says so as well.
  okno_->Przygotuj(707);
  EXPECT_EQ(okno_->StatusBar()->currentMessage(), odmowa);

  // An answer of 200: its whole description in the tooltip of its cell; the refusal is past.
  bramka_->script(GatewayDouble::kRequestUPO, {200, OdpowiedzUPO(Upo("nr-707"))});
  okno_->CheckStatusBtnClick();
  ASSERT_EQ(okno_->DBGrid1()->rowCount(), 3);
  EXPECT_EQ(T(okno_->DBGrid1()->item(2, 4)->toolTip()), "Przetwarzanie dokumentu zakończone poprawnie, pobierz UPO");
  EXPECT_TRUE(okno_->StatusBar()->currentMessage().isEmpty());
  EXPECT_EQ(Kolumna(707, "WYSLANO"), "T");
}

// What a status check found is said in its box: a refusal (status 400 to 499) as a warning
// that says the declaration was refused and why, an HTTP error as a warning too, any other
// answer as an information.
TEST_F(EFiling, AStatusCheckThatFindsARefusalWarnsAndAnyOtherAnswerInforms) {
  Zestaw(710);
  Wiersz(710, "nr-710", "U", 301);
  okno_->Przygotuj(710);
  struct Przypadek {
    const char* co;
    GatewayDouble::Answer odpowiedz;
    kalvar::MessageKind rodzaj;
    const char* tekst;
  } const przypadki[] = {
      {"408", {200, OdpowiedzStatusu(408, "Dokument z niepoprawnym podpisem")}, kalvar::MessageKind::Warning,
       "Deklaracja odrzucona przez bramkę (status 408): Dokument z niepoprawnym podpisem"},
      {"HTTP 503", {503, "<przerwa/>"}, kalvar::MessageKind::Warning,
       "Sprawdź czy nie ma przerwy w działaniu systemu e-Deklaracje.\nBramka odpowiedziała błędem HTTP: HTTP/1.1 503 "
       "Service Unavailable"},
      {"302", {200, OdpowiedzStatusu(302, "Dokument w trakcie weryfikacji")}, kalvar::MessageKind::Information,
       "Status: 302\nOpis: Dokument w trakcie weryfikacji"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.co);
    // The first row is reselected each round. Otherwise the current row would be the one the
    // previous check added, since the current row follows each new row.
    okno_->UstawBiezacy(0);
    bramka_->script(GatewayDouble::kRequestUPO, p.odpowiedz);
    okno_->CheckStatusBtnClick();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.last().kind, p.rodzaj);
    EXPECT_EQ(messages.last().text, p.tekst);
  }
}

// A send whose answer was cut off has no reference number: its row cannot be checked, and the
// window says why, on the button and in the status bar.
TEST_F(EFiling, ARowWithoutAReferenceNumberCannotBeCheckedAndTheWindowSaysWhy) {
  Zestaw(709);
  Wiersz(709, "nr-709", "U", 301);
  // Scripted so that the send through TWysylka ends without an answer, as the assert on
  // BezOdpowiedzi confirms; the send writes a second row with no reference number.
  bramka_->script(GatewayDouble::kSendUnsign, {200, OdpowiedzWysylki("ref-cut", 200), 0, false, false, true});
  ASSERT_TRUE(TWysylka().Wyslij(709, "<Deklaracja/>", false).BezOdpowiedzi);
  okno_->Przygotuj(709);
  ASSERT_EQ(okno_->DBGrid1()->rowCount(), 2);
  // The current row is the new one, the row without a number, so the check button is disabled and
  // explains why.
  ASSERT_EQ(okno_->Biezacy()->Nr_Wpis, okno_->Wiersze().back().Nr_Wpis);
  const QString dlaczego = QString::fromUtf8(TWysylka::kBezNumeru);
  EXPECT_EQ(Przyciski(), (std::vector<bool>{false, true, true, false, true, false}));
  EXPECT_EQ(okno_->CheckStatusBtn()->toolTip(), dlaczego);
  EXPECT_EQ(okno_->StatusBar()->currentMessage(), dlaczego);

  // Called all the same (a shortcut, a script): refused, nothing asked, nothing recorded.
  const std::size_t przed = bramka_->requests().size();
  okno_->CheckStatusBtnClick();
  EXPECT_EQ(messages.last().text, TWysylka::kBezNumeru);
  EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Warning);
  EXPECT_EQ(bramka_->requests().size(), przed);
  EXPECT_EQ(okno_->Wiersze().size(), 2u);

  // The older send has its number: it can be checked, and nothing needs saying.
  okno_->UstawBiezacy(0);
  EXPECT_EQ(Przyciski(), (std::vector<bool>{true, true, true, false, true, false}));
  EXPECT_TRUE(okno_->CheckStatusBtn()->toolTip().isEmpty());
  EXPECT_TRUE(okno_->StatusBar()->currentMessage().isEmpty());
}

TEST_F(EFiling, AStatusCheckGivenUpChangesNothing) {
  Zestaw(708);
  Wiersz(708, "nr-708", "U", 301);
  okno_->Przygotuj(708);
  // The answer is scripted to be held back, so the check stays waiting until the window's Przerwij
  // is pressed.
  bramka_->script(GatewayDouble::kRequestUPO, {200, "", 0, false, true});
  {
    // The guard presses Przerwij once the double has the request; its destructor releases the
    // double at the closing brace, before the checks that follow.
    PrzerwijPoOdebraniu przerwij;
    okno_->CheckStatusBtnClick();
    EXPECT_TRUE(przerwij.Nacisniety());
  }
  EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages.texts());
  EXPECT_EQ(okno_->Wiersze().size(), 1u);
  EXPECT_TRUE(okno_->StatusBar()->currentMessage().isEmpty());
}

TEST_F(EFiling, DeletingAsksFirst) {
  Zestaw(704);
  Wiersz(704, "a", "U", 301);
  Wiersz(704, "b", "U", 200);
  okno_->Przygotuj(704);
  // Answers are queued in order: the first delete question gets No, the second gets Yes.
  messages.answers({false, true});
  QTest::mouseClick(okno_->DeleteBtn(), Qt::LeftButton);
  EXPECT_EQ(messages.last().text, "Usunąć bieżącą pozycję z wykazu?");
  EXPECT_EQ(okno_->Wiersze().size(), 2u);
  QTest::mouseClick(okno_->DeleteBtn(), Qt::LeftButton);
  ASSERT_EQ(okno_->Wiersze().size(), 1u);
  EXPECT_EQ(okno_->Wiersze()[0].Nr_Refer, "a");
  EXPECT_EQ(okno_->DBGrid1()->rowCount(), 1);
  // A double click shows the current row's status and description; here the label reads "Opis
  // :", padded, unlike the status-check box.
  okno_->DBGrid1DblClick();
  EXPECT_EQ(messages.last().text, "Status: 301\nOpis   : opis 301");
}

TEST_F(EFiling, TheMinistrysReceiptFormGetsTheNumberFromTheClipboard) {
  Zestaw(705);
  Wiersz(705, "nr-705", "U", 200);
  okno_->Przygotuj(705);
  // The ministry's receipt form is expected beside the program, at the program folder's path
  // joined with the file name.
  const std::string pdf = folder_->path() + "UPO_v6-0.pdf";
  // No form beside the program: the number is copied all the same, and the file is missing.
  QApplication::clipboard()->clear();
  // Without the file, the number is still copied, with two boxes: the instructions, then the
  // missing file. Nothing is opened.
  okno_->UPO_MF_BtnClick();
  EXPECT_EQ(T(QApplication::clipboard()->text()), "nr-705");
  ASSERT_EQ(messages.count(), 2u);
  EXPECT_EQ(messages.texts()[0],
            "Do schowka został skopiowany numer referencyjny dokumentu.\n"
            "Po uruchomieniu programu należy wstawić skopiowany numer\n"
            "wciskając Ctrl+V i kliknąć przycisk [Sprawdź status dokumentu].");
  EXPECT_EQ(messages.texts()[1], "Brak pliku: " + pdf);
  EXPECT_TRUE(otwarte_.empty());

  // Once the file exists, the next click opens it through the recording hook.
  std::ofstream(pdf) << "%PDF-1.4";
  okno_->UPO_MF_BtnClick();
  ASSERT_EQ(otwarte_.size(), 1u);
  EXPECT_EQ(otwarte_[0], QUrl::fromLocalFile(QString::fromStdString(pdf)));

  // With the browser option on, the form's web address is opened instead, and the instructions
  // mention the browser.
  OpcjaUpoWPrzegladarce = true;
  messages.clear();
  okno_->UPO_MF_BtnClick();
  ASSERT_EQ(otwarte_.size(), 2u);
  EXPECT_EQ(otwarte_[1].toString(), "https://www.finanse.mf.gov.pl/documents/766655/1481810/UPO_v6-0.pdf");
  EXPECT_NE(messages.last().text.find("Po uruchomieniu przeglądarki należy wstawić skopiowany numer"),
            std::string::npos);
}

TEST_F(EFiling, TheXmlSentAndReceivedAreShownAnAnswerThatIsNoXmlAsItCame) {
  Zestaw(706);
  // A row with status 0 whose received text is not XML.
  Wiersz(706, "x", "U", 0, "<Deklaracja><Imie>ŁUKASZ</Imie></Deklaracja>", "Service Unavailable <b>");
  okno_->Przygotuj(706);
  std::vector<std::string> pokazane;
  // Records each viewer's title and text, then closes it so runModal returns.
  auto czytaj = [&](QWidget& w) {
    auto* d = qobject_cast<TShowXML*>(&w);
    ASSERT_NE(d, nullptr);
    pokazane.push_back(T(d->windowTitle()) + "|" + T(d->mXml()->toPlainText()));
    d->accept();
  };
  runModal(
      [&] {
        okno_->XMLSentBtnClick();
        return 0;
      },
      czytaj);
  runModal(
      [&] {
        okno_->XMLReceivedBtnClick();
        return 0;
      },
      czytaj);
  ASSERT_EQ(pokazane.size(), 2u);
  // The sent XML is shown indented with a declaration; the received text, which does not parse, is
  // shown exactly as stored, and neither view shows a message box.
  EXPECT_EQ(pokazane[0],
            "Informacja wysłana do systemu e-Deklaracje|<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Deklaracja>\n"
            "  <Imie>ŁUKASZ</Imie>\n</Deklaracja>\n");
  EXPECT_EQ(pokazane[1], "Odpowiedź otrzymana z systemu e-Deklaracje|Service Unavailable <b>");
  EXPECT_TRUE(messages.empty());
}

}  // namespace
