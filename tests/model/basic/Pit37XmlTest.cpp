// The PIT-37 declaration: the detailed elements of both versions against golden files
// (compared after parsing), and the order of the return's part under the root.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/dictionaries/Slowniki.h"
#include "core/dictionaries/rokPliki.h"
#include "model/basic/uPit37_29.h"
#include "model/basic/uPit37_30.h"
#include "platform/xml/XmlWriter.h"
#include "support/XmlCompare.h"

namespace {

// Checks the XML of PIT-37 versions 29 and 30. Models are built by Indywidualnie (filing method 0)
// or Wspolnie (filing method 1), and their detailed elements are written under a bare Deklaracja
// root. That tree is canonicalised and compared with fixture files, or split into lines of the
// form "{namespace}name = value" for element-level checks. The last test writes the whole return
// and checks the order of the root's children and the form code.
const char* const kNs = "http://crd.gov.pl/wzor/test/pit37/";

std::string Plik(const std::string& nazwa) {
  // Reads the whole fixture file from the pit37 folder of the test fixtures into one string.
  std::ifstream f(std::string(KALVAR_TEST_FIXTURES) + "/pit37/" + nazwa);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

template <class T>
std::unique_ptr<T> Model(std::uint8_t sposob) {
  auto m = std::make_unique<T>();
  kalvar::FormSchema schemat;
  schemat.declarations = {{"xmlns:etd", "http://crd.gov.pl/xml/schematy/dziedzinowe/test/etd/"},
                          {"xmlns:tns", kNs}};
  // The schema with the etd and tns declarations is set first. The filing method and Oblicz then
  // follow, so the model is computed before any amount is typed.
  m->UstawSchemat(schemat);
  m->SetSposob(sposob);
  m->Oblicz();
  return m;
}

template <class T>
std::unique_ptr<T> Indywidualnie() {
  auto m = Model<T>(0);
  m->RodzajUlgi[1] = true;                                   // relief for young people
  // The relief's exempt revenue box lies eight after its tick box: 34 gives 42 in version 30, and
  // 36 gives 44 in version 29.
  m->SetKwota(m->nr_RodzajUlgi(1) + 8, Currency(1000));      // its exempt employment revenue
  // 1200004900 raw is 120 000,49 zł, and Currency(12000) is set directly in zł.
  m->SetKwota(52, Currency::fromRaw(1200004900));
  m->SetKwota(56, Currency(12000));
  m->SetNrKRS("0000012345");
  m->SetKwota(148, Currency(162));
  m->OppZgoda = true;
  m->OsobaZglPod = true;
  m->SetPosiad("Anna Nowak");
  m->SetIBAN("PL61109010140000071219812874");
  m->SetTelefon("600100200");
  return m;
}

template <class T>
std::unique_ptr<T> Wspolnie() {
  auto m = Model<T>(1);
  m->RodzajUlgi[2] = true;  // the spouse's relief for young people
  // Box nr_RodzajUlgi(2) + 8 is the spouse's exempt revenue for the relief ticked above.
  m->SetKwota(m->nr_RodzajUlgi(2) + 8, Currency(200));
  m->SetKwota(52, Currency(100001));
  m->SetKwota(87, Currency(5000));
  m->SetKwota(91, Currency(300));
  m->Art29Pod = true;
  m->KdrPod = m->KdrMal = true;
  m->SetPitD_Kto(1, true);
  m->SetPitD_Form(3, true);
  m->SetPitD_Info("info o uldze");
  return m;
}

// The declaration holding only the detailed elements, as its canonical tree.
std::string Pozycje(const TCustPit37& m) {
  kalvar::XmlDocument doc;
  kalvar::XmlElement root = doc.createRoot("Deklaracja", kNs);
  m.XmlPozycjeSzczegolowe(root);
  // Canonicalising lets the comparison ignore formatting and compare the parsed trees.
  return kalvar::test::canonicalXml(doc.toString());
}

std::string Wzor(const std::string& plik) { return kalvar::test::canonicalXml(Plik(plik)); }

std::vector<std::string> Linie(const std::string& s) {
  std::vector<std::string> w;
  std::istringstream in(s);
  // One canonical element per line, which the tests read as "{ns}name = value".
  for (std::string l; std::getline(in, l);) w.push_back(l);
  return w;
}

TEST(Pit37Xml, PozycjeSzczegoloweOfBothVersionsAndFilingMethods) {
  EXPECT_EQ(Pozycje(*Indywidualnie<TPit37_30>()), Wzor("PozycjeSzczegolowe_30_indywidualnie.xml"));
  EXPECT_EQ(Pozycje(*Wspolnie<TPit37_30>()), Wzor("PozycjeSzczegolowe_30_wspolnie.xml"));
  EXPECT_EQ(Pozycje(*Indywidualnie<TPit37_29>()), Wzor("PozycjeSzczegolowe_29_indywidualnie.xml"));
  EXPECT_EQ(Pozycje(*Wspolnie<TPit37_29>()), Wzor("PozycjeSzczegolowe_29_wspolnie.xml"));
}

TEST(Pit37Xml, NothingToPayWritesTheToPayBoxWithZero) {
  for (bool v30 : {true, false}) {
    std::unique_ptr<TCustPit37> m;
    if (v30)
      m = Model<TPit37_30>(0);
    else
      m = Model<TPit37_29>(0);
    m->SetKwota(m->nr_Certyfikaty(), Currency(0));  // no certificates: no element
    // With zero certificates, the to-pay box P_138 must appear exactly once with value 0. P_139,
    // P_152 and P_153 must not appear at all, which rfind(x, 0) tests as a prefix match.
    const std::vector<std::string> w = Linie(Pozycje(*m));
    int doZaplaty = 0;
    for (const std::string& e : w) {
      const std::string nazwa = e.substr(e.find('}') + 1);
      if (nazwa == "P_138 = 0") ++doZaplaty;
      EXPECT_NE(nazwa.rfind("P_139", 0), 0u) << nazwa;
      EXPECT_NE(nazwa.rfind("P_152", 0), 0u) << nazwa;
      EXPECT_NE(nazwa.rfind("P_153", 0), 0u) << nazwa;
    }
    EXPECT_EQ(doZaplaty, 1) << v30;
  }
}

TEST(Pit37Xml, IndividualFilingWritesNoSpouseElement) {
  auto m = Indywidualnie<TPit37_30>();
  // The spouse's amount, relief tick and flag are set in individual filing, so none of them may
  // reach the output.
  m->SetKwota(87, Currency(5000));  // typed while the spouse part is not in use
  m->RodzajUlgi[2] = true;
  m->KdrMal = false;
  for (const std::string& e : Linie(Pozycje(*m))) {
    EXPECT_EQ(e.find("}P_87"), std::string::npos);
    EXPECT_EQ(e.find("}P_35"), std::string::npos);
    EXPECT_EQ(e.find("}P_51"), std::string::npos);
  }
}

TEST(Pit37Xml, CertificatesAndAForeignAccount) {
  UstawKatalogProgramu(KALVAR_DATA_DIR);
  // The country-code dictionary turns "NIEMCY" into DE. The program folder is reset right after
  // loading.
  WczytajSlowniki(2023);  // the country codes
  UstawKatalogProgramu("");
  auto m = Indywidualnie<TPit37_30>();
  m->SetKwota(152, Currency(2));
  m->SetBankKraj("NIEMCY");
  m->SetSWIFT("DEUTDEFF");
  m->SetWaluta("EUR");
  const std::vector<std::string> w = Linie(Pozycje(*m));
  // The tail: certificates, the account (holder, bank country and SWIFT, currency, number),
  // the phone.
  std::vector<std::string> koniec;
  // Takes the last eight lines and strips the namespace prefix from each. The holder's name comes
  // out in upper case.
  for (auto it = w.end() - 8; it != w.end(); ++it) koniec.push_back(it->substr(it->find('}') + 1));
  EXPECT_EQ(koniec, (std::vector<std::string>{"P_152 = 2", "P_158_1 = 1", "P_159 = ANNA NOWAK", "P_160A = DE",
                                              "P_162_2 = DEUTDEFF", "P_161 = EUR",
                                              "P_162_1 = PL61109010140000071219812874", "P_164 = 600100200"}));
}

TEST(Pit37Xml, TheReturnsPartUnderTheRoot) {
  auto m = Wspolnie<TPit37_30>();
  EXPECT_FALSE(m->MaZalaczniki());
  kalvar::XmlDocument doc;
  kalvar::XmlElement root = doc.createRoot("Deklaracja", kNs);
  m->TworzXml(root);
  std::vector<std::string> nazwy;
  for (kalvar::XmlElement e = root.firstChild(); e; e = e.nextSibling()) nazwy.push_back(e.name());
  // The joint return has Podmiot2 for the spouse between Podmiot1 and the detailed elements.
  EXPECT_EQ(nazwy, (std::vector<std::string>{"Naglowek", "Podmiot1", "Podmiot2", "PozycjeSzczegolowe", "Oswiadczenie"}));
  auto n = Indywidualnie<TPit37_30>();
  kalvar::XmlDocument doc2;
  kalvar::XmlElement root2 = doc2.createRoot("Deklaracja", kNs);
  n->TworzXml(root2);
  // An individual return writes no Podmiot2, and its header names the version-30 system code.
  EXPECT_FALSE(root2.child("Podmiot2"));
  EXPECT_EQ(root2.child("Naglowek").child("KodFormularza").attribute("kodSystemowy"), "PIT-37 (30)");
}

}  // namespace
