#include "platform/NumberPattern.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

using kalvar::AmountRead;
using kalvar::formatMoney;
using kalvar::formatPattern;
using kalvar::parseAmountText;
using kalvar::textToAmount;

constexpr std::int64_t kZl = 10000;
const std::string S = "\u00A0";  // thousands separator

struct PatternCase {
  std::int64_t units;
  const char* pattern;
  std::string expected;
};

TEST(NumberPattern, DisplayPatternsOfTheLayouts) {
  const PatternCase cases[] = {
      {123456 * 100, "#,##0.00", "1" + S + "234,56"},
      {-123456 * 100, "#,##0.00", "-1" + S + "234,56"},
      {0, "#,##0.00", "0,00"},
      {12345600, "#,##0", "1" + S + "235"},  // rounds half away from zero
      {12345000, "#,##0", "1" + S + "235"},
      {-12345000, "#,##0", "-1" + S + "235"},
      {-4000, "#,##0", "0"},  // a negative amount that shows as zero has no minus
      {0, "##", ""},
      {5 * kZl, "##", "5"},
      {2023 * kZl, "####", "2023"},
      {125000, ",0.00", "12,50"},
      {125000, ",0.00 %", "12,50 %"},
      {125000, "#0.00 %", "12,50 %"},
      {1000000000 * kZl, "#,##0.00", "1" + S + "000" + S + "000" + S + "000,00"},
      {12345, "0.##", "1,23"},
      {10000, "0.##", "1"},
      {10000, "0.0#", "1,0"},
      {7 * kZl, "\"poz. \"0", "poz. 7"},
      {std::numeric_limits<std::int64_t>::max(), "#,##0.0000",
       "922" + S + "337" + S + "203" + S + "685" + S + "477,5807"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatPattern(c.units, c.pattern), c.expected) << c.pattern << " " << c.units;
}

TEST(NumberPattern, SectionsForNegativeAndZeroValues) {
  const PatternCase cases[] = {
      {5 * kZl, "0.00;(0.00);zero", "5,00"},
      {-5 * kZl, "0.00;(0.00);zero", "(5,00)"},
      {0, "0.00;(0.00);zero", "zero"},
      {40, "0.00;(0.00);zero", "zero"},  // rounds to nothing: the zero section
      {-5 * kZl, "0.00;;zero", "-5,00"},  // an empty negative section: the first, with a minus
      {0, "0.00;(0.00);", "0,00"},        // an empty zero section: the first
      {0, "0.00;(0.00)", "0,00"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatPattern(c.units, c.pattern), c.expected) << c.pattern << " " << c.units;
}

TEST(NumberPattern, MoneyFormat) {
  EXPECT_EQ(formatMoney(123456 * 100), "1" + S + "234,56 zł");
  EXPECT_EQ(formatMoney(-802500), "-80,25 zł");
  EXPECT_EQ(formatMoney(0), "0,00 zł");
  EXPECT_EQ(formatMoney(12345), "1,23 zł");  // 1,2345 half away from zero
  EXPECT_EQ(formatMoney(12355), "1,24 zł");
}

TEST(NumberPattern, TextToAmount) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> units;
  } cases[] = {
      {"1234,56", 12345600},
      {"-0,5", -5000},
      {"+7", 70000},
      {",5", 5000},
      {"5,", 50000},
      {"1,5E3", 15000000},
      {"15e-1", 15000},
      {"1,23456", 12346},
      {"1,23455", 12346},  // half to even
      {"1,23465", 12346},
      {"922337203685477,5807", std::numeric_limits<std::int64_t>::max()},
      {"-922337203685477,5808", std::numeric_limits<std::int64_t>::min()},
      {"922337203685478", std::nullopt},
      {"1E20", std::nullopt},
      {"1E-20", 0},
      {"", std::nullopt},
      {"-", std::nullopt},
      {",", std::nullopt},
      {"1,2,3", std::nullopt},
      {"1 234", std::nullopt},
      {"12a3", std::nullopt},
      {"1E", std::nullopt},
      {"1.5", std::nullopt},  // with the comma as separator
  };
  for (const auto& c : cases) EXPECT_EQ(textToAmount(c.text, ','), c.units) << c.text;
  EXPECT_EQ(textToAmount("1.5", '.'), 15000);
}

TEST(NumberPattern, ReadingTypedAmounts) {
  struct Case {
    std::string text;
    const char* format;
    std::int64_t units;
    AmountRead how;
  } cases[] = {
      {"", "", 0, AmountRead::Empty},
      {"   ", "", 0, AmountRead::Empty},
      {" \t" + S, "", 0, AmountRead::Empty},
      {"1 234,56 zł", "", 12345600, AmountRead::Number},
      {"1" + S + "234,56 zł", "", 12345600, AmountRead::Number},
      {"12,50 %", ",0.00 %", 125000, AmountRead::Number},
      {"1234.56", "", 12345600, AmountRead::Number},  // one point and no comma: the decimal point
      {"poz. 1234,5", "\"poz. \"0.0", 12345000, AmountRead::Number},  // the pattern's own text
      {"poz. 1234,5", "", 12345000, AmountRead::Fallback},
      {"-5", "", -50000, AmountRead::Number},
      {"1.234,56", "", 12345600, AmountRead::Fallback},  // the point is no separator here
      {"1.234.567", "", 12345670000, AmountRead::Fallback},
      {"12a3", "", 1230000, AmountRead::Fallback},
      {"abc", "", 0, AmountRead::Fallback},
      {"-", "", 0, AmountRead::Fallback},
      {"922337203685478", "", 0, AmountRead::Fallback},
      {"abc", "0.00;-0.00;", 0, AmountRead::ZeroSection},  // no digits: the empty zero section
      {"abc", "0.00;-0.00;zero", 0, AmountRead::Fallback},
      {" Zero ", "0.00;-0.00;zero", 0, AmountRead::ZeroSection},
      {"x1x", "0.00;-0.00;zero", 10000, AmountRead::Fallback},
      {"ab1c", "0.00;-0.00;zero", 10000, AmountRead::Fallback},
      {"1a1", "0.00;-0.00;zero", 110000, AmountRead::Fallback},
      // What a refused text keeps has the sign it was typed with, however written.
      {"-100x", "", -1000000, AmountRead::Fallback},
      {"\u2212100x", "", -1000000, AmountRead::Fallback},
      {"\u2013100x", "", -1000000, AmountRead::Fallback},
      {"(100)x", "", -1000000, AmountRead::Fallback},
      {"100x-", "", -1000000, AmountRead::Fallback},
      {"1a00,-", "", 1000000, AmountRead::Fallback},  // the mark of a whole amount is no sign
      {"(1)00", "", 1000000, AmountRead::Fallback},
      {"--100", "", 0, AmountRead::Fallback},
      {"1.234", "", 12340000, AmountRead::Fallback},  // the point is no decimal point here
      {"1. 234", "", 12340000, AmountRead::Fallback},  // nor with blanks among its digits
      {"1.2 34", "", 12340000, AmountRead::Fallback},
      {"1.23 4", "", 12340000, AmountRead::Fallback},
  };
  for (const auto& c : cases) {
    const auto r = parseAmountText(c.text, c.format);
    EXPECT_EQ(r.units, c.units) << c.text;
    EXPECT_EQ(r.how, c.how) << c.text;
  }
}

// The sign is read as users write it, and a text that is not a whole amount is never read as
// one: none for such a text.
TEST(NumberPattern, AnAmountKeepsTheSignItWasTypedWith) {
  const struct {
    std::string text;
    const char* format;
    std::optional<std::int64_t> units;
  } cases[] = {
      {"\u2212100", "#,##0.00", -100 * kZl},  // the typographic minus
      {"\u2013100", "#,##0.00", -100 * kZl},  // the en dash
      {"-100", "#,##0.00", -100 * kZl},
      {"100-", "#,##0.00", -100 * kZl},
      {"100 \u2212", "#,##0.00", -100 * kZl},
      {"(100)", "#,##0.00", -100 * kZl},
      {"( 100 )", "#,##0.00", -100 * kZl},
      {"(1 234,56 z\u0142)", "#,##0.00", -12345600},
      {"- 100", "#,##0.00", -100 * kZl},
      {"+100", "#,##0.00", 100 * kZl},
      {"\u22121 234,56 z\u0142", "#,##0.00", -12345600},
      {"-1" + S + "234,56" + S + "z\u0142", "", -12345600},
      {"1 234,56 z\u0142", "#,##0.00", 12345600},
      {"1 234,56 Z\u0141", "#,##0.00", 12345600},
      {"100 PLN", "#,##0.00", 100 * kZl},
      {"PLN -100", "#,##0.00", -100 * kZl},
      {"1234.56", "#,##0.00", 12345600},
      {"-1234.56", "#,##0.00", -12345600},
      {"-0,00", "#,##0.00", 0},
      {"(0,00)", "#,##0.00", 0},
      {"12,5 %", ",0.00 %", 125000},
      {"-12,5%", "#0.00 %", -125000},
      {"1,5E3", "#,##0.00", 1500 * kZl},
      {"", "#,##0.00", 0},
      // A minus right after the separator marks a whole amount, as invoices write it.
      {"100,-", "#,##0.00", 100 * kZl},
      {"100,- z\u0142", "#,##0.00", 100 * kZl},
      {"100,-z\u0142", "#,##0", 100 * kZl},
      {"1 000,-", "#,##0.00", 1000 * kZl},
      {"100.-", "#,##0.00", 100 * kZl},
      {"100,\u2013 PLN", "#,##0.00", 100 * kZl},
      {"-100,-", "#,##0.00", -100 * kZl},
      {"(1 000,-)", "#,##0.00", -1000 * kZl},
      {"100, -", "#,##0.00", std::nullopt},  // the minus apart from the separator: either
      {",-", "#,##0.00", std::nullopt},
      {"100,--", "#,##0.00", std::nullopt},
      // A point before exactly three digits may be a thousands separator as well.
      {"1.234", "#,##0.00", std::nullopt},
      {"12.500", "#,##0.00", std::nullopt},
      {"1.234.567", "#,##0.00", std::nullopt},
      {"-1.234", "#,##0.00", std::nullopt},
      {"0.500", "#,##0.00", std::nullopt},
      {"1.234 z\u0142", "#,##0.00", std::nullopt},
      {"12.345 %", ",0.00 %", std::nullopt},
      {"0.5", "#,##0.00", 5000},
      {"1.2345", "#,##0.00", 12345},
      {"1.234,56", "#,##0.00", std::nullopt},
      {"12a3", "#,##0.00", std::nullopt},
      {"--100", "#,##0.00", std::nullopt},
      {"\u2212-100", "#,##0.00", std::nullopt},
      {"-100-", "#,##0.00", std::nullopt},
      {"(-100)", "#,##0.00", std::nullopt},
      {"-(100)", "#,##0.00", std::nullopt},
      {"(100", "#,##0.00", std::nullopt},
      {"100)", "#,##0.00", std::nullopt},
      {"()", "#,##0.00", std::nullopt},
      {"-", "#,##0.00", std::nullopt},
      {"1,2,3", "#,##0.00", std::nullopt},
      {"1e5x", "#,##0.00", std::nullopt},
      {"\u2014100", "#,##0.00", std::nullopt},  // an em dash is no minus: refused, not dropped
      {"12,5 %", "#,##0.00", std::nullopt},      // a percent sign in an amount box
      {"100 EUR", "#,##0.00", std::nullopt},
      {"zł", "#,##0.00", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto r = parseAmountText(c.text, c.format);
    EXPECT_EQ(r.bad(), !c.units) << c.text;
    if (c.units) {
      EXPECT_EQ(r.units, *c.units) << c.text;
    }
  }
}

// A number beyond what an amount holds is told apart from a text that is no number, so that
// an edit never takes it for 0 (or for what its digits alone would read) unseen.
TEST(NumberPattern, ANumberBeyondAnAmountIsToldApart) {
  const struct {
    const char* text;
    bool tooLarge;
  } cases[] = {
      {"922337203685478", true},          // 15 digits: beyond the ten-thousandths of an int64
      {"-99999999999999999999,5", true},  // either sign
      {"999 999 999 999 999,99", true},
      {"1e30", true},                     // an exponent, whose digits alone would read 130
      {"12a345678901234567890", true},    // what is kept of the text is too large
      {"\u2212999 999 999 999 999,99 zł", true},
      {"(99999999999999999999)", true},
      {"99 999 999 999 999", false},      // fits an amount (a box's own limit is the edit's)
      {"12a3", false},
      {"abc", false},
  };
  for (const auto& c : cases) {
    const auto r = parseAmountText(c.text, "");
    EXPECT_EQ(r.tooLarge, c.tooLarge) << c.text;
    if (c.tooLarge) {
      EXPECT_EQ(r.how, AmountRead::Fallback) << c.text;
    }
  }
}

TEST(NumberPattern, EveryShownTextReadsBackToTheShownValue) {
  const char* patterns[] = {"", "#,##0.00", "#,##0", ",0.00 %", "#0.00 %", "###0"};
  const std::int64_t values[] = {0, 1, 5000, -5000, 12345678, -98765432100, 25 * kZl, 999999999999LL * kZl};
  for (const char* p : patterns) {
    for (std::int64_t v : values) {
      const std::string shown = *p ? formatPattern(v, p) : formatMoney(v);
      const auto back = parseAmountText(shown, p);
      EXPECT_FALSE(back.bad()) << p << " " << shown;
      EXPECT_EQ(*p ? formatPattern(back.units, p) : formatMoney(back.units), shown) << p << " " << v;
    }
  }
}

}  // namespace
