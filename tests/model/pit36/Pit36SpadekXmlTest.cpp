// The declaration and print rules of the estate returns on stored sets: the detailed elements of
// each version against golden files (compared after parsing), the rules of single elements, the
// frame of each family's declaration, the ticks the report draws and the boxes without a rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/pit36/Pit36SpadekZestaw.h"
#include "platform/xml/XmlWriter.h"
#include "support/RecordingMessages.h"
#include "support/XmlCompare.h"

namespace {

const char* const kNs = "http://crd.gov.pl/wzor/test/pit36s/";
const char* const kNsEtd = "http://crd.gov.pl/xml/schematy/dziedzinowe/test/etd/";

std::string Plik(const std::string& nazwa) {
  std::ifstream f(std::string(KALVAR_TEST_FIXTURES) + "/pit36s/" + nazwa);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class Pit36SpadekXml : public Pit36SpadekZestaw {
 protected:
  std::unique_ptr<TCustPit36Spadek> Model() {
    auto m = Wczytaj();
    kalvar::FormSchema schemat;
    schemat.declarations = {{"xmlns:etd", kNsEtd}, {"xmlns:tns", kNs}};
    m->UstawSchemat(schemat);
    return m;
  }
  static std::string Pozycje(const TCustPit36Spadek& m) {
    kalvar::XmlDocument doc;
    m.XmlPozycjeSzczegolowe(doc.createRoot("Deklaracja", kNs));
    const std::string nazwa = "PozycjeSzczegolowe_" + std::string(m.Wersja().Skala ? "S" : "LS") + "_" +
                              m.GetWariantFormularza() + ".xml";
    if (const char* dir = std::getenv("KALVAR_PIT36S_GOLDEN")) doc.save(std::string(dir) + "/" + nazwa, true);
    return kalvar::test::canonicalXml(doc.toString());
  }
  static std::vector<std::string> Elementy(const TCustPit36Spadek& m) {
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

// A return with a loss of earlier years, PIT/WZ debts (2022), an addition with its title, the
// 1.5%, the monthly advances, ticks 11 (with its year), 13 and 14, and PIT/B, PIT/O, two PIT/ZG
// and PIT/WZ attached. Worked by hand (numbering of PIT-36S version 31): revenue 100,000, costs
// 40,000, income 60,000, losses of earlier years 5,000, income after deductions 55,000; in 2022
// the base rises by the section C debt of 1,000 to 56,000 and falls by the earlier decrease of
// 500 to 55,500 (2023: 54,500). Scale: 55,500 gives 3,060.00 (2023: 2,940.00), 19%: 10,545.00
// (10,355.00); with the addition of 100 the tax is 3,160.00 / 10,645.00 (3,040.00 / 10,455.00).
TEST_P(Pit36SpadekXml, PozycjeSzczegoloweOfEachVersion) {
  for (bool skala : {true, false})
    for (int rok : {2022, 2023}) {
      SCOPED_TRACE(std::string(skala ? "PIT-36S " : "PIT-36LS ") + std::to_string(rok));
      Wyczysc();
      Zestaw(skala, rok, ", PITB_POD, PITO, PITZG_POD, PITWZ_POD, OPP_KRS",
             std::string(", 1, 1, 2, ") + (rok == 2022 ? "1" : "0") + ", '0000012345'");
      PitB("100000", "40000", "60000");
      Zal(601, "PIT/O");
      Zal(701, "PIT/ZG", 1);
      Zal(702, "PIT/ZG", 2);
      if (rok == 2022) {
        Zal(801, "PIT/WZ");
        Kwota(801, 17, "1000");  // section C: no loss, so it raises the base
      }
      for (int n : {11, 13, 14}) Zazn(kZest, n);
      Pole(19, "2020");
      Pole(25, "5000");
      Pole(44, "500");
      Pole(51, "100");
      Pole(131, "100");
      for (int m = 0; m < 6; ++m) {
        Pole(60 + m, "250");
        Pole(84 + m, "250");
        Pole(78 + m, "250");
        Pole(105 + m, "250");
      }
      Pole(24, "3000");
      Pole(112, "3000");
      auto m = Model();
      m->SetTytulDolicz("ZWROT ULGI");
      m->SetDodatInfo("INFORMACJA");
      const std::string oczekiwane = Plik("PozycjeSzczegolowe_" + std::string(skala ? "S" : "LS") + "_" +
                                          m->GetWariantFormularza() + ".xml");
      EXPECT_EQ(Pozycje(*m), kalvar::test::canonicalXml(oczekiwane));
    }
}

TEST_P(Pit36SpadekXml, SingleElementsFollowTheirRules) {
  // Tax due 1,000 and advances 1,000: the first difference with 0, not the second; nothing to
  // pay and no overpayment: the amount to pay with 0.
  Zestaw(true, 2022, ", PITB_POD", ", 1");
  PitB("38333.34", "0");  // 12% of 38,333 less 3,600 is 999.96
  Pole(24, "1000");
  Pole(112, "1000");
  auto m = Model();
  ASSERT_EQ(m->GetKwota(m->nr_Podatek_Nalezny()).raw(), 1000 * 10000);
  std::vector<std::string> e = Elementy(*m);
  EXPECT_TRUE(Jest(e, "P_60=0"));
  EXPECT_FALSE(JestNazwa(e, "P_61"));
  EXPECT_TRUE(Jest(e, "P_118=0"));
  EXPECT_FALSE(JestNazwa(e, "P_119"));
  // Tick 11 without a year: PIT-36S writes the year 0.
  Wyczysc();
  Zestaw(true, 2022);
  Zazn(kZest, 11);
  e = Elementy(*Model());
  EXPECT_TRUE(Jest(e, "P_11=1"));
  EXPECT_TRUE(Jest(e, "P_21=0"));

  // PIT-36LS of 2022: an addition without its title writes the title empty and the amount; tick
  // 11 without a year writes the year empty.
  Wyczysc();
  Zestaw(false, 2022);
  Zazn(kZest, 11);
  Pole(51, "100");
  e = Elementy(*Model());
  EXPECT_TRUE(Jest(e, "P_49="));
  EXPECT_TRUE(Jest(e, "P_50=100.00"));
  EXPECT_TRUE(Jest(e, "P_19="));
  // An empty business row is not written; with its advance entered it is, even 0.
  EXPECT_FALSE(JestNazwa(e, "P_22"));
  EXPECT_TRUE(messages_.empty()) << ::testing::PrintToString(messages_.texts());
}

// The frame of each family: PIT-36S writes its instructions itself, PIT-36LS leaves them to the
// builder; the taxpayer has no address.
TEST_P(Pit36SpadekXml, TheDeclarationFrameOfEachFamily) {
  struct Przypadek {
    bool skala;
    int rok;
    const char *kod, *system, *podatek, *szablon;
    std::vector<std::string> elementy;
  };
  const std::vector<std::string> s = {"Naglowek", "Podmiot1", "PozycjeSzczegolowe", "Pouczenia"};
  const std::vector<std::string> ls = {"Naglowek", "Podmiot1", "PozycjeSzczegolowe"};
  const Przypadek przypadki[] = {
      {true, 2022, "PIT-36S", "PIT36S (30)", "PIT", "Pit36S_30.fr3", s},
      {true, 2023, "PIT-36S", "PIT36S (31)", "PIT", "Pit36S_31.fr3", s},
      {false, 2022, "PIT-36LS", "PT36LS (19)", "PPL", "Pit36LS_19.fr3", ls},
      {false, 2023, "PIT-36LS", "PT36LS (20)", "PPL", "Pit36LS_20.fr3", ls},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.system);
    Wyczysc();
    Zestaw(p.skala, p.rok);
    db().exec("UPDATE ZESTAW SET KRAJ_POD = 'POLSKA', MIASTO_POD = 'WARSZAWA'");
    auto m = Model();
    kalvar::XmlDocument doc;
    kalvar::XmlElement root = doc.createRoot("Deklaracja", kNs);
    m->TworzXml(root);
    std::vector<std::string> nazwy;
    for (kalvar::XmlElement e = root.firstChild(); e; e = e.nextSibling()) nazwy.push_back(e.name());
    EXPECT_EQ(nazwy, p.elementy);
    kalvar::XmlElement kod = root.child("Naglowek").child("KodFormularza");
    EXPECT_EQ(kod.text(), p.kod);
    EXPECT_EQ(kod.attribute("kodSystemowy"), p.system);
    EXPECT_EQ(kod.attribute("kodPodatku"), p.podatek);
    EXPECT_FALSE(root.child("Podmiot1").child("AdresZamieszkania"));
    EXPECT_EQ(m->GetNazwaSzablonu(), p.szablon);
    EXPECT_FALSE(m->MaZalaczniki());
  }
  // An attachment the declaration ticks goes with it, a PIT/IP alone too.
  Wyczysc();
  Zestaw(true, 2023, ", PITIP_POD", ", 'T'");
  EXPECT_TRUE(Model()->MaZalaczniki());
}

// The report draws the ticks of both years; a box without a rule warns and is not printed.
TEST_P(Pit36SpadekXml, TicksForTheReportAndBoxesWithoutARule) {
  struct Przypadek {
    bool skala;
    int rok;
    int ostatni, tytul;
    std::string ostrzezenie;
  };
  const Przypadek przypadki[] = {
      {true, 2022, 20, 52, "PIT-36S (30) GetDruk brak obsługi poz.52"},
      {true, 2023, 18, 50, "PIT-36S (31) GetDruk brak obsługi poz.50"},
      {false, 2022, 18, 49, "PIT-36LS (19) GetDruk brak obsługi poz.49"},
      {false, 2023, 18, 48, "PIT-36LS (20) GetDruk brak obsługi poz.48"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.ostrzezenie);
    Wyczysc();
    Zestaw(p.skala, p.rok);
    Zazn(kZest, 11);
    Zazn(kZest, p.ostatni);
    messages_.clear();
    auto m = Model();
    EXPECT_TRUE(m->GetKwadrat(11));
    EXPECT_TRUE(m->GetKwadrat(p.ostatni));
    EXPECT_FALSE(m->GetKwadrat(12));
    EXPECT_FALSE(m->GetKwadrat(p.ostatni + 1));
    EXPECT_TRUE(messages_.empty());
    EXPECT_FALSE(m->GetDruk(p.tytul));
    EXPECT_EQ(messages_.texts(), std::vector<std::string>{p.ostrzezenie});
    messages_.clear();
    // Every other box of the version has its rule.
    for (int n = m->nr_Pierwsza_Poz(); n <= m->nr_Ostatnia_Poz(); ++n)
      if (n != p.tytul && n != m->nr_KRS()) m->GetDruk(n);
    EXPECT_TRUE(messages_.empty()) << ::testing::PrintToString(messages_.texts());
  }
}

// PIT-36S of 2022 with PIT/WZ and no loss prints the base corrections, not those of the loss.
TEST_P(Pit36SpadekXml, TheBadDebtCorrectionsPrintedByTheLoss) {
  Zestaw(true, 2022, ", PITB_POD, PITWZ_POD", ", 1, 1");
  PitB("1000", "0");
  auto m = Model();
  EXPECT_TRUE(m->GetDruk(43));
  EXPECT_TRUE(m->GetDruk(44));
  EXPECT_FALSE(m->GetDruk(37));
  EXPECT_FALSE(m->GetDruk(39));
  EXPECT_FALSE(m->GetDruk(41));
}

KALVAR_DATABASE_BACKENDS(Pit36SpadekXml);

}  // namespace
