// The PIT-36 print rules and declaration of both versions on boxes set directly: the detailed
// elements against golden files (compared after parsing), the order of the return's part under
// the root, and the rules that decide between two elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/pit36/uPit36_30.h"
#include "model/pit36/uPit36_31.h"
#include "platform/xml/XmlWriter.h"
#include "support/RecordingMessages.h"
#include "support/StorageFixture.h"
#include "support/XmlCompare.h"

namespace {

constexpr std::int64_t kZl = 10000;
const char* const kNs = "http://crd.gov.pl/wzor/test/pit36/";

std::string Plik(const std::string& nazwa) {
  std::ifstream f(std::string(KALVAR_TEST_FIXTURES) + "/pit36/" + nazwa);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

template <class T>
std::unique_ptr<T> Model(std::uint8_t sposob) {
  auto m = std::make_unique<T>();
  kalvar::FormSchema schemat;
  schemat.declarations = {{"xmlns:etd", "http://crd.gov.pl/xml/schematy/dziedzinowe/test/etd/"}, {"xmlns:tns", kNs}};
  m->UstawSchemat(schemat);
  m->SetSposob(sposob);
  return m;
}

// Box n30 (numbered as in version 30) of the model's version.
void Ustaw(TCustPit36& m, int n30, std::int64_t zl, std::int64_t gr = 0) {
  m.SetKwota(m.Poz(n30), Currency::fromRaw(zl * kZl + gr * 100));
}

// A return filed individually: employment under the relief for young persons, a business row
// with a loss, losses of past years, tax still to pay, a month of advances, the public-benefit
// amount, certificates and a domestic account.
template <class T>
std::unique_ptr<T> Indywidualnie() {
  auto m = Model<T>(0);
  const int d = m->Wersja().KwadratyD_Od;
  m->UstawKwadrat(d, true);
  Ustaw(*m, 79, 20000);
  for (auto [n, zl] : {std::pair{89, 50000}, {90, 3000}, {91, 47000}, {93, 4000}, {103, 100}, {99, 1000}, {100, 2500},
                       {101, 0}, {102, 1500}, {147, 51000}, {148, 5500}, {149, 47000}, {150, 4100}})
    Ustaw(*m, n, zl);
  m->SetLiczbaPitBPod(1);
  Ustaw(*m, 218, 500);
  m->SetZrodloStrat(1, "działalność 2021");
  for (auto [n, zl] : {std::pair{316, 5000}, {317, 4000}, {318, 1000}, {319, 0}, {320, 300}, {338, 300}, {429, 4000},
                       {443, 1000}, {445, 0}})
    Ustaw(*m, n, zl);
  m->SetNrKRS("0000012345");
  Ustaw(*m, 521, 50, 40);
  Ustaw(*m, 541, 2);
  m->SetIBAN("PL61109010140000071219812874");
  m->OsobaZglPod = true;
  return m;
}

// A return filed jointly: both exemption years, the spouse's employment and monthly advances,
// ticks of part C, an overpayment and the large-family cards.
template <class T>
std::unique_ptr<T> Wspolnie() {
  auto m = Model<T>(1);
  const bool v31 = m->Wersja().Rok == 2023;
  m->SetKwadrat(v31 ? 38 : 40, true);  // recomputes, and recompute runs from then on
  m->BeginUpdate();                     // the boxes below as set, whatever the compute makes of them
  Ustaw(*m, 70, 2020);
  Ustaw(*m, 554, 2019);  // the spouse's year typed without the tick
  // The exchange-difference method chosen and given up.
  m->UstawKwadrat(v31 ? 46 : 48, true);
  m->UstawKwadrat(v31 ? 48 : 50, true);
  m->UstawKwadrat(m->Wersja().KwadratyD_Od + 1, true);
  Ustaw(*m, 80, 1000);
  for (auto [n, zl] : {std::pair{151, 40000}, {152, 3000}, {153, 37000}, {155, 3500}, {209, 40000}, {210, 3000},
                       {211, 37000}, {212, 3500}, {249, 10}, {316, 3000}, {317, 3500}, {318, 0}, {319, 500},
                       {372, 250}, {423, 250}, {429, 3500}, {443, 0}, {445, 500}})
    Ustaw(*m, n, zl);
  m->Art29Pod = true;
  m->KdrPod = m->KdrMal = true;
  m->SetPitD_Kto(2, true);
  m->SetPitD_Form(3, true);
  m->SetPitD_Info("info o uldze");
  return m;
}

std::string Pozycje(const TCustPit36& m) {
  kalvar::XmlDocument doc;
  kalvar::XmlElement root = doc.createRoot("Deklaracja", kNs);
  m.XmlPozycjeSzczegolowe(root);
  return kalvar::test::canonicalXml(doc.toString());
}

std::string Wzor(const std::string& plik) { return kalvar::test::canonicalXml(Plik(plik)); }

// The names of the detailed elements, in order, with their texts.
std::vector<std::string> Elementy(const TCustPit36& m) {
  kalvar::XmlDocument doc;
  kalvar::XmlElement root = doc.createRoot("Deklaracja", kNs);
  m.XmlPozycjeSzczegolowe(root);
  return kalvar::test::childTexts(root.child("PozycjeSzczegolowe"));
}

bool Jest(const std::vector<std::string>& w, const std::string& e) {
  return std::find(w.begin(), w.end(), e) != w.end();
}
bool JestNazwa(const std::vector<std::string>& w, const std::string& nazwa) {
  return std::any_of(w.begin(), w.end(), [&](const std::string& e) { return e.rfind(nazwa + "=", 0) == 0; });
}

TEST(Pit36Xml, PozycjeSzczegoloweOfBothVersionsAndFilingMethods) {
  kalvar::test::RecordingMessages komunikaty;
  EXPECT_EQ(Pozycje(*Indywidualnie<TPit36_30>()), Wzor("PozycjeSzczegolowe_30_indywidualnie.xml"));
  EXPECT_EQ(Pozycje(*Wspolnie<TPit36_30>()), Wzor("PozycjeSzczegolowe_30_wspolnie.xml"));
  EXPECT_EQ(Pozycje(*Indywidualnie<TPit36_31>()), Wzor("PozycjeSzczegolowe_31_indywidualnie.xml"));
  EXPECT_EQ(Pozycje(*Wspolnie<TPit36_31>()), Wzor("PozycjeSzczegolowe_31_wspolnie.xml"));
  EXPECT_TRUE(komunikaty.empty()) << ::testing::PrintToString(komunikaty.texts());
}

TEST(Pit36Xml, TheReturnsPartUnderTheRoot) {
  for (std::uint8_t sposob : {0, 1, 2, 3}) {
    auto m = Model<TPit36_31>(sposob);
    kalvar::XmlDocument doc;
    kalvar::XmlElement root = doc.createRoot("Deklaracja", kNs);
    m->TworzXml(root);
    std::vector<std::string> nazwy;
    for (kalvar::XmlElement e = root.firstChild(); e; e = e.nextSibling()) nazwy.push_back(e.name());
    std::vector<std::string> oczekiwane{"Naglowek", "Podmiot1", "PozycjeSzczegolowe", "Oswiadczenie"};
    if (sposob == 1 || sposob == 2) oczekiwane.insert(oczekiwane.begin() + 2, "Podmiot2");
    EXPECT_EQ(nazwy, oczekiwane) << int(sposob);
    EXPECT_EQ(root.child("Naglowek").child("KodFormularza").attribute("kodSystemowy"), "PIT-36 (31)");
  }
  auto m = Model<TPit36_31>(0);
  EXPECT_FALSE(m->MaZalaczniki());
  m->SetCelZloz(2, true);
  EXPECT_FALSE(m->MaZalaczniki());  // a correction without a reason
  m->SetPrzyczyna({"błędny PESEL"});
  EXPECT_TRUE(m->MaZalaczniki());
  auto b = Model<TPit36_30>(1);
  b->SetLiczbaPitBMal(1);
  EXPECT_TRUE(b->MaZalaczniki());
}

TEST(Pit36Xml, MonthlyTableMonthByMonthThenTheTotals) {
  auto m = Model<TPit36_30>(0);
  for (int n = 320; n <= 371; ++n) m->SetKwota(n, Currency(n));
  std::vector<std::string> w;
  for (const std::string& e : Elementy(*m))
    if (e.rfind("P_3", 0) == 0 && std::stoi(e.substr(2)) >= 320) w.push_back(e.substr(0, e.find('=')));
  ASSERT_EQ(w.size(), 52u);
  EXPECT_EQ(std::vector<std::string>(w.begin(), w.begin() + 5),
            (std::vector<std::string>{"P_320", "P_326", "P_332", "P_338", "P_321"}));
  EXPECT_EQ(std::vector<std::string>(w.begin() + 24, w.begin() + 28),
            (std::vector<std::string>{"P_344", "P_351", "P_358", "P_365"}));
  EXPECT_EQ(std::vector<std::string>(w.end() - 4, w.end()),
            (std::vector<std::string>{"P_350", "P_357", "P_364", "P_371"}));
}

TEST(Pit36Xml, ElementsThatExcludeEachOther) {
  // The older form takes one of two ticks, the newer both.
  auto v30 = Model<TPit36_30>(0);
  v30->UstawKwadrat(48, true);
  v30->UstawKwadrat(50, true);
  EXPECT_TRUE(Jest(Elementy(*v30), "P_48=1"));
  EXPECT_FALSE(JestNazwa(Elementy(*v30), "P_50"));
  auto v31 = Model<TPit36_31>(0);
  v31->UstawKwadrat(46, true);
  v31->UstawKwadrat(48, true);
  EXPECT_TRUE(Jest(Elementy(*v31), "P_46=1"));
  EXPECT_TRUE(Jest(Elementy(*v31), "P_48=1"));

  // The payment boxes: the overpayment alone when above 0, else the amount to pay, even 0.
  auto n = Model<TPit36_30>(0);
  Ustaw(*n, 445, 120);
  Ustaw(*n, 443, 0);
  EXPECT_TRUE(Jest(Elementy(*n), "P_445=120.00"));
  EXPECT_FALSE(JestNazwa(Elementy(*n), "P_443"));
  Ustaw(*n, 445, 0);
  EXPECT_TRUE(Jest(Elementy(*n), "P_443=0.00"));
  EXPECT_FALSE(JestNazwa(Elementy(*n), "P_445"));
  // Part K: both 0 writes the tax still due with 0.
  auto k = Model<TPit36_31>(0);
  Ustaw(*k, 318, 0);
  Ustaw(*k, 319, 0);
  EXPECT_TRUE(Jest(Elementy(*k), "P_298=0.00"));
  EXPECT_FALSE(JestNazwa(Elementy(*k), "P_299"));

  // No certificates, no element; an account given only by its number: the holder empty.
  auto r = Model<TPit36_30>(0);
  Ustaw(*r, 541, 0);
  r->SetIBAN("PL61109010140000071219812874");
  const std::vector<std::string> w = Elementy(*r);
  EXPECT_FALSE(JestNazwa(w, "P_541"));
  EXPECT_TRUE(Jest(w, "P_546="));
  EXPECT_TRUE(Jest(w, "P_549_1=PL61109010140000071219812874"));
  EXPECT_FALSE(JestNazwa(w, "P_547A"));
  EXPECT_FALSE(JestNazwa(w, "P_548"));
  EXPECT_FALSE(JestNazwa(w, "P_549_2"));
  // PIT/D filed with another return: who files it.
  r->SetPitD_Kto(1, true);
  EXPECT_TRUE(JestNazwa(Elementy(*r), "P_542"));
}

TEST(Pit36Druk, SpouseBoxesOnlyWithTheSpousePart) {
  kalvar::test::RecordingMessages komunikaty;
  for (std::uint8_t sposob : {0, 3}) {
    auto m = Wspolnie<TPit36_31>();
    m->SetSposob(sposob);
    int malzonka = 0;
    for (int n = m->nr_Pierwsza_Poz(); n <= m->nr_Ostatnia_Poz(); ++n) {
      if (!m->PoleMalzonka(n)) continue;
      ++malzonka;
      EXPECT_FALSE(m->GetDruk(n)) << n;
      EXPECT_FALSE(m->GetXml(n)) << n;
    }
    EXPECT_GT(malzonka, 150);
  }
  EXPECT_TRUE(komunikaty.empty()) << ::testing::PrintToString(komunikaty.texts());
  // With the spouse part the spouse's "always" boxes are printed.
  auto w = Wspolnie<TPit36_31>();
  EXPECT_TRUE(w->GetDruk(203));
  EXPECT_TRUE(w->GetDruk(137));  // the spouse's employment row in use
}

TEST(Pit36Druk, RulesOverTheRowsAndTheirNeighbours) {
  kalvar::test::RecordingMessages komunikaty;
  // A row in use with a loss: the income is written, not printed; the loss both.
  auto m = Model<TPit36_31>(0);
  m->SetLiczbaPitBPod(1);
  Ustaw(*m, 102, 1500);
  EXPECT_FALSE(m->GetDruk(89));
  EXPECT_TRUE(m->GetXml(89));
  EXPECT_TRUE(m->GetDruk(90));
  EXPECT_TRUE(m->GetDruk(87));
  EXPECT_FALSE(m->GetDruk(77));  // the employment row is not in use
  // 50%-cost parts: entered boxes in 2022, their own rows from 2023.
  auto v30 = Model<TPit36_30>(0);
  v30->SetKwota(94, Currency());
  EXPECT_TRUE(v30->GetDruk(94));
  auto v31 = Model<TPit36_31>(0);
  v31->SetKwota(82, Currency());
  EXPECT_FALSE(v31->GetDruk(82));  // no record entered under its code
  v31->SetPolePL(21, recKwota{Currency(), false});
  EXPECT_TRUE(v31->GetDruk(82));
  // Trade-transaction boxes: computed in 2022 (printed above 0), entered from 2023.
  v30->SetKwota(260, Currency());
  EXPECT_FALSE(v30->GetDruk(260));
  v31->SetKwota(240, Currency());
  EXPECT_TRUE(v31->GetDruk(240));
  // The decrease of the base follows what it is made of.
  EXPECT_FALSE(v31->GetDruk(248));
  v31->SetKwota(244, Currency());
  EXPECT_TRUE(v31->GetDruk(248));
  // December's advance due printed when another December box is filled.
  EXPECT_FALSE(v31->GetDruk(329));
  v31->SetKwota(336, Currency(10));
  EXPECT_TRUE(v31->GetDruk(329));
  EXPECT_TRUE(v31->GetDruk(337));  // the total of art. 30g tax due
  EXPECT_FALSE(v31->GetDruk(330));
  // Part M of 2023 prints its total only with one of its amounts.
  EXPECT_FALSE(v31->GetDruk(408));
  EXPECT_TRUE(v30->GetDruk(428));
  v31->SetKwota(404, Currency(5));
  EXPECT_TRUE(v31->GetDruk(408));
  EXPECT_TRUE(komunikaty.empty()) << ::testing::PrintToString(komunikaty.texts());
}

TEST(Pit36Druk, ABoxWithoutARuleIsSaidAndNotPrinted) {
  struct Przypadek {
    bool v31;
    int n;
    const char* tekst;
  };
  const Przypadek przypadki[] = {
      {false, 71, "PIT-36 (30) GetDruk brak obsługi poz.71"},
      {false, 600, "PIT-36 (30) GetDruk brak obsługi poz.600"},
      {false, 217, "PIT-36 (30) GetDruk brak obsługi poz.217"},
      {true, 502, "PIT-36 (31) GetDruk brak obsługi poz.502"},
      {true, 510, "PIT-36 (31) GetDruk brak obsługi poz.510"},
  };
  for (const Przypadek& p : przypadki) {
    kalvar::test::RecordingMessages komunikaty;
    std::unique_ptr<TCustPit36> m;
    if (p.v31)
      m = Model<TPit36_31>(0);
    else
      m = Model<TPit36_30>(0);
    EXPECT_FALSE(m->GetDruk(p.n));
    ASSERT_EQ(komunikaty.texts().size(), 1u) << p.n;
    EXPECT_NE(komunikaty.texts()[0].find(p.tekst), std::string::npos) << komunikaty.texts()[0];
  }
  // Every other box of both versions has its rule.
  kalvar::test::RecordingMessages komunikaty;
  for (bool v31 : {false, true}) {
    std::unique_ptr<TCustPit36> m;
    if (v31)
      m = Model<TPit36_31>(1);
    else
      m = Model<TPit36_30>(1);
    const int d = m->Wersja().KwadratyD_Od;
    for (int n = m->nr_Pierwsza_Poz(); n <= m->nr_Ostatnia_Poz(); ++n) {
      if ((n >= d && n <= d + 7) || n == m->nr_Zrodlo_Strat() || n == m->nr_Doliczenia_Tytul() || n >= m->nr_KRS() + 2)
        continue;
      if (n == m->nr_KRS()) continue;
      m->GetDruk(n);
    }
  }
  EXPECT_TRUE(komunikaty.empty()) << ::testing::PrintToString(komunikaty.texts());
}

class Pit36XmlZestaw : public StorageTest {};

// An attachment counted in the declaration is sent with it even when it is the set's only one.
TEST_P(Pit36XmlZestaw, EveryCountedAttachmentAloneGoesWithTheDeclaration) {
  int zest = 760;
  const std::pair<const char*, const char*> liczby[] = {{"PITIP_POD", "'T'"}, {"PITZ_POD", "'T'"},
                                                        {"PITSE_POD", "1"},   {"PITMIT_POD", "1"},
                                                        {"PITPM_POD", "1"},   {"PITNZI_POD", "1"}};
  for (const auto& [kolumna, wartosc] : liczby) {
    SCOPED_TRACE(kolumna);
    ++zest;
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, " + std::string(kolumna) + ") VALUES (" +
              std::to_string(zest) + ", 2023, 'PIT-36', '31', 0, " + wartosc + ")");
    TPit36_31 m;
    m.Wczytaj(zest);
    EXPECT_TRUE(m.MaZalaczniki());
  }
  ++zest;
  db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB) VALUES (" + std::to_string(zest) +
            ", 2023, 'PIT-36', '31', 0)");
  TPit36_31 m;
  m.Wczytaj(zest);
  EXPECT_FALSE(m.MaZalaczniki());
}

KALVAR_DATABASE_BACKENDS(Pit36XmlZestaw);

}  // namespace
