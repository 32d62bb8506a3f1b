// The declaration builder on the embedded database with small schemas of our own: PIT-37 of
// both versions, and a test return under the kind PIT-36 for the attachments PIT-37 cannot
// carry. The attachments are the test attachment registered under each kind needed.
#include "filing/TworzXmlFrm.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "TestPitZal.h"
#include "core/Deklar.h"
#include "core/Globals.h"
#include "core/checks/errModule.h"
#include "core/dictionaries/Slowniki.h"
#include "core/dictionaries/rokPliki.h"
#include "model/TworzPIT.h"
#include "platform/xml/XmlRead.h"
#include "support/RecordingMessages.h"
#include "support/StorageFixture.h"
#include "support/model/TestZal.h"

namespace {

namespace fs = std::filesystem;
namespace form = kalvar::form;
using kalvar::XmlElement;
using P = TWynikXml::TPowod;

constexpr int kZest = 100;
const char* const kUrzad = "URZĄD SKARBOWY ŁÓDŹ-POLESIE";
const char* const kZzu = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/";
// The attachments are stored under a version no real form has, served by the test attachment.
const char* const kWersjaZal = "99";

std::string Program() { return std::string(KALVAR_TEST_FIXTURES) + "/program/"; }

std::vector<std::string> Dzieci(XmlElement e) {
  std::vector<std::string> w;
  for (XmlElement c = e.firstChild(); c; c = c.nextSibling()) w.push_back(c.name());
  return w;
}

std::vector<XmlElement> Elementy(XmlElement e, const std::string& nazwa) {
  std::vector<XmlElement> w;
  for (XmlElement c = e.firstChild(); c; c = c.nextSibling())
    if (c.name() == nazwa) w.push_back(c);
  return w;
}

std::string Czytaj(const std::string& plik) {
  std::ifstream f(plik, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// A folder of its own for a test, removed with the object.
struct TymczasowyFolder {
  fs::path sciezka;
  TymczasowyFolder() {
    std::string t = (fs::temp_directory_path() / "kalvar-xsd-XXXXXX").string();
    if (!mkdtemp(t.data())) throw std::runtime_error("no temporary folder");
    sciezka = t;
    fs::create_directories(sciezka / "Pliki_XSD");
  }
  ~TymczasowyFolder() {
    std::error_code ec;
    fs::remove_all(sciezka, ec);
  }
  std::string Xsd() const { return (sciezka / "Pliki_XSD").string() + "/"; }
  void Kopiuj() const {
    for (const auto& e : fs::directory_iterator(Program() + "Pliki_XSD")) fs::copy_file(e.path(), Xsd() + e.path().filename().string());
  }
  void Zapisz(const std::string& nazwa, const std::string& tekst) const { std::ofstream(Xsd() + nazwa) << tekst; }
};

class TworzXml : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    if (IsSkipped()) return;
    UstawKatalogProgramu(KALVAR_DATA_DIR);
    WczytajSlowniki(2023);
    UstawKatalogProgramu(Program());
    OpcjaNieWeryfikujXml = false;
    for (std::uint8_t k : {form::PITO, form::PITD, form::PIT2K, form::PITB, form::PITZG, form::PITWZ})
      RejestrujZalacz(k, 99, Tworca(k));
    for (int w : {30, 31}) {
      poprzedni_[w] = TworcaPitGL(form::PIT36, w);
      RejestrujPitGL(form::PIT36, w, TworzModel<TTestPitZal>);
    }
  }
  void TearDown() override {
    if (!IsSkipped()) {
      for (std::uint8_t k : {form::PITO, form::PITD, form::PIT2K, form::PITB, form::PITZG, form::PITWZ})
        RejestrujZalacz(k, 99, nullptr);
      for (const auto& [w, t] : poprzedni_) RejestrujPitGL(form::PIT36, w, t);
      UstawKatalogProgramu("");
      OpcjaNieWeryfikujXml = false;
    }
    StorageTest::TearDown();
  }

  static TTworzZalacz Tworca(std::uint8_t k) {
    switch (k) {
      case form::PITO: return TworzModel<TTestZalRodzaju<form::PITO>>;
      case form::PITD: return TworzModel<TTestZalRodzaju<form::PITD>>;
      case form::PIT2K: return TworzModel<TTestZalRodzaju<form::PIT2K>>;
      case form::PITB: return TworzModel<TTestZalRodzaju<form::PITB>>;
      case form::PITZG: return TworzModel<TTestZalRodzaju<form::PITZG>>;
      default: return TworzModel<TTestZalRodzaju<form::PITWZ>>;
    }
  }

  // The set, filed individually unless SPOSOB is given: a taxpayer (and spouse) whose data pass
  // the verification; `kolumny` and `wartosci` add columns of the header.
  void Zestaw(int rok, const std::string& glowny, const std::string& kolumny = "", const std::string& wartosci = "") {
    const std::string wersja = glowny == "PIT-37" ? (rok == 2022 ? "29" : "30") : (rok == 2022 ? "30" : "31");
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, URZAD, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, "
              "DATAUR_POD, KRAJ_POD, WOJEW_POD, POWIAT_POD, GMINA_POD, POSESJA_POD, MIASTO_POD, KOD_POCZT_POD, "
              "NIP_PES_MAL, NAZWISKO_MAL, IMIE_MAL, DATAUR_MAL" +
              kolumny + ") VALUES (" + std::to_string(kZest) + ", " + std::to_string(rok) + ", '" + glowny + "', '" +
              wersja + "', '" + kUrzad +
              "', '44051401359', 'NOWAK', 'ANNA', '1944-05-14', 'POLSKA', 'ŁÓDZKIE', 'ŁÓDŹ', 'ŁÓDŹ', '1', "
              "'ŁÓDŹ', '90-001', '5260250995', 'NOWAK', 'JAN', '1950-01-02'" +
              wartosci + ")");
  }
  // An attachment of the set; position 1 holds `kwota` (0: left empty, which its verification
  // reports), position 2 a negative amount when `ujemna` (reported too).
  void Zal(int pit, const char* symbol, const char* rodz, int nr, int kwota = 100, bool ujemna = false,
           const char* wersja = kWersjaZal) {
    db().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + std::to_string(kZest) +
              ", " + std::to_string(pit) + ", " + std::to_string(nr) + ", '" + symbol + "', '" + wersja + "', '" +
              rodz + "')");
    if (kwota)
      db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(pit) + ", 1, " +
                std::to_string(kwota) + ")");
    if (ujemna) db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(pit) + ", 2, -500)");
  }

  std::vector<std::string> Bledy() {
    std::vector<std::string> w;
    for (const TBladWiersz& b : err().BledyTbl.rows()) w.push_back(b.OpisNR + ": " + b.OpisBL);
    return w;
  }

  XmlElement Zalaczniki() { return b_.Doc.root().child("Zalaczniki"); }

  kalvar::test::RecordingMessages komunikaty_;
  TTworzXmlFrm b_;
  std::map<int, TTworzPitGL> poprzedni_;
};

// ---- main returns -----------------------------------------------------------------------------

TEST_P(TworzXml, ReturnsWithoutErrorsAreBuiltValidWithPouczeniaLast) {
  struct Przypadek {
    int rok;
    const char* glowny;
    const char* wersja;
    std::vector<std::string> dzieci;
  };
  const Przypadek przypadki[] = {
      {2023, "PIT-37", "30", {"Naglowek", "Podmiot1", "PozycjeSzczegolowe", "Oswiadczenie", "Pouczenia"}},
      {2022, "PIT-37", "29", {"Naglowek", "Podmiot1", "PozycjeSzczegolowe", "Oswiadczenie", "Pouczenia"}},
      // The test return's verification leaves a warning: it does not stop the build.
      {2023, "PIT-36", "31", {"Naglowek", "Podmiot1", "Pouczenia"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.glowny) + " " + p.wersja);
    db().exec("DELETE FROM ZESTAW");
    Zestaw(p.rok, p.glowny);
    const TWynikXml w = b_.Tworz(Rodzaj_PIT(p.glowny), p.wersja, kZest);
    ASSERT_TRUE(w) << w.Komunikat << " " << ::testing::PrintToString(Bledy());
    EXPECT_EQ(Dzieci(b_.Doc.root()), p.dzieci);
    EXPECT_EQ(b_.Doc.root().namespaceUri(), "http://crd.gov.pl/wzor/test/deklaracja/");
    // The letters go into the document as they are (UTF-8), never through an 8-bit code page.
    EXPECT_NE(b_.Doc.toString().find("ŁÓDŹ"), std::string::npos);
  }
  EXPECT_EQ(err().OstrzezTbl.recordCount(), 1u);
  EXPECT_TRUE(komunikaty_.empty()) << ::testing::PrintToString(komunikaty_.texts());
}

TEST_P(TworzXml, CorrectionCarriesTheExplanationOnlyWithAReason) {
  struct Przypadek {
    int rok;
    const char* przyczyna;  // SQL text of the reason
    const char* p13;        // nullptr: no explanation
  };
  const Przypadek przypadki[] = {
      {2023, "'a' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'b' || ASCII_CHAR(13) || ASCII_CHAR(10)", "a b"},
      {2022, "'  Błędny   PESEL ' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'dziecka'", "Błędny   PESEL  dziecka"},
      {2023, "NULL", nullptr},
      {2023, "'   '", nullptr},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.przyczyna);
    db().exec("DELETE FROM ZESTAW");
    Zestaw(p.rok, "PIT-37", ", CEL_ZLOZ, RODZ_KOREKTY, PRZYCZYNA", std::string(", 2, 1, ") + p.przyczyna);
    const TWynikXml w = p.rok == 2023 ? b_.TworzPit37_30(kZest) : b_.TworzPit37_29(kZest);
    ASSERT_TRUE(w) << w.Komunikat << " " << ::testing::PrintToString(Bledy());
    if (!p.p13) {
      EXPECT_FALSE(Zalaczniki());
      continue;
    }
    ASSERT_EQ(Dzieci(Zalaczniki()), std::vector<std::string>{"Zalacznik_ORD-ZU"});
    const XmlElement ord = Zalaczniki().child("Zalacznik_ORD-ZU");
    EXPECT_EQ(ord.namespaceUri(), kZzu);
    const XmlElement kod = ord.child("Naglowek").child("KodFormularza");
    EXPECT_EQ(kod.attribute("kodSystemowy"), "ORD-ZU (3)");
    EXPECT_EQ(kod.attribute("wersjaSchemy"), "10-0E");
    EXPECT_EQ(kod.text(), "ORD-ZU");
    EXPECT_EQ(ord.child("Naglowek").child("WariantFormularza").text(), "3");
    EXPECT_EQ(ord.child("PozycjeSzczegolowe").child("P_13").text(), p.p13);
    EXPECT_EQ(ord.child("PozycjeSzczegolowe").child("P_13").namespaceUri(), kZzu);
    EXPECT_EQ(Dzieci(b_.Doc.root()).back(), "Pouczenia");
  }
}

TEST_P(TworzXml, ErrorsOfTheMainReturnStopTheBuildBeforeAnythingIsWritten) {
  Zestaw(2023, "PIT-37");
  db().exec("UPDATE ZESTAW SET DATAUR_POD = NULL");
  const TWynikXml w = b_.TworzPit37_30(kZest);
  EXPECT_FALSE(w);
  EXPECT_EQ(w.Powod, P::Weryfikacja);
  EXPECT_EQ(w.Rodzaj, form::PIT37);
  EXPECT_EQ(w.Osoba, "ANNA NOWAK");
  EXPECT_EQ(Bledy(), std::vector<std::string>{"12: Data urodzenia podatnika nie podana"});
  EXPECT_FALSE(b_.Doc.root());
  EXPECT_EQ(b_.Doc.toString().find("1899-12-30"), std::string::npos);
}

// ---- attachments --------------------------------------------------------------------------------

// Three PIT/O: each is verified, and the first writes the one element. An error in any of them
// stops the build with that attachment's report, before PIT/O is written.
TEST_P(TworzXml, ADeclarationReadsInOneReadOnlyTransactionAndWritesNothing) {
  Zestaw(2023, "PIT-37", ", PITO, PITD", ", 3, 'T'");
  for (int nr = 1; nr <= 3; ++nr) Zal(200 + nr, "PIT/O", "P", nr, 110 + nr);
  Zal(210, "PIT/D", "P", 1);
  kalvar::db::Connection& baza = dm_->Baza();
  baza.resetCounts();
  const TWynikXml w = b_.TworzPit37_30(kZest);
  ASSERT_TRUE(w) << w.Komunikat << " " << ::testing::PrintToString(Bledy());
  EXPECT_EQ(baza.transactionCounts().started, 1);
  EXPECT_EQ(baza.transactionCounts().readOnly, 1);
  EXPECT_EQ(baza.counts().writes(), 0);
  // The header, the set's forms, the carried amounts, the child relief, each table of box
  // values of the whole set, and the verification's look-ups.
  EXPECT_LE(baza.counts().select, 10);
}

TEST_P(TworzXml, PitOOfASetAreAllVerifiedAndTheFirstWritesTheElement) {
  struct Przypadek {
    int blednyNr;  // 0: none
    const char* blad;
  };
  const Przypadek przypadki[] = {{0, nullptr}, {2, "1: Kwota nie podana"}, {3, "20: Kwota ujemna"}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.blednyNr);
    for (const char* t : {"ZESTAW", "ZALACZ", "KWOTY"}) db().exec(std::string("DELETE FROM ") + t);
    Zestaw(2023, "PIT-37", ", PITO", ", 3");
    for (int nr = 1; nr <= 3; ++nr)
      Zal(200 + nr, "PIT/O", "P", nr, p.blednyNr == 2 && nr == 2 ? 0 : 110 + nr, p.blednyNr == 3 && nr == 3);
    const TWynikXml w = b_.TworzPit37_30(kZest);
    if (!p.blad) {
      ASSERT_TRUE(w) << w.Komunikat << " " << ::testing::PrintToString(Bledy());
      const std::vector<XmlElement> o = Elementy(Zalaczniki(), "Zalacznik_PIT_O");
      ASSERT_EQ(o.size(), 1u);
      EXPECT_EQ(o[0].child("PozycjeSzczegolowe").child("P_1").text(), "111.00");
      continue;
    }
    EXPECT_EQ(w.Powod, P::Weryfikacja);
    EXPECT_EQ(w.Rodzaj, form::PITO);
    EXPECT_EQ(w.Osoba, "ANNA NOWAK");
    EXPECT_EQ(Bledy(), std::vector<std::string>{p.blad});
    EXPECT_FALSE(b_.Doc.root());
  }
}

TEST_P(TworzXml, AttachmentsByKindPersonAndYear) {
  struct Zal_ {
    int pit;
    const char* symbol;
    const char* rodz;
    int nr;
  };
  struct Przypadek {
    const char* opis;
    int rok;
    std::string kolumny, wartosci;
    std::vector<Zal_> zal;
    // The elements under "Zalaczniki" with the first name of their person.
    std::vector<std::string> wynik;
  };
  const Przypadek przypadki[] = {
      {"two PIT/ZG: each its own element", 2023, ", PITZG_POD", ", 2",
       {{301, "PIT/ZG", "P", 1}, {302, "PIT/ZG", "P", 2}},
       {"Zalacznik_PIT_ZG ANNA", "Zalacznik_PIT_ZG ANNA"}},
      {"2023: the spouse's PIT/B alone", 2023, ", SPOSOB, PITB_MAL", ", 1, 1",
       {{311, "PIT/B", "M", 1}},
       {"Zalacznik_PIT_B JAN"}},
      {"2023: the taxpayer's PIT/B, then the spouse's", 2023, ", SPOSOB, PITB_POD, PITB_MAL", ", 1, 1, 1",
       {{322, "PIT/B", "M", 1}, {321, "PIT/B", "P", 1}},
       {"Zalacznik_PIT_B ANNA", "Zalacznik_PIT_B JAN"}},
      {"2023: PIT/WZ is not written", 2023, ", PITWZ_POD, PITZG_POD", ", 1, 1",
       {{331, "PIT/WZ", "P", 1}, {332, "PIT/ZG", "P", 1}},
       {"Zalacznik_PIT_ZG ANNA"}},
      {"2022: PIT/WZ is written", 2022, ", PITWZ_POD", ", 1",
       {{341, "PIT/WZ", "P", 1}},
       {"Zalacznik_PIT_WZ ANNA"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    for (const char* t : {"ZESTAW", "ZALACZ", "KWOTY"}) db().exec(std::string("DELETE FROM ") + t);
    Zestaw(p.rok, "PIT-36", p.kolumny, p.wartosci);
    for (const Zal_& z : p.zal) Zal(z.pit, z.symbol, z.rodz, z.nr);
    const TWynikXml w = p.rok == 2023 ? b_.TworzPit36_31(kZest) : b_.TworzPit36_30(kZest);
    ASSERT_TRUE(w) << w.Komunikat << " " << ::testing::PrintToString(Bledy());
    std::vector<std::string> wynik;
    for (XmlElement e = Zalaczniki().firstChild(); e; e = e.nextSibling())
      wynik.push_back(e.name() + " " + e.child("Podmiot1").child("ImiePierwsze").text());
    EXPECT_EQ(wynik, p.wynik);
  }
}

TEST_P(TworzXml, AFailureWithoutAVerificationFindingAlwaysGivesItsReason) {
  struct Przypadek {
    const char* opis;
    std::string kolumny, wartosci;
    const char* wersjaZal;  // of the one PIT/ZG, nullptr: no ZALACZ row for it
    std::string komunikat;
  };
  const Przypadek przypadki[] = {
      {"an attachment version without a model", ", PITZG_POD", ", 1", "98",
       "Nie można utworzyć załącznika PIT/ZG (98): program nie ma modelu tego formularza."},
      {"a count without its attachment", ", PITZG_POD", ", 1", nullptr,
       "Nie znaleziono załącznika PIT/ZG wśród załączników zestawu, choć zestaw go wskazuje."},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    for (const char* t : {"ZESTAW", "ZALACZ", "KWOTY"}) db().exec(std::string("DELETE FROM ") + t);
    Zestaw(2023, "PIT-36", p.kolumny, p.wartosci);
    if (p.wersjaZal) Zal(351, "PIT/ZG", "P", 1, 100, false, p.wersjaZal);
    const TWynikXml w = b_.TworzPit36_31(kZest);
    EXPECT_EQ(w.Powod, P::Blad);
    EXPECT_EQ(w.Komunikat, p.komunikat);
    EXPECT_FALSE(b_.Doc.root());
  }

  // A form whose model class is not registered, and a form the builders do not know.
  db().exec("DELETE FROM ZESTAW");
  Zestaw(2023, "PIT-37");
  const TTworzPitGL pit37 = TworcaPitGL(form::PIT37, 30);
  RejestrujPitGL(form::PIT37, 30, nullptr);
  const TWynikXml bezModelu = b_.TworzPit37_30(kZest);
  RejestrujPitGL(form::PIT37, 30, pit37);
  EXPECT_EQ(bezModelu.Powod, P::Blad);
  EXPECT_EQ(bezModelu.Komunikat, "Nie można utworzyć deklaracji formularza PIT-37 (30): program nie ma modelu tego formularza.");
  const TWynikXml nieznany = b_.Tworz(form::PIT37, "31", kZest);
  EXPECT_EQ(nieznany.Komunikat, "Nie można utworzyć deklaracji formularza PIT-37 (31): program nie obsługuje tego formularza.");
}

// ---- schema validation --------------------------------------------------------------------------

TEST_P(TworzXml, ValidationReportsItsStepsAndAMissingSchema) {
  Zestaw(2023, "PIT-37");
  std::vector<std::string> kroki;
  b_.Komun = [&](const std::string& t) { kroki.push_back(t); };
  ASSERT_TRUE(b_.TworzPit37_30(kZest));
  EXPECT_EQ(kroki, (std::vector<std::string>{"Pobieranie plików do weryfikacji - proszę czekać...",
                                             "Weryfikacja - proszę czekać...", ""}));

  TymczasowyFolder f;
  UstawKatalogProgramu(f.sciezka.string());
  const TWynikXml w = b_.TworzPit37_30(kZest);
  EXPECT_EQ(w.Powod, P::BrakPliku);
  EXPECT_EQ(w.Komunikat, "Brak pliku: " + f.Xsd() + "PIT-37(30).xsd");
  EXPECT_FALSE(w);
}

TEST_P(TworzXml, ASchemaThatRejectsTheDocumentGivesItsMessagesUnlessValidationIsOff) {
  TymczasowyFolder f;
  f.Kopiuj();
  // The form's part must begin with an element the return does not write.
  std::string xsd = Czytaj(f.Xsd() + "PIT-37(30).xsd");
  const std::string naglowek = "<xsd:element name=\"Naglowek\" type=\"TDowolne\"/>";
  xsd.replace(xsd.find(naglowek), naglowek.size(), "<xsd:element name=\"Wstep\" type=\"TDowolne\"/>" + naglowek);
  f.Zapisz("PIT-37(30).xsd", xsd);
  UstawKatalogProgramu(f.sciezka.string());
  Zestaw(2023, "PIT-37");

  const TWynikXml w = b_.TworzPit37_30(kZest);
  EXPECT_EQ(w.Powod, P::Schemat);
  EXPECT_NE(w.Komunikat.find("Naglowek"), std::string::npos) << w.Komunikat;
  EXPECT_NE(w.Komunikat.find("Wstep"), std::string::npos) << w.Komunikat;
  // The document stays, for the error window to show.
  EXPECT_EQ(b_.Doc.root().name(), "Deklaracja");

  OpcjaNieWeryfikujXml = true;
  EXPECT_TRUE(b_.TworzPit37_30(kZest));
}

// The schemas import one another by http addresses: each file is taken from "Pliki_XSD" by its
// name. A file that is not there fails the build naming it, and no connection is ever tried: the
// address of the missing import is a port of this test, on which nobody may knock.
TEST_P(TworzXml, ImportsComeFromTheSchemaFolderNeverFromTheNetwork) {
  const int gniazdo = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  ASSERT_GE(gniazdo, 0);
  sockaddr_in adres{};
  adres.sin_family = AF_INET;
  adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(gniazdo, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0);
  ASSERT_EQ(listen(gniazdo, 4), 0);
  socklen_t dl = sizeof adres;
  ASSERT_EQ(getsockname(gniazdo, reinterpret_cast<sockaddr*>(&adres), &dl), 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(adres.sin_port)) + "/xsd/";

  TymczasowyFolder f;
  f.Kopiuj();
  std::string xsd = Czytaj(f.Xsd() + "PIT-37(30).xsd");
  xsd.replace(xsd.find("<xsd:include"), 0,
              "<xsd:import namespace=\"http://example.invalid/brak/\" schemaLocation=\"" + url +
                  "Brakujacy_v1-0E.xsd\"/>\n  ");
  f.Zapisz("PIT-37(30).xsd", xsd);
  UstawKatalogProgramu(f.sciezka.string());
  // A correction: the explanation's schema is imported by its http address too.
  Zestaw(2023, "PIT-37", ", CEL_ZLOZ, RODZ_KOREKTY, PRZYCZYNA", ", 2, 1, 'powód'");

  const TWynikXml w = b_.TworzPit37_30(kZest);
  EXPECT_EQ(w.Powod, P::BrakPliku);
  EXPECT_EQ(w.Komunikat, "Brak pliku: " + f.Xsd() + "Brakujacy_v1-0E.xsd");

  f.Zapisz("Brakujacy_v1-0E.xsd",
           "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"http://example.invalid/brak/\"/>");
  const TWynikXml z = b_.TworzPit37_30(kZest);
  EXPECT_TRUE(z) << z.Komunikat;
  EXPECT_EQ(Zalaczniki().child("Zalacznik_ORD-ZU").child("PozycjeSzczegolowe").child("P_13").text(), "powód");

  EXPECT_LT(accept(gniazdo, nullptr, nullptr), 0);
  EXPECT_TRUE(errno == EAGAIN || errno == EWOULDBLOCK);
  close(gniazdo);
}

// A schema never makes the program read anything but the schemas of its folder: here the
// declaration of "Pouczenia" would come from an external entity, a file of the same folder; it
// is refused, so the schema lacks that declaration and the build says why.
TEST_P(TworzXml, NoExternalEntityOfASchemaIsEverRead) {
  TymczasowyFolder f;
  f.Kopiuj();
  const std::string pouczenia = "<xsd:element name=\"Pouczenia\" type=\"TJeden\"/>";
  f.Zapisz("Pouczenia.txt", pouczenia);
  std::string wspolne = Czytaj(f.Xsd() + "Deklaracja-test.xsd");
  wspolne.erase(wspolne.find(pouczenia), pouczenia.size());
  f.Zapisz("Deklaracja-test.xsd", wspolne);
  std::string xsd = Czytaj(f.Xsd() + "PIT-37(30).xsd");
  xsd.insert(xsd.find("<xsd:schema"), "<!DOCTYPE xsd:schema [<!ENTITY pouczenia SYSTEM \"Pouczenia.txt\">]>\n");
  xsd.insert(xsd.find("<xsd:element name=\"Deklaracja\">"), "&pouczenia;\n  ");
  f.Zapisz("PIT-37(30).xsd", xsd);
  UstawKatalogProgramu(f.sciezka.string());
  Zestaw(2023, "PIT-37");
  const TWynikXml w = b_.TworzPit37_30(kZest);
  // A schema that declares entities is refused as soon as it is read, before any is expanded.
  EXPECT_EQ(w.Powod, P::Blad);
  EXPECT_NE(w.Komunikat.find("PIT-37(30).xsd: " + std::string(kalvar::kXmlDoctypeRefused)), std::string::npos)
      << w.Komunikat;
}

// A schema once read is kept: the same form is validated again without its files, until the
// form's schema file changes.
TEST_P(TworzXml, ASchemaReadOnceIsKeptUntilItsFileChanges) {
  TymczasowyFolder f;
  f.Kopiuj();
  UstawKatalogProgramu(f.sciezka.string());
  Zestaw(2023, "PIT-37");
  ASSERT_TRUE(b_.TworzPit37_30(kZest));
  fs::remove(f.Xsd() + "StrukturyDanych_v12-0E.xsd");
  EXPECT_TRUE(b_.TworzPit37_30(kZest));
  f.Zapisz("PIT-37(30).xsd", Czytaj(f.Xsd() + "PIT-37(30).xsd") + "\n<!-- changed -->\n");
  const TWynikXml w = b_.TworzPit37_30(kZest);
  EXPECT_EQ(w.Komunikat, "Brak pliku: " + f.Xsd() + "StrukturyDanych_v12-0E.xsd");
}

// ---- saving -------------------------------------------------------------------------------------

TEST_P(TworzXml, TheDocumentIsSavedAsBuiltUnderTheProposedName) {
  Zestaw(2023, "PIT-37");
  ASSERT_TRUE(b_.TworzPit37_30(kZest));
  EXPECT_EQ(TTworzXmlFrm::NazwaPliku(kZest), "ANNA NOWAK PIT-37.xml");
  TymczasowyFolder f;
  const std::string plik = (f.sciezka / TTworzXmlFrm::NazwaPliku(kZest)).string();
  ASSERT_TRUE(b_.Zapisz(plik));
  EXPECT_EQ(Czytaj(plik), b_.Doc.toString());
  EXPECT_EQ(Czytaj(plik).rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
  EXPECT_FALSE(b_.Zapisz((f.sciezka / "brak" / "x.xml").string()));
}

KALVAR_DATABASE_BACKENDS(TworzXml);

}  // namespace
