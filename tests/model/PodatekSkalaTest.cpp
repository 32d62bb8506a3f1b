// The tax scale, the child-relief limit and the PIT/Z readers.
#include <gtest/gtest.h>

#include "model/PodatekSkala.h"
#include "support/RecordingMessages.h"
#include "support/StorageFixture.h"

namespace {

// Both fields are raw Currency values in ten-thousandths: 300000000 is 30,000.00.
struct Skala {
  std::int64_t podstawa;  // ten-thousandths
  std::int64_t podatek;
};

class PodatekSkalaTest : public ::testing::TestWithParam<Skala> {};

// Both scale functions must give the same tax on every base.
TEST_P(PodatekSkalaTest, RoundsTheProductToTenThousandthsThenToGrosze) {
  const Skala& s = GetParam();
  EXPECT_EQ(PodatekSkala(Currency::fromRaw(s.podstawa)).raw(), s.podatek);
  EXPECT_EQ(PodatekSkala2023(Currency::fromRaw(s.podstawa)).raw(), s.podatek);
}

// From the cases, the tax is 12% of the part above 30,000. Above 120,000 it is 10,800 plus 32% of
// the excess: 120,001 gives 10,800 + 0.32. Bases of zero or below give 0.
INSTANTIATE_TEST_SUITE_P(
    Podstawy, PodatekSkalaTest,
    ::testing::Values(Skala{300000000, 0},          // 30,000.00: exactly the tax-free amount
                      Skala{300000100, 0},          // 30,000.01: 0.0012 rounds to 0.00
                      Skala{300083400, 10000},      // 30,008.34: 1.0008 -> 1.00
                      Skala{300083750, 10100},      // 30,008.375: exactly 1.0050, the half goes up
                      Skala{500000500, 24000100},   // 50,000.05: 2,400.0060 -> 2,400.01
                      Skala{1200000000, 108000000}, // 120,000.00: both brackets meet
                      Skala{1200000100, 108000000}, // 120,000.01: 10,800.0032 -> 10,800.00
                      Skala{1200010000, 108003200}, // 120,001.00: 10,800.32
                      Skala{2000000000, 364000000}, // 200,000.00: 36,400.00
                      Skala{0, 0}, Skala{-50000000, 0}));

// Filing method 0 gets half the limit of methods 1 to 3. Any other method gets 0.
TEST(LimitUlgiNaDziecko, ByFilingMethod) {
  EXPECT_EQ(LimitUlgiNaDziecko(0).raw(), Currency(56000).raw());
  for (std::uint8_t s : {1, 2, 3}) EXPECT_EQ(LimitUlgiNaDziecko(s).raw(), Currency(112000).raw()) << int(s);
  EXPECT_EQ(LimitUlgiNaDziecko(4).raw(), 0);
  EXPECT_EQ(LimitUlgiNaDziecko(255).raw(), 0);
}

class PitZKwoty : public StorageTest {};

// In 2023 boxes 22 to 26 fill b[0..4] in order, and box 25's late insert still lands in b[3]. A
// NULL amount reads as 0.
TEST_P(PitZKwoty, ReadsPartsBAndCWithEmptyBoxesAsZero) {
  const char* kwoty[] = {"22, 100", "23, 40", "24, NULL", "26, 7.5", "36, 1", "37, 2", "38, 3", "39, 4",
                         "25, 99"};
  for (const char* k : kwoty) db().exec(std::string("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (500, ") + k + ")");
  TKwotyPitZ b;
  WczytajKwotyPitZ_B(500, 2023, b);
  EXPECT_EQ(b[0].raw(), 1000000);
  EXPECT_EQ(b[1].raw(), 400000);
  EXPECT_EQ(b[2].raw(), 0);  // empty
  EXPECT_EQ(b[3].raw(), 990000);
  EXPECT_EQ(b[4].raw(), 75000);

  TKwotyPitZ c;
  // The slots are prefilled with 5, so each check proves the reader wrote that slot. In 2022 boxes
  // 36 to 39 fill slots 0, 1, 2 and 4.
  c.fill(Currency(5));
  WczytajKwotyPitZ_C(500, 2022, c);
  EXPECT_EQ(c[0].raw(), 10000);
  EXPECT_EQ(c[1].raw(), 20000);
  EXPECT_EQ(c[2].raw(), 30000);
  EXPECT_EQ(c[3].raw(), 0);  // always 0, whatever is stored
  EXPECT_EQ(c[4].raw(), 40000);

  // A PIT/Z without rows gives zeros; a year the maps do not serve gives zeros after their message.
  WczytajKwotyPitZ_B(501, 2023, b);
  for (Currency k : b) EXPECT_EQ(k.raw(), 0);
  // The recorder starts after the served years, so it counts only 2021's message.
  kalvar::test::RecordingMessages msgs;
  WczytajKwotyPitZ_C(500, 2021, c);
  for (Currency k : c) EXPECT_EQ(k.raw(), 0);
  EXPECT_EQ(msgs.count(), 1u);
}

KALVAR_DATABASE_BACKENDS(PitZKwoty);

}  // namespace
