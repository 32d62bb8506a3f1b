// The PIT-36L declaration and print rules of both versions on stored sets: the detailed elements
// against golden files (compared after parsing), the rules of single elements, the taxpayer
// without an address, the font size and the boxes the print has no rule for.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/pit36/Pit36LZestaw.h"
#include "platform/xml/XmlWriter.h"
#include "support/RecordingMessages.h"
#include "support/XmlCompare.h"

namespace {

const char* const kNs = "http://crd.gov.pl/wzor/test/pit36l/";
const char* const kNsEtd = "http://crd.gov.pl/xml/schematy/dziedzinowe/test/etd/";

std::string Plik(const std::string& nazwa) {
  std::ifstream f(std::string(KALVAR_TEST_FIXTURES) + "/pit36l/" + nazwa);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class Pit36LXml : public Pit36LZestaw {
 protected:
  std::unique_ptr<TCustPit36L> Model() {
    auto m = Wczytaj();
    kalvar::FormSchema schemat;
    schemat.declarations = {{"xmlns:etd", kNsEtd}, {"xmlns:tns", kNs}};
    m->UstawSchemat(schemat);
    return m;
  }
  // The detailed elements as the canonical tree, or their "name=text" list.
  static std::string Pozycje(const TCustPit36L& m) {
    kalvar::XmlDocument doc;
    m.XmlPozycjeSzczegolowe(doc.createRoot("Deklaracja", kNs));
    if (const char* dir = std::getenv("KALVAR_PIT36L_GOLDEN"))
      doc.save(std::string(dir) + "/PozycjeSzczegolowe_" + m.GetWariantFormularza() + ".xml", true);
    return kalvar::test::canonicalXml(doc.toString());
  }
  static std::vector<std::string> Elementy(const TCustPit36L& m) {
    kalvar::XmlDocument doc;
    kalvar::XmlElement root = doc.createRoot("Deklaracja", kNs);
    m.XmlPozycjeSzczegolowe(root);
    return kalvar::test::childTexts(root.child("PozycjeSzczegolowe"));
  }
  static bool Jest(const std::vector<std::string>& w, const std::string& e) {
    return std::find(w.begin(), w.end(), e) != w.end();
  }
  static bool JestNazwa(const std::vector<std::string>& w, const std::string& nazwa) {
    return std::any_of(w.begin(), w.end(), [&](const std::string& e) { return e.rfind(nazwa + "=", 0) == 0; });
  }

  kalvar::test::RecordingMessages messages_;
};

// A business return with a loss carried from earlier years, an addition, the 1.5%, a refund
// account and the large-family card, with PIT/B, PIT/O and two PIT/ZG.
TEST_P(Pit36LXml, PozycjeSzczegoloweOfBothVersions) {
  for (int rok : {2022, 2023}) {
    SCOPED_TRACE(rok);
    Wyczysc();
    Zestaw(rok,
           ", PITB_POD, PITO, PITZG_POD, ZAPL_SPOL_POD, ZAPL_ZDROW_POD, OPP_KRS, KDR_POD, NR_IBAN, POSIAD_RACH",
           ", 1, 1, 2, 15000, 8000, '0000012345', 'T', 'PL61109010140000071219812874', 'ANNA NOWAK'");
    Zal(501, "PIT/B");
    Kwota(501, 30, "300000");
    Kwota(501, 31, "100000");
    Zal(601, "PIT/O");
    Zal(701, "PIT/ZG", 1);
    Zal(702, "PIT/ZG", 2);
    for (int n : {11, 12, 14, 15, 22}) Zazn(kZest, n);
    Pole(21, "2019");
    Pole(23, "1500");
    Pole(32, "30000");
    Pole(39, "1000");
    Pole(43, "500");
    Pole(75, "100");
    Pole(172, "100");
    ZaliczkiMiesieczne("2500");
    auto m = Model();
    m->SetZrodloStrat(1, "STRATA 2021");
    m->SetTytulDolicz("ZWROT ULGI");
    m->SetDodatInfo("INFORMACJA");
    const std::string w = Pozycje(*m);
    EXPECT_EQ(w, kalvar::test::canonicalXml(Plik("PozycjeSzczegolowe_" + std::string(rok == 2022 ? "19" : "20") + ".xml")));
  }
}

TEST_P(Pit36LXml, SingleElementsFollowTheirRules) {
  for (int rok : {2022, 2023}) {
    SCOPED_TRACE(rok);
    const bool v19 = rok == 2022;
    Wyczysc();
    Zestaw(rok, ", NR_IBAN", ", 'PL61109010140000071219812874'");
    for (int n : {11, 14, 15, 17, 18}) Zazn(kZest, n);
    auto m = Model();
    const std::vector<std::string> e = Elementy(*m);
    // Tick 11 without a year writes the year 0.
    EXPECT_TRUE(Jest(e, "P_11=1"));
    EXPECT_TRUE(Jest(e, "P_21=0"));
    // The second of ticks 14/15 and 17/18 only in 2023.
    EXPECT_TRUE(Jest(e, "P_14=1"));
    EXPECT_EQ(Jest(e, "P_15=1"), !v19);
    EXPECT_EQ(Jest(e, "P_18=1"), !v19);
    // Nothing due, nothing paid: the first box of each pair with 0.
    EXPECT_TRUE(Jest(e, v19 ? "P_83=0" : "P_82=0"));
    EXPECT_FALSE(JestNazwa(e, v19 ? "P_84" : "P_83"));
    EXPECT_TRUE(Jest(e, v19 ? "P_145=0" : "P_144=0"));
    EXPECT_FALSE(JestNazwa(e, v19 ? "P_146" : "P_145"));
    // An empty business row is not written; with its advance entered it is, even 0.
    EXPECT_FALSE(JestNazwa(e, "P_30"));
    // The account with the IBAN alone: the holder and the number, no country, no SWIFT.
    const std::string nr = v19 ? "P_192" : "P_190";
    EXPECT_TRUE(Jest(e, nr + "_1=PL61109010140000071219812874"));
    EXPECT_TRUE(Jest(e, std::string(v19 ? "P_189" : "P_187") + "="));
    EXPECT_FALSE(JestNazwa(e, nr + "_2"));
    EXPECT_FALSE(JestNazwa(e, v19 ? "P_190A" : "P_188A"));
    m->SetKwota(32, Currency(0));
    EXPECT_TRUE(Jest(Elementy(*m), "P_30=0.00"));
  }
  EXPECT_TRUE(messages_.empty()) << ::testing::PrintToString(messages_.texts());
}

// The attachment ticks of each version: PIT/B and PIT/BR share a tick in 2022.
TEST_P(Pit36LXml, AttachmentTicksOfEachVersion) {
  struct Przypadek {
    int rok;
    std::vector<std::string> jest, brak;
  };
  const Przypadek przypadki[] = {
      {2022, {"P_177=1", "P_180=1", "P_178=1", "P_185=2", "P_187=1"}, {"P_176", "P_179", "P_186"}},
      {2023, {"P_179=1", "P_177=1", "P_184=2", "P_186=1"}, {"P_176", "P_187", "P_180", "P_185"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.rok);
    Wyczysc();
    Zestaw(p.rok, ", PITBR_POD, PITIP_POD, PITNZI_POD, PITWZ_POD, PITSE_POD", ", 1, 'T', 2, 1, 1");
    auto m = Model();
    const std::vector<std::string> e = Elementy(*m);
    for (const std::string& x : p.jest) EXPECT_TRUE(Jest(e, x)) << x;
    for (const std::string& x : p.brak) EXPECT_FALSE(JestNazwa(e, x)) << x;
    EXPECT_TRUE(m->MaZalaczniki());
  }
  // A PIT/IP alone goes with the declaration too.
  Wyczysc();
  Zestaw(2023, ", PITIP_POD", ", 'T'");
  EXPECT_TRUE(Model()->MaZalaczniki());
  Wyczysc();
  Zestaw(2023);
  EXPECT_FALSE(Model()->MaZalaczniki());
}

// The declaration part: header codes, the taxpayer without an address and with the identifier
// as stored, then the detailed elements.
TEST_P(Pit36LXml, TheDeclarationPartNamesTheTaxpayerWithoutAnAddress) {
  Zestaw(2023);
  db().exec("UPDATE ZESTAW SET NIP_PES_POD = '75010112346', KRAJ_POD = 'POLSKA', MIASTO_POD = 'WARSZAWA'");
  auto m = Model();
  kalvar::XmlDocument doc;
  kalvar::XmlElement root = doc.createRoot("Deklaracja", kNs);
  m->TworzXml(root);
  EXPECT_EQ(kalvar::test::childTexts(root).size(), 3u);
  EXPECT_EQ(root.firstChild().name(), "Naglowek");
  kalvar::XmlElement kod = root.child("Naglowek").child("KodFormularza");
  EXPECT_EQ(kod.text(), "PIT-36L");
  EXPECT_EQ(kod.attribute("kodSystemowy"), "PIT36L (20)");
  EXPECT_EQ(kod.attribute("kodPodatku"), "PPL");
  EXPECT_EQ(kod.attribute("rodzajZobowiazania"), "Z");
  EXPECT_EQ(kod.attribute("wersjaSchemy"), "1-1E");
  kalvar::XmlElement p = root.child("Podmiot1");
  EXPECT_EQ(p.attribute("rola"), "Podatnik");
  EXPECT_EQ(kalvar::test::childTexts(p.child("OsobaFizyczna")),
            (std::vector<std::string>{"NIP=75010112346", "ImiePierwsze=ANNA", "Nazwisko=NOWAK", "DataUrodzenia=1970-03-01"}));
  EXPECT_FALSE(p.child("AdresZamieszkania"));
  EXPECT_TRUE(root.child("PozycjeSzczegolowe"));
  EXPECT_EQ(m->GetNazwaSzablonu(), "Pit36L_20.fr3");
  EXPECT_EQ(m->GetPlikXsd(), "PIT-36L(20).xsd");
}

TEST_P(Pit36LXml, PrintRulesFontSizeAndBoxesWithoutARule) {
  for (int rok : {2022, 2023}) {
    SCOPED_TRACE(rok);
    Wyczysc();
    Zestaw(rok, ", PITB_POD", ", 1");
    Zal(501, "PIT/B");
    Kwota(501, 30, "99999999.99");
    messages_.clear();
    auto m = Model();
    EXPECT_EQ(m->GetFontSize(), 11);
    EXPECT_TRUE(m->GetDruk(28));
    EXPECT_FALSE(m->GetDruk(33));  // the agricultural row unused
    EXPECT_FALSE(m->GetDruk(m->Poz(84)));  // an empty month
    EXPECT_FALSE(m->GetDruk(m->Poz(114)));  // the total of an empty column
    EXPECT_TRUE(m->GetDruk(m->Poz(144)));
    EXPECT_EQ(m->GetDruk(72), true);
    m->SetKwota(m->Poz(84), Currency(1));
    EXPECT_TRUE(m->GetDruk(m->Poz(114)));
    EXPECT_TRUE(messages_.empty());
    for (int n : {22, 38, m->Poz(74), m->nr_Ostatnia_Poz() + 1}) EXPECT_FALSE(m->GetDruk(n)) << n;
    const std::string w = std::string("PIT-36L (") + (rok == 2022 ? "19" : "20") + ") GetDruk brak obsługi poz.";
    EXPECT_EQ(messages_.texts(),
              (std::vector<std::string>{w + "22", w + "38", w + std::to_string(m->Poz(74)),
                                        w + std::to_string(m->nr_Ostatnia_Poz() + 1)}));
  }
  Wyczysc();
  Zestaw(2023, ", PITB_POD", ", 1");
  Zal(501, "PIT/B");
  Kwota(501, 30, "100000000");
  EXPECT_EQ(Model()->GetFontSize(), 10);
}

KALVAR_DATABASE_BACKENDS(Pit36LXml);

}  // namespace
