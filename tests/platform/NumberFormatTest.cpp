/*
 * Checks the fixed-point helpers on integers scaled to four decimal places. formatFixed writes
 * such a value with a chosen number of decimals and a separator style, roundHalfEven rounds it to
 * a whole number, and parseFixed reads typed text back into units. The final loop ties them
 * together: each formatted value parses back to itself.
 */
#include "platform/NumberFormat.h"

#include <clocale>

#include <gtest/gtest.h>

using namespace kalvar;

TEST(NumberFormat, PolishTextsWhateverTheLocale) {
  // With the C locale the comma and non-breaking-space separators can only come from the style
  // passed in, not from the process locale.
  std::setlocale(LC_ALL, "C");
  const std::string nb = "\u00A0";
  // 1250 units is 0,1250, exactly half way between 0,12 and 0,13, so half-even gives the even
  // 0,12. -49 rounds to 0,00 and is written without a minus.
  struct Case {
    std::int64_t units;
    int decimals;
    bool grouped;
    std::string text;
  } cases[] = {
      {12345000, 2, true, "1" + nb + "234,50"},
      {-12345000, 2, true, "-1" + nb + "234,50"},
      {12345678901234, 2, true, "1" + nb + "234" + nb + "567" + nb + "890,12"},
      {1250, 2, true, "0,12"},     // an exact half goes to the even digit
      {1350, 2, true, "0,14"},
      {1251, 2, true, "0,13"},
      {25000, 0, true, "2"},
      {35000, 0, true, "4"},
      {-25000, 0, true, "-2"},
      {-35000, 0, true, "-4"},
      {-49, 2, true, "0,00"},      // no minus sign before a zero
      {0, 2, true, "0,00"},
      {5000, 6, false, "0,500000"},
      {9999999, 0, false, "1000"},
      {INT64_MIN, 0, false, "-922337203685478"},
  };
  for (const auto& c : cases) {
    const NumberStyle style = c.grouped ? polishGrouped() : polishPlain();
    EXPECT_EQ(formatFixed(c.units, 4, c.decimals, style), c.text) << c.units << " / " << c.decimals;
  }
  EXPECT_EQ(formatFixed(-12345000, 4, 2, pointPlain()), "-1234.50");
}

TEST(NumberFormat, RoundHalfEvenToInteger) {
  EXPECT_EQ(roundHalfEven(25000, 4), 2);
  EXPECT_EQ(roundHalfEven(35000, 4), 4);
  EXPECT_EQ(roundHalfEven(25001, 4), 3);
  EXPECT_EQ(roundHalfEven(-25000, 4), -2);
  EXPECT_EQ(roundHalfEven(-35000, 4), -4);
  EXPECT_EQ(roundHalfEven(20230000, 4), 2023);
}

TEST(NumberFormat, ParseTypedNumbers) {
  // An empty optional means parseFixed refuses the text. 922337203685477,5808 is one unit past
  // INT64_MAX, so it is refused, while the same digits negated give exactly INT64_MIN.
  struct Case {
    const char* text;
    std::optional<std::int64_t> units;
  } cases[] = {
      {"1234,5", 12345000},         {"1 234,50", 12345000},     {"1\u00A0234,50", 12345000},
      {"-1234.5", -12345000},       {"  12 ", 120000},          {"+0,0001", 1},
      {"0,00005", 0},               {"0,00015", 2},             {",5", 5000},
      {"5,", 50000},                {"-0", 0},                  {"922337203685477,5807", INT64_MAX},
      {"-922337203685477,5808", INT64_MIN},
      {"922337203685477,5808", std::nullopt},
      {"", std::nullopt},           {"-", std::nullopt},        {"1,2,3", std::nullopt},
      {"12a", std::nullopt},        {"1 2 3,5", 1235000},       {"1  2", std::nullopt},
      {"1e5", std::nullopt},        {",", std::nullopt},        {"1 ,5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseFixed(c.text, 4), c.units) << '"' << c.text << '"';
  // Long fractions: digits past what the value keeps are dropped, yet an exact half followed
  // by anything but zeros still rounds up.
  const std::string zeros(200, '0');
  const struct {
    std::string text;
    std::int64_t units;
  } longCases[] = {
      {"0," + zeros + "1", 0},
      {"-7," + zeros + "9", -70000},
      {"0,00005" + zeros + "1", 1},
      {"0,00005" + zeros, 0},
      {"1,23456789012345678901234567890123456789", 12346},
  };
  // Only the first 12 characters are shown on failure, since these texts run past 200 characters.
  for (const auto& c : longCases) EXPECT_EQ(parseFixed(c.text, 4), c.units) << c.text.substr(0, 12);
  // What formatFixed writes is read back.
  for (std::int64_t v : {0LL, 1LL, -12345678LL, 98765432101234LL})
    EXPECT_EQ(parseFixed(formatFixed(v, 4, 4, polishGrouped()), 4), v);
}
