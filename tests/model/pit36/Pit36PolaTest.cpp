// PIT-36 of 2022 and 2023 without a database: the box attributes and numbers of both
// versions, the income-source records by code, the row tests and the loss of rights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/xml/XmlWriter.h"

#include "model/pit36/uPit36_30.h"
#include "model/pit36/uPit36_31.h"
#include "support/RecordingMessages.h"

namespace {

// One złoty in raw Currency units: amounts are compared as złoty times kZl, so 700 zł entered
// through Wpis is read back as 7,000,000 raw.
constexpr std::int64_t kZl = 10000;

// A version that counts its recomputes.
template <class M>
struct Liczony : M {
  // Oblicz is overridden to only count its calls, so a test can tell whether a change started a
  // recompute without running the real computation.
  int obliczenia = 0;
  void Oblicz() override { ++obliczenia; }
};

// The flag is false, so the amount counts as entered: after Wpis(0) the row reads as not Pusta and
// the source counts as filled in.
recKwota Wpis(std::int64_t zl) { return recKwota{Currency(zl), false}; }

// One expected KwotaInfo row, with the fields in the order of the table header; wersja 30 selects
// TPit36_30 and any other value selects TPit36_31.
struct Atrybuty {
  int wersja, n;
  int rodzaj;
  bool pole2;
  int typ;
  bool zapis, odczyt, mal, pitD, pitDS;
  int lista;
};

// Rows with kind 0, type 0 and every flag false, such as box 60 of 2022, expect the description of
// a box the version does not handle.
TEST(Pit36Pola, BoxAttributesOfBothVersions) {
  const TPit36_30 v30;
  const TPit36_31 v31;
  // version, box: kind, second value, type, saved, loaded, spouse's, PIT/D, PIT/DS, list
  const Atrybuty przypadki[] = {
      {30, 89, 2, true, 1, true, true, false, false, false, 7},
      {30, 93, 1, false, 2, true, true, false, false, false, 9},
      {30, 94, 1, false, 1, true, true, false, false, false, 10},  // an ordinary entered box in 2022
      {30, 70, 1, false, 5, true, true, false, false, false, 0},
      {30, 554, 1, false, 5, true, true, true, false, false, 0},
      {30, 541, 1, false, 3, true, true, false, false, false, 0},
      {30, 217, 0, false, 0, false, false, false, false, false, 0},
      {30, 307, 0, false, 0, false, false, false, false, false, 0},
      {30, 520, 0, false, 0, false, false, false, false, false, 0},
      {30, 222, 1, false, 1, true, false, false, false, false, 0},
      {30, 223, 1, false, 1, true, false, true, false, false, 0},
      {30, 311, 1, false, 1, true, false, false, false, false, 0},
      {30, 238, 1, false, 1, true, true, false, true, false, 0},
      {30, 105, 1, false, 1, true, true, false, false, true, 25},
      {30, 308, 1, false, 1, true, true, false, false, false, 79},
      {30, 180, 2, true, 1, true, true, true, false, false, 45},
      {30, 260, 1, false, 1, false, false, false, false, false, 0},  // computed from PIT/WZ
      {30, 60, 0, false, 0, false, false, false, false, false, 0},   // outside the range
      {31, 77, 2, true, 1, true, true, false, false, false, 7},
      {31, 81, 1, false, 2, true, true, false, false, false, 9},
      {31, 82, 2, true, 1, true, true, false, false, false, 10},
      {31, 104, 2, true, 1, true, true, false, false, false, 35},
      {31, 105, 2, true, 1, true, true, false, false, false, 47},
      {31, 169, 2, true, 1, true, true, true, false, false, 56},
      {31, 182, 2, true, 1, true, true, true, false, false, 64},
      {31, 240, 1, false, 1, true, true, false, false, false, 0},
      {31, 275, 1, false, 1, true, true, true, false, false, 0},
      {31, 218, 1, false, 1, true, true, false, true, false, 0},
      {31, 93, 1, false, 1, true, true, false, false, true, 25},
      {31, 288, 1, false, 1, true, true, false, false, false, 79},
      {31, 533, 1, false, 5, true, true, true, false, false, 0},
      {31, 520, 1, false, 3, true, true, false, false, false, 0},
      {31, 197, 0, false, 0, false, false, false, false, false, 0},
      {31, 287, 0, false, 0, false, false, false, false, false, 0},
      {31, 500, 0, false, 0, false, false, false, false, false, 0},
      {31, 202, 1, false, 1, true, false, false, false, false, 0},
      {31, 291, 1, false, 1, true, false, false, false, false, 0},
      {31, 300, 1, false, 2, true, true, false, false, false, 0},
      {31, 534, 0, false, 0, false, false, false, false, false, 0},
  };
  for (const Atrybuty& a : przypadki) {
    SCOPED_TRACE(std::to_string(a.wersja) + ": " + std::to_string(a.n));
    // Casting v30 to the common base lets both operands of the conditional share the type const
    // TPitGL&, so one reference serves either version.
    const TPitGL& m = a.wersja == 30 ? static_cast<const TPitGL&>(v30) : v31;
    const recKwotaInfo& i = m.KwotaInfo(a.n);
    EXPECT_EQ(i.Rodzaj, a.rodzaj);
    EXPECT_EQ(i.Pole2, a.pole2);
    EXPECT_EQ(i.TypPola, a.typ);
    EXPECT_EQ(i.Zapis, a.zapis);
    EXPECT_EQ(i.Odczyt, a.odczyt);
    EXPECT_EQ(i.PozMal, a.mal);
    EXPECT_EQ(i.PolePitD, a.pitD);
    EXPECT_EQ(i.PolePitDS, a.pitDS);
    EXPECT_EQ(i.Lista, a.lista);
  }
}

// Each getter is read on both versions; -1 means the version has no such box, as with the rent
// rows that 2023 no longer has. For the monthly table, Zaliczki takes a kind and a column (0 for
// the taxpayer rows, 1 for the spouse's), then Miesiac gives the box of a month; month XII of the
// advance due is 349 in 2022 and its total is 350.
TEST(Pit36Pola, BoxNumbersOfBothVersions) {
  const TPit36_30 v30;
  const TPit36_31 v31;
  struct Numer {
    const char* nazwa;
    // A plain function pointer is enough because none of the lambdas captures anything, and it
    // lets one array hold getters for different members.
    int (*nr)(const TCustPit36&);
    int w30, w31;
  };
  const Numer numery[] = {
      {"Wyn_Przych_Mal", [](const TCustPit36& m) { return m.nr_Wyn_Przych_Mal(); }, 151, 135},
      {"Wyn50_Przych_Pod", [](const TCustPit36& m) { return m.nr_Wyn50_Przych_Pod(); }, 94, 82},
      {"Naj_Przych_Pod", [](const TCustPit36& m) { return m.nr_Naj_Przych_Pod(); }, 117, -1},
      {"Naj_Koszty_Pod", [](const TCustPit36& m) { return m.nr_Naj_Koszty_Pod(); }, 118, -1},
      {"Naj_Przych_Mal", [](const TCustPit36& m) { return m.nr_Naj_Przych_Mal(); }, 179, -1},
      {"Naj_Koszty_Mal", [](const TCustPit36& m) { return m.nr_Naj_Koszty_Mal(); }, 180, -1},
      {"Aut_Przych_Mal", [](const TCustPit36& m) { return m.nr_Aut_Przych_Mal(); }, 183, 163},
      {"Macierz_Przych_Mal", [](const TCustPit36& m) { return m.nr_Macierz_Przych_Mal(); }, 208, 188},
      {"Zapl_Zalicz_Mies12_Mal",
       [](const TCustPit36& m) { return m.Zaliczki(TCustPit36::zZaplZalicz, 1).Miesiac(12); }, 422, 402},
      {"Nal_Zalicz_Mies12_Pod",
       [](const TCustPit36& m) { return m.Zaliczki(TCustPit36::zNalZalicz, 0).Miesiac(12); }, 349, 329},
      {"Nal_Podatek30g_Mies6_Pod",
       [](const TCustPit36& m) { return m.Zaliczki(TCustPit36::zNalPodatek30g, 0).Miesiac(6); }, 331, 311},
      {"Nal_Zalicz_Razem_Pod", [](const TCustPit36& m) { return m.nr_Nal_Zalicz_Razem_Pod(); }, 350, 330},
      {"Rok_Zwol_Mal", [](const TCustPit36& m) { return m.nr_Rok_Zwol_Mal(); }, 554, 533},
      {"SWIFT", [](const TCustPit36& m) { return m.nr_SWIFT(); }, 555, 534},
      {"Kwota_Podpis", [](const TCustPit36& m) { return m.nr_Kwota_Podpis(); }, 147, 131},
      {"Certyfikaty", [](const TCustPit36& m) { return m.nr_Certyfikaty(); }, 541, 520},
      {"Posiad", [](const TCustPit36& m) { return m.nr_Posiad(); }, 546, 525},
  };
  for (const Numer& n : numery) {
    SCOPED_TRACE(n.nazwa);
    EXPECT_EQ(n.nr(v30), n.w30);
    EXPECT_EQ(n.nr(v31), n.w31);
  }
  EXPECT_EQ(v30.GetWersjaSchemy(), "2-0E");
  EXPECT_EQ(v31.GetWersjaSchemy(), "1-1E");
  EXPECT_EQ(v31.GetSymbolWersja(), "PIT-36 (31)");
}

// The unhandled code 33 warns once with the version's symbol in the text. Negative amounts are
// dropped before any lookup, so repeating code 33 with -5 adds no warning and code 1 stays empty.
// Reading code 0 warns once and returns an empty amount.
TEST(Pit36Pola, UnknownCodeWarnsOnceAndNegativeAmountsAreIgnored) {
  kalvar::test::RecordingMessages msg;
  TPit36_30 m;
  m.SetPolePL(33, Wpis(5));
  ASSERT_EQ(msg.count(), 1u);
  EXPECT_EQ(msg.last().text, "PIT-36 (30) SetPolePL brak obsługi poz.33");
  msg.clear();
  m.SetPolePL(33, Wpis(-5));
  m.SetPolePL(1, Wpis(-5));
  EXPECT_TRUE(msg.empty());
  recKwota k;
  m.GetPolePL(1, k);
  EXPECT_TRUE(k.Pusta);
  m.GetPolePL(0, k);
  EXPECT_EQ(msg.count(), 1u);
  EXPECT_TRUE(k.Pusta);
}

// SetPolePL codes land in fields or box second values: code 21 becomes the second value of box 82,
// and code 32 becomes the spouse's Aut50 costs.
TEST(Pit36Pola, RecordsByCodeLiveInTheBoxesSecondValues) {
  Liczony<TPit36_31> m;
  // Constructed, not loaded: stored without a recompute.
  m.SetPolePL(1, Wpis(0));
  // Before EndUpdate, values are stored without any recompute.
  EXPECT_EQ(m.obliczenia, 0);
  EXPECT_FALSE(m.KwotyPod().Wyn_Przych.Pusta);
  EXPECT_TRUE(m.CzyWyn_Pod());  // entered, although 0
  m.SetPolePL(21, Wpis(700));
  m.SetPolePL(32, Wpis(300));
  // 700 zł entered under code 21 reads back as 700 × 10,000 = 7,000,000 raw.
  EXPECT_EQ(m.GetKwota2(82).raw(), 700 * kZl);
  EXPECT_EQ(m.KwotyMal().Aut50_Koszty.Kwota.raw(), 300 * kZl);
  EXPECT_TRUE(m.CzyWyn50_Pod());
  EXPECT_TRUE(m.CzyAut50_Mal());
  // The rent row does not exist in 2023.
  m.SetPolePL(5, Wpis(100));
  EXPECT_TRUE(m.KwotyPod().Naj_Przych.Pusta);
  EXPECT_FALSE(m.CzyNaj_Pod());

  // From here on, storing an unchanged value does not recompute, and a changed value recomputes
  // once.
  m.EndUpdate();  // as after a load
  m.SetPolePL(1, Wpis(0));  // the same record: nothing
  EXPECT_EQ(m.obliczenia, 0);
  m.SetPolePL(1, Wpis(10));
  EXPECT_EQ(m.obliczenia, 1);
  // The amount exceeds kMaxKwotaWpisu by exactly one złoty, and both SetPolePL and SetPole throw
  // on it. The check below shows that the 10 zł stored earlier survives both throws.
  EXPECT_THROW(m.SetPolePL(1, recKwota{Currency::fromRaw(kMaxKwotaWpisu.raw() + kZl), false}), KwotaPozaZakresem);
  EXPECT_THROW(m.SetPole(78, recKwota{Currency::fromRaw(kMaxKwotaWpisu.raw() + kZl), false}), KwotaPozaZakresem);
  EXPECT_EQ(m.KwotyPod().Wyn_Przych.Kwota.raw(), 10 * kZl);
}

// In 2022 code 21 is not a record, so it is dropped. Setting box 95 directly to 0 is enough to
// mark the 50% part entered, and with it the taxpayer's income and sources, but not the spouse's.
TEST(Pit36Pola, In2022The50PercentPartsAreOrdinaryBoxes) {
  TPit36_30 m;
  m.SetPolePL(21, Wpis(500));  // not a record of 2022
  EXPECT_TRUE(m.KwotyPod().Wyn50_Przych.Pusta);
  EXPECT_FALSE(m.CzyWyn50_Pod());
  m.SetKwota(95, Currency(0));
  EXPECT_TRUE(m.CzyWyn50_Pod());
  EXPECT_TRUE(m.CzyWyn_Pod());
  EXPECT_TRUE(m.CzyZrodla_Pod());
  EXPECT_FALSE(m.CzyZrodla_Mal());
}

// After EndUpdate, only the first setting of 100 recomputes. A repeat of the same value, a setting
// under index 3 and a negative amount for the spouse leave the count at 1. The 100 lands in
// Utrata_Gos_Pod, and Utrata_Rol_Mal stays 0 after the -1.
TEST(Pit36Pola, LossOfRightsRecomputesOnlyOnAChange) {
  Liczony<TPit36_31> m;
  m.EndUpdate();
  m.SetUtrataPrawaPod(1, Currency(100));
  EXPECT_EQ(m.obliczenia, 1);
  m.SetUtrataPrawaPod(1, Currency(100));
  m.SetUtrataPrawaPod(3, Currency(100));
  m.SetUtrataPrawaMal(2, Currency(-1));
  EXPECT_EQ(m.obliczenia, 1);
  EXPECT_EQ(m.Utrata_Gos_Pod().raw(), 100 * kZl);
  EXPECT_EQ(m.Utrata_Rol_Mal().raw(), 0);
}

// A version whose declaration refuses one box.
struct BezPola320 : TPit36_30 {
  // Returns false only for box 320, so the writer skips that element.
  bool GetXml(int n) const override { return n != 320; }
};

TEST(Pit36Pola, MonthlyTableIsWrittenMonthByMonthThenTheTotals) {
  BezPola320 m;
  kalvar::XmlDocument doc;
  kalvar::XmlElement root = doc.createRoot("PozycjeSzczegolowe", "");
  m.XmlZaliczki(0, root);
  std::vector<std::string> nazwy;
  for (kalvar::XmlElement e = root.firstChild(); e; e = e.nextSibling()) nazwy.push_back(e.name());
  // There are 13 rows (twelve months and the totals) of 4 boxes each, which gives 52, less the
  // refused 320: 51.
  ASSERT_EQ(nazwy.size(), 13u * 4u - 1u);
  // Month I without the refused advance due, month II whole, ..., the totals last.
  const std::vector<std::string> poczatek{"P_326", "P_332", "P_338", "P_321", "P_327", "P_333", "P_339"};
  EXPECT_EQ(std::vector<std::string>(nazwy.begin(), nazwy.begin() + 7), poczatek);
  const std::vector<std::string> lipiec{"P_344", "P_351", "P_358", "P_365"};
  EXPECT_EQ(std::vector<std::string>(nazwy.begin() + 23, nazwy.begin() + 27), lipiec);
  const std::vector<std::string> razem{"P_350", "P_357", "P_364", "P_371"};
  EXPECT_EQ(std::vector<std::string>(nazwy.end() - 4, nazwy.end()), razem);
}

}  // namespace
