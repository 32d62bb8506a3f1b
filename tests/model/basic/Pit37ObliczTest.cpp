// The PIT-37 compute and print rules on models filled in memory (no attachments).
#include <gtest/gtest.h>

#include <memory>

#include "model/basic/uPit37_29.h"
#include "model/basic/uPit37_30.h"
#include "support/RecordingMessages.h"
#include "support/model/NowyModel.h"

namespace {

constexpr std::int64_t kZl = 10000;

std::int64_t R(const TPitGL& m, int n) { return m.GetKwota(n).raw(); }
void Ustaw(TPitGL& m, int n, std::int64_t raw) { m.SetKwota(n, Currency::fromRaw(raw)); }

TEST(Pit37Oblicz, JointFilingHalvesTheBaseAndDoublesTheTax) {
  auto m = ModelSposobu<TPit37_30>(1);
  Ustaw(*m, 52, 100001 * kZl);
  EXPECT_EQ(R(*m, 85), 100001 * kZl);
  EXPECT_EQ(R(*m, 127), 100001 * kZl);
  EXPECT_EQ(R(*m, 129), 50001 * kZl);  // 50,000.50 rounded half up
  EXPECT_EQ(R(*m, 130), 48002400);     // 2 × (12% × 50,001 − 3,600)
  EXPECT_EQ(R(*m, 137), 4800 * kZl);
  EXPECT_EQ(R(*m, 138), 4800 * kZl);
  EXPECT_EQ(R(*m, 139), 0);
  EXPECT_EQ(R(*m, 145), 0);

  Ustaw(*m, 56, 5000 * kZl);
  EXPECT_EQ(R(*m, 86), 5000 * kZl);
  EXPECT_EQ(R(*m, 138), 0);
  EXPECT_EQ(R(*m, 139), 200 * kZl);
  EXPECT_EQ(R(*m, 145), 200 * kZl);
}

TEST(Pit37Oblicz, IndividualFilingRoundsTheBaseToWholeZloty) {
  auto m = ModelSposobu<TPit37_30>(0);
  Ustaw(*m, 52, 1200004900);  // 120,000.49
  Ustaw(*m, 56, 12000 * kZl);
  EXPECT_EQ(R(*m, 129), 120000 * kZl);
  EXPECT_EQ(R(*m, 130), 10800 * kZl);
  EXPECT_EQ(R(*m, 137), 10800 * kZl);
  EXPECT_EQ(R(*m, 139), 1200 * kZl);
  EXPECT_EQ(m->MaxKwotaOPP().raw(), 162 * kZl);  // 1.5% of the tax due
}

TEST(Pit37Oblicz, BothVersionsGiveTheSameTaxFromTheSameIncome) {
  auto v29 = ModelSposobu<TPit37_29>(2);
  auto v30 = ModelSposobu<TPit37_30>(2);
  for (TPitGL* m : {static_cast<TPitGL*>(v29.get()), static_cast<TPitGL*>(v30.get())}) {
    Ustaw(*m, 52, 150000 * kZl);
    Ustaw(*m, 53, 3000 * kZl);
    Ustaw(*m, 87, 90000 * kZl);
    Ustaw(*m, 91, 7000 * kZl);
  }
  for (int n : {85, 120, 127, 129, 130, 137, 138, 139})
    EXPECT_EQ(R(*v29, n), R(*v30, n)) << "box " << n;
  EXPECT_EQ(R(*v30, 129), 118500 * kZl);  // (147,000 + 90,000) / 2
  EXPECT_EQ(R(*v30, 130), 2 * 106200000);
}

// Whole returns worked out by hand from the form's rules: the base halved for every joint
// scale (jointly, widow or widower, single parent) and rounded to whole złoty, the tax doubled,
// the spouse's contributions capped at the spouse's income, the addition to tax, the tax due
// rounded half up, and the same figures from both versions.
TEST(Pit37Oblicz, ReturnsWorkedOutByHand) {
  struct Zeznanie {
    const char* opis;
    int wersja;
    std::uint8_t sposob;
    std::int64_t b52, b56, b87, b91, zaplPod, zaplMal, b132;  // ten-thousandths
    std::int64_t b127, b129, b130, b137, b138, b139;
  };
  const Zeznanie zeznania[] = {
      // Income 82,000 less contributions of 10,000: 72,000; 12% less 3,600 = 5,040.00.
      {"individually", 30, 0, 820000000, 60000000, 0, 0, 100000000, 0, 0,  //
       720000000, 720000000, 50400000, 50400000, 0, 9600000},
      // The same as a single parent: 2 × (12% × 36,000 − 3,600) = 1,440.00.
      {"single parent", 30, 3, 820000000, 60000000, 0, 0, 100000000, 0, 0,  //
       720000000, 360000000, 14400000, 14400000, 0, 45600000},
      {"single parent, version 29", 29, 3, 820000000, 60000000, 0, 0, 100000000, 0, 0,  //
       720000000, 360000000, 14400000, 14400000, 0, 45600000},
      // Jointly in the second bracket: 2 × (32% × 30,000 + 10,800) = 40,800.00.
      {"jointly, second bracket", 30, 1, 3000000000, 600000000, 0, 0, 0, 0, 0,  //
       3000000000, 1500000000, 408000000, 408000000, 0, 192000000},
      // Half of 100,000.99 is 50,000.495: whole złoty 50,000.
      {"jointly, below a half", 30, 1, 1000009900, 0, 0, 0, 0, 0, 0,  //
       1000009900, 500000000, 48000000, 48000000, 48000000, 0},
      // Half of 100,001.01 is 50,000.505: whole złoty 50,001.
      {"jointly, above a half", 30, 1, 1000010100, 0, 0, 0, 0, 0, 0,  //
       1000010100, 500010000, 48002400, 48000000, 48000000, 0},
      // Widow: the spouse's contributions of 40,000 capped at the spouse's income of 30,000.50;
      // 127 = 150,000 − 5,000 = 145,000, 129 = 72,500, 130 = 2 × 5,100 = 10,200.00, plus
      // 99.99 added: 10,299.99, due 10,300, advances 9,000 + 500.
      {"widow", 30, 2, 1500000000, 90000000, 300005000, 5000000, 50000000, 400000000, 999900,  //
       1450000000, 725000000, 102000000, 103000000, 8000000, 0},
      // Individually at 120,000.50: the base rounds up into the second bracket.
      {"individually, base rounds into the second bracket", 30, 0, 1200005000, 0, 0, 0, 0, 0, 0,  //
       1200005000, 1200010000, 108003200, 108000000, 108000000, 0},
      // 12% × 40,004 − 3,600 = 1,200.48, plus 0.02 added: 1,200.50 due as 1,201.
      {"tax due of a half", 30, 0, 400040000, 10000000, 0, 0, 0, 0, 200,  //
       400040000, 400040000, 12004800, 12010000, 2010000, 0},
  };
  for (const Zeznanie& z : zeznania) {
    SCOPED_TRACE(z.opis);
    std::unique_ptr<TCustPit37> m;
    if (z.wersja == 30)
      m = ModelSposobu<TPit37_30>(z.sposob);
    else
      m = ModelSposobu<TPit37_29>(z.sposob);
    Ustaw(*m, 52, z.b52);
    Ustaw(*m, 56, z.b56);
    if (z.b87 != 0) Ustaw(*m, 87, z.b87);
    if (z.b91 != 0) Ustaw(*m, 91, z.b91);
    if (z.b132 != 0) Ustaw(*m, 132, z.b132);
    m->SetZaplSpolPod(recKwota{Currency::fromRaw(z.zaplPod), false});
    m->SetZaplSpolMal(recKwota{Currency::fromRaw(z.zaplMal), false});
    EXPECT_EQ(R(*m, 127), z.b127);
    EXPECT_EQ(R(*m, 129), z.b129);
    EXPECT_EQ(R(*m, 130), z.b130);
    EXPECT_EQ(R(*m, 137), z.b137);
    EXPECT_EQ(R(*m, 138), z.b138);
    EXPECT_EQ(R(*m, 139), z.b139);
  }
}

TEST(Pit37Oblicz, IncomeRowsTotalsAndLosses) {
  auto m = ModelSposobu<TPit37_30>(1);
  Ustaw(*m, 52, 100 * kZl);  // row 1: revenue 100 + 50, costs 300 + 10: loss
  Ustaw(*m, 57, 50 * kZl);
  Ustaw(*m, 53, 300 * kZl);
  Ustaw(*m, 58, 10 * kZl);
  Ustaw(*m, 59, 1000 * kZl);  // row 2: no costs
  Ustaw(*m, 67, 400 * kZl);   // row 3 in the mandate-contract boxes
  Ustaw(*m, 68, 80 * kZl);
  Ustaw(*m, 76, 10 * kZl);    // row 5: revenue 76 + 81 + 82
  Ustaw(*m, 81, 20 * kZl);
  Ustaw(*m, 82, 30 * kZl);
  Ustaw(*m, 77, 5 * kZl);
  Ustaw(*m, 104, 700 * kZl);  // the spouse's row 4
  Ustaw(*m, 105, 200 * kZl);
  EXPECT_EQ(R(*m, 54), 0);
  EXPECT_EQ(R(*m, 55), 160 * kZl);
  EXPECT_EQ(R(*m, 60), 1000 * kZl);
  EXPECT_EQ(R(*m, 64), 320 * kZl);
  EXPECT_EQ(R(*m, 78), 55 * kZl);
  EXPECT_EQ(R(*m, 83), 1610 * kZl);
  EXPECT_EQ(R(*m, 84), 395 * kZl);
  EXPECT_EQ(R(*m, 85), 1375 * kZl);  // losses are not netted
  EXPECT_EQ(R(*m, 106), 500 * kZl);
  EXPECT_EQ(R(*m, 120), 500 * kZl);
  EXPECT_EQ(R(*m, 127), 1875 * kZl);
}

TEST(Pit37Oblicz, ContributionsAreCappedAtTheIncome) {
  auto m = ModelSposobu<TPit37_30>(0);
  Ustaw(*m, 52, 10000 * kZl);
  m->SetZaplSpolPod(recKwota{Currency(25000), false});
  EXPECT_EQ(R(*m, 122), 10000 * kZl);
  EXPECT_EQ(R(*m, 127), 0);
  EXPECT_EQ(R(*m, 129), 0);
  EXPECT_EQ(m->MaxOdDochPod().raw(), 0);
}

TEST(Pit37Oblicz, TaxDueRoundsToWholeZlotyAndAdditionCounts) {
  auto m = ModelSposobu<TPit37_30>(0);
  Ustaw(*m, 132, 12345000);  // 1,234.50 added to a tax of 0
  EXPECT_EQ(R(*m, 135), 12345000);
  EXPECT_EQ(R(*m, 137), 1235 * kZl);
  EXPECT_EQ(m->MaxOdPodat().raw(), 12345000);
  // Housing deductions from tax typed without PIT/D are capped at the tax.
  Ustaw(*m, 136, 2000 * kZl);
  EXPECT_EQ(R(*m, 136), 12345000);
  EXPECT_EQ(R(*m, 137), 0);
}

TEST(Pit37Oblicz, DeductionsTypedWithoutPitDAreCapped) {
  auto m = ModelSposobu<TPit37_30>(0);
  Ustaw(*m, 52, 10000 * kZl);
  Ustaw(*m, 126, 15000 * kZl);  // interest relief above the income
  EXPECT_EQ(R(*m, 126), 10000 * kZl);
  EXPECT_EQ(R(*m, 127), 0);
  auto n = ModelSposobu<TPit37_30>(0);
  Ustaw(*n, 52, 10000 * kZl);
  Ustaw(*n, 128, 4000 * kZl);
  EXPECT_EQ(R(*n, 128), 4000 * kZl);
  EXPECT_EQ(R(*n, 129), 6000 * kZl);
  EXPECT_TRUE(n->GetPusta(126));  // an untouched entered box stays empty
}

TEST(Pit37Oblicz, IndividualFilingEmptiesTheSpouseColumn) {
  auto m = ModelSposobu<TPit37_30>(1);
  Ustaw(*m, 43, 500 * kZl);
  Ustaw(*m, 87, 1000 * kZl);
  EXPECT_EQ(R(*m, 51), 500 * kZl);
  EXPECT_EQ(R(*m, 120), 1000 * kZl);
  m->SetSposob(0);
  m->Oblicz();
  for (int n = 87; n <= 121; ++n) EXPECT_TRUE(m->GetPusta(n)) << n;
  for (int n : {51, 123, 125, 134, 143}) {
    EXPECT_EQ(R(*m, n), 0) << n;
    EXPECT_FALSE(m->GetPusta(n)) << n;
  }
}

TEST(Pit37Oblicz, PartDTotalsOnlyInVersion30) {
  auto v30 = ModelSposobu<TPit37_30>(0);
  for (int n : {42, 44, 46, 48}) Ustaw(*v30, n, n * kZl);
  EXPECT_EQ(R(*v30, 50), 180 * kZl);
  auto v29 = ModelSposobu<TPit37_29>(0);
  Ustaw(*v29, 50, 7 * kZl);  // an entered maternity allowance in version 29
  Ustaw(*v29, 44, 3 * kZl);
  EXPECT_EQ(R(*v29, 50), 7 * kZl);
}

TEST(Pit37Oblicz, AttributesOfTheVersions) {
  TPit37_30 v30;
  TPit37_29 v29;
  EXPECT_EQ(v30.nr_Pierwsza_Poz(), 42);
  EXPECT_EQ(v30.nr_Ostatnia_Poz(), 152);
  EXPECT_EQ(v29.nr_Pierwsza_Poz(), 44);
  EXPECT_EQ(v29.nr_Ostatnia_Poz(), 153);
  EXPECT_TRUE(v30.GetZapisOdczyt(42));
  EXPECT_FALSE(v30.GetZapisOdczyt(50));
  EXPECT_TRUE(v29.GetZapisOdczyt(50));
  EXPECT_TRUE(v30.GetZapisOdczyt(152));
  EXPECT_FALSE(v29.GetZapisOdczyt(152));
  EXPECT_TRUE(v29.GetZapisOdczyt(153));
  EXPECT_EQ(v30.GetTypPola(152), tpLiczba);
  EXPECT_EQ(v29.GetTypPola(153), tpLiczba);
  EXPECT_EQ(v30.GetTypPola(137), tpZlote);
  EXPECT_EQ(v30.KwotaInfo(147).Rodzaj, 0);
  EXPECT_TRUE(v30.KwotaInfo(128).PolePitD);
  EXPECT_TRUE(v30.PoleMalzonka(43));
  EXPECT_FALSE(v29.PoleMalzonka(43));
  EXPECT_TRUE(v29.PoleMalzonka(45));
  EXPECT_EQ(v30.GetRodzajListy(44), 3);
  EXPECT_EQ(v29.GetRodzajListy(46), 3);
  EXPECT_EQ(v30.GetRodzajListy(115), 66);
  EXPECT_EQ(v30.GetRodzaj(), 8);
  EXPECT_EQ(v30.GetKodSystemowy(), "PIT-37 (30)");
  EXPECT_EQ(TPit37_29::Cechy.WariantFormularza, std::string("29"));
}

// ---- print rules and the declaration rule ------------------------------------------------

TEST(Pit37Druk, NothingToPayPrintsAndWritesTheToPayBox) {
  auto m = ModelSposobu<TPit37_30>(0);
  EXPECT_TRUE(m->GetDruk(138));
  EXPECT_TRUE(m->GetXml(138));
  EXPECT_FALSE(m->GetDruk(139));
  EXPECT_FALSE(m->GetXml(139));
  Ustaw(*m, 56, 10 * kZl);  // an overpayment
  EXPECT_FALSE(m->GetDruk(138));
  EXPECT_TRUE(m->GetDruk(139));
  auto v29 = ModelSposobu<TPit37_29>(0);
  Ustaw(*v29, 56, 10 * kZl);
  EXPECT_TRUE(v29->GetDruk(138));  // printed whatever it holds in version 29
  EXPECT_FALSE(v29->GetXml(138));
}

TEST(Pit37Druk, ALossRowWritesItsZeroIncomeButDoesNotPrintIt) {
  auto m = ModelSposobu<TPit37_30>(0);
  Ustaw(*m, 62, 100 * kZl);
  Ustaw(*m, 63, 300 * kZl);
  EXPECT_FALSE(m->GetDruk(64));
  EXPECT_TRUE(m->GetXml(64));
  EXPECT_TRUE(m->GetDruk(65));
  EXPECT_TRUE(m->GetXml(65));
  EXPECT_TRUE(m->GetDruk(66));  // the row is in use
  EXPECT_FALSE(m->GetDruk(52));
  EXPECT_FALSE(m->GetXml(54));
  EXPECT_TRUE(m->GetDruk(85));
}

TEST(Pit37Druk, SpouseBoxesOnlyWithTheSpousePart) {
  auto m = ModelSposobu<TPit37_30>(1);
  Ustaw(*m, 87, 100 * kZl);
  EXPECT_TRUE(m->GetDruk(87));
  EXPECT_TRUE(m->GetXml(89));
  m->SetSposob(3);
  for (int n : {87, 89, 120, 123, 143}) {
    EXPECT_FALSE(m->GetDruk(n)) << n;
    EXPECT_FALSE(m->GetXml(n)) << n;
  }
}

TEST(Pit37Druk, ReliefTotalsFollowTheTicks) {
  auto m = ModelSposobu<TPit37_30>(1);
  EXPECT_FALSE(m->GetDruk(50));
  m->RodzajUlgi[1] = true;  // tick 34: the taxpayer's relief for young people
  EXPECT_TRUE(m->GetKwadrat(34));
  EXPECT_FALSE(m->GetKwadrat(35));
  EXPECT_TRUE(m->GetDruk(50));
  EXPECT_FALSE(m->GetDruk(51));
  EXPECT_FALSE(m->GetXml(51));
  auto v29 = ModelSposobu<TPit37_29>(1);
  v29->RodzajUlgi[1] = true;
  EXPECT_TRUE(v29->GetKwadrat(36));
  EXPECT_FALSE(v29->GetKwadrat(34));
}

TEST(Pit37Druk, BoxesWithoutAPrintRuleWarn) {
  kalvar::test::RecordingMessages msgs;
  auto m = ModelSposobu<TPit37_30>(0);
  for (int n : {131, 147, 41, 149}) EXPECT_FALSE(m->GetDruk(n)) << n;
  ASSERT_EQ(msgs.count(), 4u);
  EXPECT_EQ(msgs.texts()[0], "PIT-37 (30) GetDruk brak obsługi poz.131");
  auto v29 = ModelSposobu<TPit37_29>(0);
  msgs.clear();
  EXPECT_FALSE(v29->GetDruk(42));
  EXPECT_EQ(msgs.texts().at(0), "PIT-37 (29) GetDruk brak obsługi poz.42");
  EXPECT_TRUE(v29->GetDruk(44 + 0) == false);  // empty exempt revenue is not printed
  EXPECT_EQ(msgs.count(), 1u);
}

// The largest amount an entry accepts, in every box of the form at once, for every filing
// method: the compute stays within the range of an amount (the sanitizer build reports any
// overflow), and no box comes out beyond what ninety such amounts make.
template <class T>
void EveryBoxAtTheLargestAmount() {
  for (std::int64_t znak : {1, -1}) {
    for (std::uint8_t sposob = 0; sposob <= 3; ++sposob) {
      SCOPED_TRACE(std::to_string(znak) + " sposób " + std::to_string(sposob));
      auto m = ModelSposobu<T>(sposob);
      for (int n = m->nr_Pierwsza_Poz(); n <= m->nr_Ostatnia_Poz(); ++n)
        m->SetKwota(n, Currency::fromRaw(znak * kMaxKwotaWpisu.raw()));
      m->Oblicz();
      for (int n = m->nr_Pierwsza_Poz(); n <= m->nr_Ostatnia_Poz(); ++n) {
        const std::int64_t v = m->GetKwota(n).raw();
        EXPECT_LE(v < 0 ? -(v + 1) : v, 90 * kMaxKwotaWpisu.raw()) << "box " << n;
      }
      EXPECT_LE(m->MaxKwotaOPP().raw(), m->PodatekNalezny().raw() < 0 ? 0 : m->PodatekNalezny().raw());
    }
  }
}

TEST(Pit37Oblicz, TheLargestAmountInEveryBoxComputesWithinRange) {
  EveryBoxAtTheLargestAmount<TPit37_29>();
  EveryBoxAtTheLargestAmount<TPit37_30>();
}

}  // namespace
