// DSF-1: the levy computed from the entered boxes, the print rules, the checks of the filer
// (NIP or PESEL, address), the declaration of a stored set against its golden file with the
// year the levy is due, and loading and saving on each database backend.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/checks/errModule.h"
#include "core/dictionaries/Slowniki.h"
#include "core/dictionaries/rokPliki.h"
#include "model/TworzPIT.h"
#include "model/basic/uDSF1_2.h"
#include "platform/xml/XmlWriter.h"
#include "support/RecordingMessages.h"
#include "support/StorageFixture.h"
#include "support/XmlCompare.h"
#include "support/model/NowyModel.h"
#include "support/model/TestDeklaracja.h"
#include "support/model/TestPodatnik.h"

namespace {

using V = std::vector<std::string>;

// Amounts in grosze, to keep the table readable; -1 leaves the box empty.
constexpr std::int64_t kPusta = -1;

void Ustaw(TPitGL& m, int n, std::int64_t gr) {
  if (gr != kPusta) m.SetKwota(n, Currency::fromRaw(gr * 100));
}
std::int64_t Gr(const TPitGL& m, int n) { return m.GetKwota(n).raw() / 100; }

std::unique_ptr<TDSF1_2> Model() {
  auto m = std::make_unique<TDSF1_2>();
  m->Oblicz();  // as the load ends: recompute from now on
  return m;
}

TEST(DSF1, LevyFromIncomeAboveTheThreshold) {
  struct Przypadek {
    std::int64_t p20, p21, p22, p26;
    std::int64_t p23, p24, p25, p27;  // 24 and 27 in whole złoty, as grosze
  };
  const Przypadek tabela[] = {
      {125000000, kPusta, kPusta, kPusta, 125000000, 25000000, 1000000, 1000000},
      {234567890, kPusta, 4567841, 123456, 230000049, 130000000, 5200000, 5076500},
      // 0.49 above the threshold rounds down, 0.50 up.
      {100000049, kPusta, kPusta, kPusta, 100000049, 0, 0, 0},
      {100000050, kPusta, kPusta, kPusta, 100000050, 100, 4, 0},
      // Tax paid abroad above the levy.
      {125000000, kPusta, kPusta, 1000001, 125000000, 25000000, 1000000, 0},
      {130000000, kPusta, 40000000, kPusta, 90000000, 0, 0, 0},
      {130000000, 20000000, 20000000, kPusta, 90000000, 0, 0, 0},
      {-500, kPusta, kPusta, kPusta, 0, 0, 0, 0},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.p20);
    auto m = Model();
    Ustaw(*m, 20, p.p20);
    Ustaw(*m, 21, p.p21);
    Ustaw(*m, 22, p.p22);
    Ustaw(*m, 26, p.p26);
    EXPECT_EQ(Gr(*m, 23), p.p23);
    EXPECT_EQ(Gr(*m, 24), p.p24);
    EXPECT_EQ(Gr(*m, 25), p.p25);
    EXPECT_EQ(Gr(*m, 27), p.p27);
    for (int n : {23, 24, 25, 27}) EXPECT_FALSE(m->GetPusta(n)) << n;  // 0 included
    EXPECT_EQ(m->GetKwota(20).raw(), p.p20 * 100);  // an entry is never changed
  }

  // Every change of an entered box recomputes.
  auto m = Model();
  Ustaw(*m, 20, 125000000);
  Ustaw(*m, 26, 500000);
  EXPECT_EQ(Gr(*m, 27), 500000);
  m->SetPole(26, recKwota{});
  EXPECT_EQ(Gr(*m, 27), 1000000);
  EXPECT_EQ(m->GetKwotaXml(24), "250000");
  EXPECT_EQ(m->GetKwotaXml(25), "10000.00");
}

TEST(DSF1, ReductionsAndTaxAbroadPrintOnlyWhenFilled) {
  kalvar::test::RecordingMessages msg;
  auto m = Model();
  for (int n : {20, 23, 24, 25, 27}) EXPECT_TRUE(m->GetDruk(n)) << n;
  for (int n : {21, 22, 26}) EXPECT_FALSE(m->GetXml(n)) << n;
  m->SetPole(22, recKwota{Currency(), false});
  EXPECT_TRUE(m->GetDruk(22));
  EXPECT_TRUE(msg.empty());
  EXPECT_FALSE(m->GetDruk(19));
  EXPECT_EQ(msg.texts(), V{"DSF-1 (2) GetDruk brak obsługi poz.19"});
}

// The filer by NIP or PESEL, then the address; the levy itself has no checks.
TEST(DSF1, FilerChecks) {
  TUrzadTestowy urzad;
  struct Przypadek {
    const char* id;
    const char* kraj;
    V bledy;
  };
  const Przypadek tabela[] = {
      {"5260250995", "POLSKA", {}},
      {"44051401359", "POLSKA", {}},
      {"44051401358", "POLSKA", {"1: Nieprawidłowy identyfikator podatkowy"}},
      {"123456789", "", {"1: Nieprawidłowy identyfikator podatkowy", "11: Nazwa kraju nie podana"}},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.id);
    auto m = Model();
    UstawPodatnika(*m, p.id);
    UstawAdresPolski(*m);
    m->SetKraj(1, p.kraj);
    Ustaw(*m, 20, 100);  // the levy's amounts have no checks of their own
    m->Weryfikuj();
    EXPECT_EQ(WierszeUstalen(err().BledyTbl), p.bledy);
    EXPECT_TRUE(err().OstrzezTbl.empty());
  }
}

constexpr int kZest = 600;

class DSF1Zapis : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    if (IsSkipped()) return;
    UstawKatalogProgramu(KALVAR_DATA_DIR);
    WczytajSlowniki(2023);  // the country codes; the office list stays empty
    urzad_.emplace();
  }
  void TearDown() override {
    urzad_.reset();
    UstawKatalogProgramu("");
    StorageTest::TearDown();
  }
  void Zestaw(int id, int rok, const char* id1, const char* adres) {
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, URZAD, CEL_ZLOZ, NIP_PES_POD, NAZWISKO_POD, "
              "IMIE_POD, DATAUR_POD, KRAJ_POD, WOJEW_POD, POWIAT_POD, GMINA_POD, ULICA_POD, POSESJA_POD, "
              "LOKAL_POD, MIASTO_POD, KOD_POCZT_POD) VALUES (" +
              std::to_string(id) + ", " + std::to_string(rok) + ", 'DSF-1', '2', '" + TUrzadTestowy::Nazwa +
              "', 1, '" + id1 + "', 'ŻÓŁTOWSKA', 'ANNA', '1944-05-14', " + adres + ")");
  }
  void Kwota(int id, int n, const char* v) {
    db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(id) + ", " +
              std::to_string(n) + ", " + v + ")");
  }
  std::optional<TUrzadTestowy> urzad_;
};

constexpr const char* kAdresPolski = "'POLSKA', 'ŁÓDZKIE', 'ŁÓDŹ', 'ŁÓDŹ', 'PIOTRKOWSKA', '1', '2', 'ŁÓDŹ', '90-001'";

// A set of tax year 2022 filed by PESEL: the levy's year 2023 in the header and on the
// printout, the filer's role, the address, the boxes filled and "Pouczenia"; it passes the checks.
TEST_P(DSF1Zapis, DeclarationOfA2022SetFiledByPesel) {
  Zestaw(kZest, 2022, "44051401359", kAdresPolski);
  Kwota(kZest, 20, "2345678.90");
  Kwota(kZest, 22, "45678.41");
  Kwota(kZest, 26, "1234.56");
  std::unique_ptr<TPitGL> m = TworzPitGL(kZest);
  ASSERT_NE(dynamic_cast<TDSF1_2*>(m.get()), nullptr);
  EXPECT_EQ(m->GetKwota(27).raw(), 50765 * 10000LL);  // recomputed by the load
  m->Weryfikuj();
  EXPECT_TRUE(err().BledyTbl.empty()) << err().BledyTbl.rows().front().OpisBL;
  EXPECT_EQ(DeklaracjaKanoniczna(*m, "urn:test:dsf1"),
            PlikKanoniczny(std::string(KALVAR_TEST_FIXTURES) + "/basic/Deklaracja_DSF1_2.xml"));

  std::string w;
  ASSERT_TRUE(m->GetZmienna("sRok", w));
  EXPECT_EQ(w, "2023");
  ASSERT_TRUE(m->GetZmienna("sskresl_dsf", w));
  EXPECT_EQ(w, "<b>1. <strike>Identyfikator podatkowy NIP</strike> / numer PESEL składającego</b><sup>1)</sup>");
  ASSERT_TRUE(m->GetZmienna("n25", w));
  EXPECT_EQ(w, "52\u00a0000,00");
  ASSERT_TRUE(m->GetZmienna("snazwisko", w));  // the common names
  EXPECT_EQ(w, "ŻÓŁTOWSKA");
  EXPECT_FALSE(m->GetZmienna("sskresl", w));
}

// A foreign address: no voivodeship, county or commune, even when stored, and no empty postal code.
TEST_P(DSF1Zapis, ForeignAddressLeavesOutThePolishLines) {
  Zestaw(kZest, 2023, "5260250995", "'NIEMCY', 'ŁÓDZKIE', 'X', 'Y', NULL, '5', NULL, 'BERLIN', NULL");
  std::unique_ptr<TPitGL> m = TworzPitGL(kZest);
  kalvar::XmlDocument doc;
  m->TworzXml(doc.createRoot("Deklaracja", m->GetNamespace()));
  const kalvar::XmlElement p1 = doc.root().child("Podmiot1");
  EXPECT_EQ(p1.child("OsobaFizyczna").firstChild().name(), "NIP");
  EXPECT_EQ(kalvar::test::childTexts(p1.child("AdresZamieszkania").child("AdresZagr")),
            (V{"KodKraju=DE", "Miejscowosc=BERLIN", "NrDomu=5"}));
  EXPECT_EQ(doc.root().child("Naglowek").child("Rok").text(), "2024");
  // Only the income and the computed boxes.
  EXPECT_EQ(kalvar::test::childTexts(doc.root().child("PozycjeSzczegolowe")),
            (V{"P_20=0.00", "P_23=0.00", "P_24=0", "P_25=0.00", "P_27=0"}));
}

TEST_P(DSF1Zapis, SavedReturnReloadsEqualAndAChangeWritesOneRow) {
  Zestaw(kZest, 2023, "5260250995", kAdresPolski);
  TDSF1_2 m;
  m.Wczytaj(kZest);
  m.SetKwota(20, Currency(1250000));
  m.SetKwota(21, Currency::fromRaw(12345));
  m.SetPole(22, recKwota{Currency(), false});
  m.SetKwota(26, Currency(100));
  m.SetMiasto(1, "Zgierz");
  m.Zapisz();
  // The computed boxes are not stored; the amount to pay goes to the set.
  EXPECT_EQ(db().count("SELECT 1 FROM KWOTY WHERE PIT_ID = 600"), 4);
  EXPECT_EQ(db().count("SELECT 1 FROM ZESTAW WHERE DO_ZAPLATY = 9900 AND MIASTO_POD = 'ZGIERZ'"), 1);

  std::unique_ptr<TPitGL> n = TworzPitGL(kZest);
  for (int p = 20; p <= 27; ++p) {
    EXPECT_EQ(n->GetKwota(p).raw(), m.GetKwota(p).raw()) << p;
    EXPECT_EQ(n->GetPusta(p), m.GetPusta(p)) << p;
  }
  auto& l = dynamic_cast<TDSF1_2&>(*n);
  Sent();
  l.Zapisz();
  auto c = Sent();
  EXPECT_EQ(c.writes(), 0) << "insert " << c.insert << " update " << c.update;

  l.SetKwota(21, Currency(1));  // the levy stays the same
  Sent();
  l.Zapisz();
  c = Sent();
  EXPECT_EQ(c.update, 2);  // and the form's change stamp, checked and moved on once per save
  EXPECT_EQ(c.writes(), 2);  // and the form's change stamp, checked and moved on once per save
  l.SetUlica(1, "Długa");
  Sent();
  l.Zapisz();
  EXPECT_EQ(Sent().writes(), 2);  // and the form's change stamp, checked and moved on once per save
}

KALVAR_DATABASE_BACKENDS(DSF1Zapis);

}  // namespace
