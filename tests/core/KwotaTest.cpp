/*
 * Checks the fixed-point Currency type and the amount helpers built on it. Currency keeps a signed
 * count of ten-thousandths in raw(), rounds half to even when made from a long double, and
 * round-trips exactly through long double. The helpers round to grosze or whole units, clamp, pick
 * maxima and split amounts between spouses. Other helpers read stored amounts that may lie outside
 * the entry range, and the sum helper saturates one grosz beyond that range. The income records
 * derive income and loss from their setters and call OnChange only when a value really changes.
 * The final test pins every number-to-text format under the C locale.
 */
#include "core/Kwota.h"

#include <clocale>
#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

// std::stold parses the text into a long double, which Currency then rounds to ten-thousandths,
// the same path a computed amount takes.
Currency Zl(const char* text) {
  // Amounts of the tests given as exact decimal texts.
  return Currency(std::stold(text));
}

}  // namespace

// One raw step is a ten-thousandth, so 5 becomes 50000. An exact half step goes to the even
// neighbour: 0.00015 is 1.5 steps and becomes 2, while 0.00005 is 0.5 steps and becomes 0.
TEST(Currency, ConversionRoundsToTenThousandthsHalfToEven) {
  EXPECT_EQ(Currency(5).raw(), 50000);
  EXPECT_EQ(Currency(1.5L).raw(), 15000);
  EXPECT_EQ(Currency(0.00005L).raw(), 0);       // half below an even neighbour stays
  EXPECT_EQ(Currency(0.00015L).raw(), 2);       // half to the even neighbour above
  EXPECT_EQ(Currency(-0.00015L).raw(), -2);
  // 0.000051 is 0.51 steps, just above the half, so it rounds up to 1.
  EXPECT_EQ(Currency(0.000051L).raw(), 1);
  EXPECT_EQ(Currency::fromRaw(12345678).raw(), 12345678);
  // Going through long double and back never moves an amount.
  for (std::int64_t raw : {1LL, -1LL, 12345678LL, 999999999999999LL, -123456789012345LL}) {
    const Currency c = Currency::fromRaw(raw);
    EXPECT_EQ(Currency(static_cast<long double>(c)).raw(), raw);
    // Adding a default Currency adds zero, so the raw value must come back unchanged.
    EXPECT_EQ(Currency(c + Currency()).raw(), raw);
  }
  // A default Currency starts at zero, and += and -= work in raw steps, so 2 less one step leaves
  // 19999.
  Currency sum;
  sum += Currency(2);
  sum -= Currency::fromRaw(1);
  EXPECT_EQ(sum.raw(), 19999);
}

// Unlike the half-even conversion, Zaokraglij(x, n) rounds to n decimals with halves away from
// zero. The case 12.49999995 with n = 0 must give 13, not 12.
TEST(Zaokraglij, HalfAwayFromZero) {
  struct Case {
    long double x;
    int n;
    long double expected;
  } cases[] = {
      {2.345L, 2, 2.35L},  {-2.345L, 2, -2.35L},    {12.4999L, 0, 12.0L}, {12.5L, 0, 13.0L},
      {-12.5L, 0, -13.0L}, {12.49999995L, 0, 13.0L}, {0.0L, 0, 0.0L},     {0.0L, 2, 0.0L},
      {0.005L, 2, 0.01L},  {-0.005L, 2, -0.01L},     {1.004L, 2, 1.0L},   {-12.4999L, 0, -12.0L},
      {33.333333L, 2, 33.33L},
  };
  // Both sides go through Currency, so agreement is checked at ten-thousandths.
  for (const auto& c : cases)
    EXPECT_EQ(Currency(Zaokraglij(c.x, c.n)).raw(), Currency(c.expected).raw()) << c.x << " n=" << c.n;
}

// The result is rounded to grosze. Nineteen percent of 1234.56 is 234.5664, which becomes 234.57.
// Fifty percent of 0.01 is 0.005, which goes away from zero to 0.01, and for -0.01 it goes to
// -0.01. The first two cases show the order of the arguments does not change 33.33.
TEST(AmountHelpers, ProcentKwotyRoundsToGrosze) {
  EXPECT_EQ(ProcentKwoty(Zl("33.33"), Zl("100.01")).raw(), Zl("33.33").raw());
  EXPECT_EQ(ProcentKwoty(Zl("100.01"), Zl("33.33")).raw(), Zl("33.33").raw());
  EXPECT_EQ(ProcentKwoty(50, Zl("0.01")).raw(), Zl("0.01").raw());
  EXPECT_EQ(ProcentKwoty(19, Zl("1234.56")).raw(), Zl("234.57").raw());
  EXPECT_EQ(ProcentKwoty(50, Zl("-0.01")).raw(), Zl("-0.01").raw());
}

// Nieujemna clamps a negative to zero. PozWiersza gives 40 for row 1 and 40 + 2·5 = 50 for row 3.
// KwotaPusta needs both a zero value and the Pusta flag. KwotyRozne differs when either the value
// or the flag differs.
TEST(AmountHelpers, SmallRoutines) {
  EXPECT_EQ(Nieujemna(-5).raw(), 0);
  EXPECT_EQ(Nieujemna(5).raw(), 50000);
  EXPECT_EQ(PozWiersza(40, 1, 5), 40);
  EXPECT_EQ(PozWiersza(40, 3, 5), 50);
  EXPECT_EQ(MaxKwot({3, Zl("7.5"), -2, Zl("7.5")}).raw(), 75000);
  EXPECT_EQ(MaxKwot({-3}).raw(), -30000);
  EXPECT_TRUE(KwotaPusta(recKwota{0, true}));
  EXPECT_FALSE(KwotaPusta(recKwota{5, true}));
  EXPECT_FALSE(KwotaPusta(recKwota{0, false}));
  EXPECT_FALSE(KwotyRozne(recKwota{5, false}, recKwota{5, false}));
  EXPECT_TRUE(KwotyRozne(recKwota{5, false}, recKwota{6, false}));
  EXPECT_TRUE(KwotyRozne(recKwota{0, false}, recKwota{0, true}));
  EXPECT_TRUE(recKwota{}.Pusta);
}

// A stored value within ±kMaxKwotaWpisu becomes the amount. A null or out-of-range value reads as
// empty with value 0, and only an out-of-range one is handed back through the optional pointer.
TEST(AmountHelpers, AStoredAmountBeyondTheEntryRangeReadsEmptyAndIsHandedBack) {
  const std::int64_t max = kMaxKwotaWpisu.raw();
  struct Case {
    std::optional<std::int64_t> stored;
    bool empty;
    std::int64_t value;
    std::optional<std::int64_t> leftOut;
  } cases[] = {
      {std::nullopt, true, 0, std::nullopt},     {0, false, 0, std::nullopt},
      {max, false, max, std::nullopt},           {-max, false, -max, std::nullopt},
      {max + 1, true, 0, max + 1},               {-max - 1, true, 0, -max - 1},
      {INT64_MAX, true, 0, INT64_MAX},           {INT64_MIN, true, 0, INT64_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "NULL");
    // The preset 5 shows that KwotaZapisana clears the optional itself whenever nothing is left
    // out.
    std::optional<Currency> leftOut = Currency(5);  // a previous value is reset
    const recKwota k = KwotaZapisana(c.stored, &leftOut);
    EXPECT_EQ(k.Pusta, c.empty);
    EXPECT_EQ(k.Kwota.raw(), c.value);
    EXPECT_EQ(leftOut.has_value(), c.leftOut.has_value());
    if (leftOut && c.leftOut) {
      EXPECT_EQ(leftOut->raw(), *c.leftOut);
    }
    // The form without the optional must give the same amount.
    EXPECT_EQ(KwotaZapisana(c.stored).Kwota.raw(), c.value);
  }
}

// A total over many attachments is exact within the entry range; beyond it, it is held one
// grosz beyond the range's edge for good, never wrapped.
TEST(AmountHelpers, DodajDoSumyHoldsATotalBeyondTheRangeJustBeyondIt) {
  // poza is max + 100 raw steps. A grosz is 100 ten-thousandths, so this is one grosz beyond the
  // edge.
  const std::int64_t max = kMaxKwotaWpisu.raw(), poza = kKwotaPozaZakresem.raw();
  EXPECT_EQ(poza, max + 100);
  struct Case {
    std::vector<std::int64_t> addends;
    std::int64_t total;
  } cases[] = {
      {{}, 0},
      {{150000, -50000, 7}, 100007},
      {{max, 0}, max},
      {{max - 1, 1}, max},
      {{max, 1}, poza},
      {{max, max, -max}, poza},  // once beyond, it stays beyond
      {{-max, -1}, -poza},
      {{-max, -max, max}, -poza},
      {{INT64_MAX, INT64_MAX}, poza},
      {{0, INT64_MIN}, -poza},
  };
  for (const Case& c : cases) {
    Currency s;
    // For {max, max, -max} the second max pushes the total to poza, and the later -max leaves it
    // there.
    for (std::int64_t a : c.addends) DodajDoSumy(s, Currency::fromRaw(a));
    EXPECT_EQ(s.raw(), c.total) << ::testing::PrintToString(c.addends);
  }
  // 99 attachments at the largest amount, as a total of a return reads them.
  Currency s;
  // The second addition already exceeds max, so the total is held at poza through the other 97.
  for (int i = 0; i < 99; ++i) DodajDoSumy(s, kMaxKwotaWpisu);
  EXPECT_EQ(s.raw(), poza);
}

TEST(AmountHelpers, PodzialPodMal) {
  struct Case {
    std::uint8_t method;
    int whole, taxpayer, spouse;
    int p, m;
  } cases[] = {
      {1, 500, 0, 0, 500, 0},   {1, 500, 0, 300, 0, 300}, {2, 500, 200, 300, 200, 300},
      {0, 500, 0, 0, 500, 0},   {3, 500, 200, 0, 200, 0}, {0, 500, 200, 300, 200, 0},
      {3, 500, -10, 0, 500, 0},
  };
  for (const auto& c : cases) {
    // Both halves start at 77, so each case proves PodzialPodMal writes both, zeros included. With
    // method 3, a negative taxpayer share of -10 gives the whole 500 instead.
    Currency pair[2] = {77, 77};
    PodzialPodMal(c.method, pair, c.whole, c.taxpayer, c.spouse);
    EXPECT_EQ(pair[0].raw(), Currency(c.p).raw()) << int(c.method) << " " << c.taxpayer << "/" << c.spouse;
    EXPECT_EQ(pair[1].raw(), Currency(c.m).raw()) << int(c.method) << " " << c.taxpayer << "/" << c.spouse;
  }
}

// Income is Przych less Koszty and loss is the reverse, each floored at zero: 100 and 150 give
// income 0 and loss 50. A negative cost is refused, so Koszty stays 150. Setting Przych to 100
// again is no change, so calls stays 2.
TEST(IncomeRecords, PKDSComputesIncomeAndLossAndNotifiesOnlyOnChange) {
  TKwotaPKDS r;
  int calls = 0;
  r.OnChange = [&](TKwotaPKDS* sender) {
    EXPECT_EQ(sender, &r);
    ++calls;
  };
  r.SetPrzych(100);
  r.SetKoszty(150);
  EXPECT_EQ(r.Dochod().raw(), 0);
  EXPECT_EQ(r.Strata().raw(), Currency(50).raw());
  EXPECT_EQ(calls, 2);
  r.SetKoszty(-5);
  r.SetPrzych(100);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(r.Koszty().raw(), Currency(150).raw());
  r.SetPrzych(200);
  EXPECT_EQ(r.Dochod().raw(), Currency(50).raw());
  EXPECT_EQ(r.Strata().raw(), 0);
  EXPECT_EQ(calls, 3);
}

// Write-offs are added: 100 − 150 + 80 = 30. With 10 the result would be −40, which is held at 0.
TEST(IncomeRecords, PKAAddsWriteOffs) {
  TKwotaPKA r;
  r.SetPrzych(100);
  r.SetKoszty(150);
  r.SetAmort(80);
  EXPECT_EQ(r.Dochod().raw(), Currency(30).raw());
  r.SetAmort(10);
  EXPECT_EQ(r.Dochod().raw(), 0);
}

// Dochod sums the part incomes, each floored at zero: 0 + 150 = 150, not Przych − Koszty = 100.
// Each of the four setters changes a value, so there are four calls.
TEST(IncomeRecords, ZGIncomeIsTheSumOfThePartIncomes) {
  TKwotaZG r;
  int calls = 0;
  r.OnChange = [&](TKwotaZG*) { ++calls; };
  r.SetPrzych00(100);
  r.SetKoszty00(150);
  r.SetPrzych50(200);
  r.SetKoszty50(50);
  EXPECT_EQ(r.Dochod00().raw(), 0);
  EXPECT_EQ(r.Dochod50().raw(), Currency(150).raw());
  EXPECT_EQ(r.Przych().raw(), Currency(300).raw());
  EXPECT_EQ(r.Koszty().raw(), Currency(200).raw());
  EXPECT_EQ(r.Dochod().raw(), Currency(150).raw());
  EXPECT_EQ(calls, 4);
}

// Forcing the C locale shows the texts do not follow the process locale. XML forms use a dot and
// no grouping. Print and screen forms use a comma and thousands joined by a no-break space. Halves
// go to even: 12.25 becomes 12.2, 0.135 becomes 0,14 and 999.5 becomes 1 000. KwotaEkran shows
// -0.004 without a sign, and ProcentDruk prints zero as the bare sign.
TEST(NumberTexts, EveryFormatUnderTheCLocale) {
  std::setlocale(LC_ALL, "C");
  const std::string nb = "\u00A0";
  struct Case {
    std::string (*format)(Currency);
    const char* name;
    const char* amount;
    std::string text;
  } cases[] = {
      {KwotaXML, "KwotaXML", "-1234.5", "-1234.50"},
      {KwotaXML, "KwotaXML", "1234567.125", "1234567.12"},
      {Kwota1XML, "Kwota1XML", "12.25", "12.2"},
      {Kwota1XML, "Kwota1XML", "12.35", "12.4"},
      {KwotaCalkXML, "KwotaCalkXML", "2.5", "2"},
      {KwotaCalkXML, "KwotaCalkXML", "3.5", "4"},
      {KwotaCalkXML, "KwotaCalkXML", "123456", "123456"},
      {ProcentXML, "ProcentXML", "12.5", "12.500000"},
      {LiczbaXML, "LiczbaXML", "2023", "2023"},
      {KwotaDruk, "KwotaDruk", "1234.5", "1" + nb + "234,50"},
      {KwotaDruk, "KwotaDruk", "0.125", "0,12"},
      {KwotaDruk, "KwotaDruk", "0.135", "0,14"},
      {KwotaCalkDruk, "KwotaCalkDruk", "-1234567.5", "-1" + nb + "234" + nb + "568"},
      {ProcentDruk, "ProcentDruk", "0", "%"},
      {ProcentDruk, "ProcentDruk", "12.5", "12,50 %"},
      {LiczbaDruk, "LiczbaDruk", "12", "12"},
      {KwotaEkran, "KwotaEkran", "1234.5", "1" + nb + "234,50"},
      {KwotaEkran, "KwotaEkran", "-0.004", "0,00"},
      {KwotaCalkEkran, "KwotaCalkEkran", "999.5", "1" + nb + "000"},
      {ProcentEkran, "ProcentEkran", "0", "0,00 %"},
      {ProcentEkran, "ProcentEkran", "100", "100,00 %"},
      {LiczbaEkran, "LiczbaEkran", "2.5", "2"},
      {LiczbaEkran, "LiczbaEkran", "3.5", "4"},
      {LiczbaEkran, "LiczbaEkran", "2023", "2023"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.format(Zl(c.amount)), c.text) << c.name << "(" << c.amount << ")";
}
