// The sending wizard offscreen on the suite's database, sending to the local gateway double.
#include "filing/ui/SendDocFrm.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/storage/ed.h"
#include "filing/Koperty.h"
#include "filing/TworzXmlFrm.h"
#include "filing/ui/PolaczenieFrm.h"
#include "widgets/zz_EditCalc.h"
#include "support/GatewayAnswers.h"
#include "support/GatewayRows.h"
#include "support/TestCertificates.h"
#include "support/net/GatewayDouble.h"
#include "support/qt/ProgramFolder.h"
#include "filing/ui/BramkaTest.h"

namespace {

using kalvar::test::GatewayDouble;
using kalvar::test::OdpowiedzWysylki;

// Each test gets a program folder whose ini holds only the gateway section, a one-element document
// in the builder, and a wizard over that builder. The wizard's certificate folder is inside the
// program folder; only the certificate test creates it.
class Kreator : public kalvar::test::BramkaTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    folder_ = std::make_unique<kalvar::test::ProgramFolder>();
    folder_->writeIni(SekcjaBramki());
    budowa_.Doc = kalvar::XmlDocument::parse(
        "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/test/\"><Naglowek><Rok>2023</Rok></Naglowek></Deklaracja>");
    okno_ = std::make_unique<TSendDocFrm>(budowa_);
    // Set after construction; Przygotuj reads it when it lists the certificates.
    okno_->FolderCert = folder_->path() + "certyfikaty";
  }
  void TearDown() override {
    okno_.reset();
    folder_.reset();
    WindowTest::TearDown();
  }

  // A set of its own for each test: the taxpayer's identifier, names and birth date.
  void Zestaw(int id, const std::string& nipPes, const std::string& dataUr = "'1980-02-29'") {
    // Names are stored with spaces around them, which the wizard trims. dataUr is pasted in as an
    // SQL literal, so callers quote a date themselves or pass NULL.
    database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, WYSLANO, NR_REFER, NIP_PES_POD, IMIE_POD, "
                    "NAZWISKO_POD, DATAUR_POD) VALUES (" +
                    std::to_string(id) + ", 2023, 'PIT-37', '30', 'N', '', '" + nipPes + "', ' ŁUKASZ ', 'ŻÓŁĆ', " +
                    dataUr + ")");
  }
  // The local calendar year minus two (tm_year counts from 1900); both the stored amount's lookup
  // and the box's title use this year.
  static int RokKwoty() {
    const std::time_t t = std::time(nullptr);
    struct tm lok {};
    localtime_r(&t, &lok);
    return lok.tm_year + 1900 - 2;
  }
  void Kwota(const QString& tekst) {
    // Typing into the box needs a shown window, so the wizard is activated first if it is hidden.
    if (!okno_->isVisible()) activate(*okno_);
    type(okno_->EdKwota(), tekst);
  }

  std::unique_ptr<kalvar::test::ProgramFolder> folder_;
  TTworzXmlFrm budowa_;
  std::unique_ptr<TSendDocFrm> okno_;
};

TEST_F(Kreator, OpeningShowsTheTaxpayerTheProposedAmountAndTheFirstPage) {
  Zestaw(601, "44051401359");
  // The amount stored is 52000.5; the box's raw value 520005000 is that amount times 10000, i.e.
  // four decimal places kept.
  database().exec("INSERT INTO PODPIS (NIP_PES, ROK, KWOTA) VALUES ('44051401359', " + std::to_string(RokKwoty()) +
                  ", 52000.5)");
  Zestaw(602, "5260250995");  // no PODPIS row: the box stays empty
  TSendDocFrm& o = *okno_;
  o.Przygotuj(601);
  EXPECT_EQ(T(o.windowTitle()), "Wysyłanie zeznania z załącznikami do systemu e-Deklaracje");
  EXPECT_EQ(T(o.PrzychodBox()->title()), "Kwota przychodu w " + std::to_string(RokKwoty()) + " roku ");
  EXPECT_EQ(T(o.Klient()->text()), " PIT-37 ŁUKASZ ŻÓŁĆ");
  EXPECT_FALSE(o.EdKwota()->IsEmpty());
  EXPECT_EQ(o.EdKwota()->ValueReal().raw(), 520005000);
  // Page 1: no Prev or Next, Zapisz visible, and hardware signing disabled, since the certificate
  // folder holds nothing.
  EXPECT_EQ(o.Strona(), 1);
  EXPECT_FALSE(o.PrevBtn()->isVisibleTo(&o));
  EXPECT_FALSE(o.NextBtn()->isVisibleTo(&o));
  EXPECT_TRUE(o.ZapiszBtn()->isVisibleTo(&o));
  EXPECT_FALSE(o.PodpisSprzetowyBtn()->isEnabled());

  o.Przygotuj(602);
  EXPECT_TRUE(o.EdKwota()->IsEmpty());
  // Signing with the empty box is refused until an amount is typed; 0 is one.
  o.PodpisKwotaBtnClick();
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Kwota przychodu musi być podana."}));
  EXPECT_EQ(o.Strona(), 1);
  Kwota(QStringLiteral("-1"));
  o.PodpisKwotaBtnClick();
  EXPECT_EQ(messages.last().text, "Kwota przychodu nie może być wartością ujemną.");
  EXPECT_EQ(o.Strona(), 1);
  Kwota(QStringLiteral("0"));
  o.PodpisKwotaBtnClick();
  EXPECT_EQ(messages.count(), 2u);
  ASSERT_EQ(o.Strona(), 2);
  const std::string podpisany = T(o.mPitPodp()->toPlainText());
  EXPECT_NE(podpisany.find("<podp:NIP>5260250995</podp:NIP>"), std::string::npos) << podpisany;
  EXPECT_NE(podpisany.find("<podp:Kwota>0.00</podp:Kwota>"), std::string::npos) << podpisany;
  EXPECT_TRUE(o.PrevBtn()->isVisibleTo(&o));
  EXPECT_EQ(T(o.NextBtn()->text()), "W&yślij");
  EXPECT_FALSE(o.ZapiszBtn()->isVisibleTo(&o));
  o.PrevBtnClick();
  EXPECT_EQ(o.Strona(), 1);
}

TEST_F(Kreator, ABirthDateIsNeededToSignWithTheAmount) {
  Zestaw(603, "44051401359", "NULL");
  okno_->Przygotuj(603);
  Kwota(QStringLiteral("1000"));
  okno_->PodpisKwotaBtnClick();
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Data urodzenia podatnika musi być podana."}));
  EXPECT_EQ(okno_->Strona(), 1);
}

TEST_F(Kreator, TheMemoAsTheUserLeftItGoesOutWithoutIndentation) {
  Zestaw(604, "44051401359");
  TSendDocFrm& o = *okno_;
  o.Przygotuj(604);
  // A comma as the decimal separator is accepted.
  Kwota(QStringLiteral("1234,5"));
  o.PodpisKwotaBtnClick();
  ASSERT_EQ(o.Strona(), 2);
  // The user corrects the document before sending it.
  const QString memo = o.mPitPodp()->toPlainText().replace(QStringLiteral("<Rok>2023</Rok>"),
                                                           QStringLiteral("<Rok>2023</Rok><Uwagi>poprawione</Uwagi>"));
  o.mPitPodp()->setPlainText(memo);
  o.NextBtnClick();
  ASSERT_EQ(o.Strona(), 3);
  ASSERT_TRUE(o.Wynik().Przyjeta) << o.Wynik().Blad;

  const std::string wyslany = bramka_->requests().back().document;
  // The sent document is the edited memo with its indentation removed: no line breaks, and names
  // trimmed.
  EXPECT_EQ(wyslany, UsunWciecia(T(memo)));
  EXPECT_NE(wyslany.find("<podp:ImiePierwsze>ŁUKASZ</podp:ImiePierwsze><podp:Nazwisko>ŻÓŁĆ</podp:Nazwisko>"),
            std::string::npos)
      << wyslany;
  EXPECT_NE(wyslany.find("<Uwagi>poprawione</Uwagi>"), std::string::npos);
  EXPECT_EQ(wyslany.find('\n'), std::string::npos);
  // The send writes one row holding the exact text sent and the reference number the double
  // issued.
  const auto rows = ed().OpenEPity(604);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Xml_Send, wyslany);
  EXPECT_EQ(rows[0].Nr_Refer, bramka_->given().back());

  // Page 3 after a send: the progress, the answer, no way back, the wizard can be closed.
  QStringList linie;
  for (int i = 0; i < o.ActionList()->count(); ++i) linie << o.ActionList()->item(i)->text();
  EXPECT_EQ(linie, (QStringList{"Trwa wysyłanie...", "Odpowiedź serwera: HTTP/1.1 200 OK", "Rozłączanie...",
                                "Rozłączono", ""}));
  EXPECT_EQ(T(o.NrRefLbl()->text()), bramka_->given().back());
  EXPECT_EQ(T(o.StatusLbl()->text()), "301");
  EXPECT_EQ(T(o.OpisStatLbl()->text()), "Dokument w trakcie przetwarzania");
  EXPECT_FALSE(o.PrevBtn()->isVisibleTo(&o));
  EXPECT_TRUE(o.NextBtn()->isEnabled());
  EXPECT_EQ(T(o.NextBtn()->text()), "&Zakończ");
  EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages.texts());
}

TEST_F(Kreator, AfterAFailureTheUserMayGoBackAndSendAgain) {
  Zestaw(605, "44051401359");
  TSendDocFrm& o = *okno_;
  o.Przygotuj(605);
  Kwota(QStringLiteral("0"));
  o.PodpisKwotaBtnClick();
  struct Przypadek {
    const char* co;
    GatewayDouble::Answer odpowiedz;
    const char* przyczyna;
  };
  // An HTTP error, and a 200 answer lacking the expected response element; each should name its
  // cause in the box and in the status label.
  const Przypadek przypadki[] = {
      {"HTTP 500", {500, "<awaria/>"}, "HTTP/1.1 500 Internal Server Error"},
      {"no answer element", {200, "<html>przerwa techniczna</html>"}, "sendUnsignDocumentResponse"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.co);
    messages.clear();
    bramka_->script(GatewayDouble::kSendUnsign, p.odpowiedz);
    o.NextBtnClick();
    ASSERT_EQ(o.Strona(), 3);
    EXPECT_FALSE(o.Wynik().Przyjeta);
    // After a failure Prev is offered and Next is disabled; going back to page 2 enables sending
    // again.
    EXPECT_TRUE(o.PrevBtn()->isVisibleTo(&o));
    EXPECT_FALSE(o.NextBtn()->isEnabled());
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_NE(messages.last().text.find(p.przyczyna), std::string::npos) << messages.last().text;
    EXPECT_NE(T(o.OpisStatLbl()->text()).find(p.przyczyna), std::string::npos);
    o.PrevBtnClick();
    EXPECT_EQ(o.Strona(), 2);
    EXPECT_TRUE(o.NextBtn()->isEnabled());
  }
  // Sent again, this time through.
  o.NextBtnClick();
  EXPECT_TRUE(o.Wynik().Przyjeta) << o.Wynik().Blad;
  // Every attempt writes a row: two failures and the success make three.
  EXPECT_EQ(ed().OpenEPity(605).size(), 3u);
}

// The report of a send the gateway refused carries the warning icon and says it was refused,
// and a warning box says why; one it did not take (an HTTP error) is a warning too; an
// acceptance shows the answer alone.
TEST_F(Kreator, ARefusalIsAWarningInTheReportAndAnAcceptanceIsNot) {
  Zestaw(609, "44051401359");
  TSendDocFrm& o = *okno_;
  o.Przygotuj(609);
  Kwota(QStringLiteral("0"));
  o.PodpisKwotaBtnClick();
  // The expected icon is rendered at the message-box icon size, because the pixmap comparison
  // below needs identical sizes.
  const int rozmiar = o.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &o);
  const QImage ostrzezenie =
      o.style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &o).pixmap(rozmiar, rozmiar).toImage();
  struct Przypadek {
    const char* co;
    GatewayDouble::Answer odpowiedz;
    const char* uwaga;    // the report's warning, empty for none
    const char* komunikat;  // the box, empty for none
  } const przypadki[] = {
      {"403",
       {200, OdpowiedzWysylki("ref-403", 403, "sendUnsignDocumentResponse", "ns", "Błąd weryfikacji podpisu")},
       "Deklaracja odrzucona przez bramkę.", "Deklaracja odrzucona przez bramkę (status 403): Błąd weryfikacji podpisu"},
      {"HTTP 400", {400, "<blad/>"}, "Bramka nie przyjęła deklaracji.",
       "Bramka nie przyjęła deklaracji.\nBramka odpowiedziała błędem HTTP: HTTP/1.1 400 Bad Request"},
      {"301", {200, OdpowiedzWysylki("ref-301", 301)}, "", ""},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.co);
    messages.clear();
    // After the first case the wizard is on page 3, so it goes back to resend the same signed
    // document.
    if (o.Strona() == 3) o.PrevBtnClick();  // the signed document, sent once more
    ASSERT_EQ(o.Strona(), 2);
    bramka_->script(GatewayDouble::kSendUnsign, p.odpowiedz);
    o.NextBtnClick();
    ASSERT_EQ(o.Strona(), 3);
    // An empty expected warning means the icon and the label stay hidden; the icon's image is
    // compared in every case.
    const bool uwaga = *p.uwaga != '\0';
    EXPECT_EQ(o.IkonaRaportu()->isVisibleTo(&o), uwaga);
    EXPECT_EQ(o.UwagaLbl()->isVisibleTo(&o), uwaga);
    EXPECT_EQ(T(o.UwagaLbl()->text()), p.uwaga);
    EXPECT_EQ(o.IkonaRaportu()->pixmap().toImage(), ostrzezenie);
    if (*p.komunikat) {
      ASSERT_EQ(messages.count(), 1u);
      EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Warning);
      EXPECT_EQ(messages.last().text, p.komunikat);
    } else {
      EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages.texts());
    }
  }
}

TEST_F(Kreator, PrzerwijEndsAWaitForAStalledGatewayWithinASecond) {
  Zestaw(607, "44051401359");
  TSendDocFrm& o = *okno_;
  o.Przygotuj(607);
  Kwota(QStringLiteral("0"));
  o.PodpisKwotaBtnClick();
  ASSERT_EQ(o.Strona(), 2);
  // The double is scripted to hold back its answer, so the wizard stays waiting until Przerwij.
  bramka_->script(GatewayDouble::kSendUnsign, {200, "", 0, false, true});
  // The user waits until the gateway has the document, then presses "Przerwij".
  std::chrono::steady_clock::time_point koniec;
  {
    PrzerwijPoOdebraniu przerwij;
    o.NextBtnClick();
    koniec = std::chrono::steady_clock::now();
    ASSERT_TRUE(przerwij.Nacisniety()) << "the window did not show";
    EXPECT_EQ(T(przerwij.Komunikat()), "Trwa połączenie z bramką…");
    // The wait must end less than a second after the press.
    EXPECT_LT(koniec - przerwij.Kiedy(), std::chrono::seconds(1));
  }
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(o.Wynik().Przyjeta);
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{
                                  "Nie wiadomo, czy deklaracja dotarła do Ministerstwa.\nBrak odpowiedzi bramki: "
                                  "Oczekiwanie na odpowiedź bramki przerwane przez użytkownika."}));
  // Not sent: the row says the gateway did not answer, the set is not marked.
  const auto rows = ed().OpenEPity(607);
  ASSERT_EQ(rows.size(), 1u);
  // An abandoned send still writes a row, with status 0; the set is not marked as sent, and Prev
  // allows a retry.
  EXPECT_EQ(rows[0].Status, 0);
  EXPECT_EQ(database().count("SELECT * FROM ZESTAW WHERE ZEST_ID = 607 AND WYSLANO = 'T'"), 0);
  EXPECT_TRUE(o.PrevBtn()->isVisibleTo(&o));
}

TEST_F(Kreator, ASendLeftWithoutAnAnswerIsNotRepeatedUnasked) {
  Zestaw(608, "44051401359");
  // A stored send with no answer and no reference number, made by hand with a fixed row number.
  recEPity r;
  r.Nr_Wpis = 60801;
  r.Zest_Id = 608;
  r.Rodz = "U";
  r.Opis_Stat = "Brak odpowiedzi bramki";
  r.Data_Wysl = kalvar::Date::today();
  ed().ZapiszEPity(r);
  TSendDocFrm& o = *okno_;
  o.Przygotuj(608);
  Kwota(QStringLiteral("0"));
  o.PodpisKwotaBtnClick();
  const std::size_t przed = bramka_->requests().size();
  // Answers are queued in order: No for this send, Yes for the next.
  messages.answers({false, true});
  o.NextBtnClick();
  ASSERT_EQ(messages.count(), 1u);
  // The question's kind defaults to No.
  EXPECT_EQ(messages.last().kind, kalvar::MessageKind::QuestionNo);
  EXPECT_EQ(messages.last().text,
            "Poprzednia wysyłka tego zestawu nie otrzymała odpowiedzi bramki i mogła dotrzeć do Ministerstwa. "
            "Wysłać ponownie?");
  // Nie: nothing goes out, the signed document stays on page 2.
  EXPECT_EQ(bramka_->requests().size(), przed);
  EXPECT_EQ(o.Strona(), 2);
  EXPECT_EQ(ed().OpenEPity(608).size(), 1u);
  // Tak: sent.
  o.NextBtnClick();
  // The second click asks once more and, answered Yes, sends; a successful send shows no box of
  // its own.
  EXPECT_EQ(messages.count(), 2u);
  EXPECT_EQ(bramka_->requests().size(), przed + 1);
  EXPECT_TRUE(o.Wynik().Przyjeta) << o.Wynik().Blad;
}

// The question stands until an answer about the send left without one: a status check of an
// older send, or one without a number as the program once recorded, is no such answer.
TEST_F(Kreator, TheQuestionStandsUntilALaterSendIsAnswered) {
  using enum kalvar::test::Wpis;
  struct Przypadek {
    const char* co;
    std::vector<kalvar::test::WpisBramki> wiersze;
    bool pyta;
  } const przypadki[] = {
      {"an older send checked afterwards", {{Wysylka, "A", 301}, {BezOdpowiedzi, "", 0}, {Sprawdzenie, "A", 301}}, true},
      {"checked without a number", {{BezOdpowiedzi, "", 0}, {Sprawdzenie, "", 300}}, true},
      {"a later send answered", {{BezOdpowiedzi, "", 0}, {Wysylka, "B", 301}}, false},
  };
  // Set ids start at 621, and row numbers are the set id times 100 plus a counter, so the cases
  // never share a set or a row.
  int zest = 620;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.co);
    Zestaw(++zest, "44051401359");
    int nrWpis = zest * 100;
    for (const kalvar::test::WpisBramki& w : p.wiersze) ed().ZapiszEPity(kalvar::test::WierszBramki(++nrWpis, zest, w));
    TSendDocFrm& o = *okno_;
    o.Przygotuj(zest);
    Kwota(QStringLiteral("0"));
    o.PodpisKwotaBtnClick();
    const std::size_t przed = bramka_->requests().size();
    const std::size_t pytan = messages.count();
    // A No is queued only when a question is expected, so no answer is left over for a later case.
    if (p.pyta) messages.answers({false});
    o.NextBtnClick();
    EXPECT_EQ(messages.count() - pytan, p.pyta ? 1u : 0u);
    EXPECT_EQ(bramka_->requests().size(), przed + (p.pyta ? 0 : 1));
    // Closed if still shown, so the next case's Przygotuj starts from a hidden wizard.
    if (o.isVisible()) o.reject();
  }
}

TEST_F(Kreator, TheCertificateSignatureIsSentExactlyAsSigned) {
  Zestaw(606, "44051401359");
  std::filesystem::create_directories(okno_->FolderCert);
  // This certificate expired a minute ago and is written first; the list shows only the valid one.
  kalvar::test::TestCertificate wygasly;
  wygasly.commonName = "WYGASŁY";
  wygasly.notAfter = std::time(nullptr) - 60;
  kalvar::test::writePkcs12(okno_->FolderCert + "/a.p12", wygasly);
  kalvar::test::TestCertificate cert;
  const std::string odcisk = kalvar::test::writePkcs12(okno_->FolderCert + "/b.p12", cert);
  TSendDocFrm& o = *okno_;
  o.Przygotuj(606);
  ASSERT_EQ(o.lvCertificates()->topLevelItemCount(), 1);
  EXPECT_EQ(T(o.lvCertificates()->currentItem()->text(0)), "JAN KOWALSKI");
  // Column 2 of the list is the fingerprint that writePkcs12 returned for the valid certificate.
  EXPECT_EQ(T(o.lvCertificates()->currentItem()->text(2)), odcisk);

  std::string haslo = "złe";
  // The password prompt is replaced. A wrong password fails the signing with a box and stays on
  // page 1; the right one reaches page 2.
  o.HasloKlucza = [&](const TCertyfikat&) { return std::optional<std::string>(haslo); };
  o.PodpisSprzetowyBtnClick();
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_TRUE(messages.last().text.starts_with("Nie udało się podpisać dokumentu.")) << messages.last().text;
  EXPECT_EQ(o.Strona(), 1);

  haslo = cert.password;
  o.PodpisSprzetowyBtnClick();
  ASSERT_EQ(o.Strona(), 2);
  // A certificate-signed memo is read-only, so the signed text cannot be changed before sending.
  EXPECT_TRUE(o.mPitPodp()->isReadOnly());
  EXPECT_TRUE(o.mPitPodp()->toPlainText().contains(QStringLiteral("<ds:SignatureValue Id=\"SignatureValue-0\">")));
  o.NextBtnClick();
  EXPECT_TRUE(o.Wynik().Przyjeta) << o.Wynik().Blad;
  const auto zadanie = bramka_->requests().back();
  EXPECT_EQ(zadanie.operation, "urn:sendDocument");
  // Sent through the signed-document operation, with the declaration joined directly to the
  // signature element, and stored exactly as sent.
  EXPECT_TRUE(zadanie.document.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ds:Signature"));
  EXPECT_EQ(ed().OpenEPity(606).at(0).Xml_Send, zadanie.document);
  // The authorising data afterwards take over again: the memo may be edited.
  Kwota(QStringLiteral("0"));
  o.PrevBtnClick();
  o.PrevBtnClick();
  o.PodpisKwotaBtnClick();
  EXPECT_FALSE(o.mPitPodp()->isReadOnly());
}

}  // namespace
