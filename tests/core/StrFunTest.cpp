/*
 * Checks the string helpers: trimming and upper-casing, and stripping to digits or removing spaces
 * and dashes. It also covers joining two parts with one space, splitting text into lines and
 * joining them back, and T/N flags. The rest covers control names and their numbers, date texts,
 * dotted version numbers and amounts written digit by digit in words.
 */
#include "core/StrFun.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using kalvar::Date;

TEST(StrFun, TextHelpers) {
  EXPECT_EQ(TrimUpper("  zażółć\t\n"), "ZAŻÓŁĆ");
  EXPECT_EQ(TylkoCyfry("PL 61-1090 1014"), "611090" "1014");
  EXPECT_EQ(BezSpacji(" 12 34 "), "1234");
  EXPECT_EQ(BezKresek("123-456-32-18"), "1234563218");
  EXPECT_EQ(WCudzyslowie("/opt/a b/x"), "\"/opt/a b/x\"");
  // Each part is trimmed, and one space goes between them only when both are non-empty.
  EXPECT_EQ(SklejSpacja(" Kowalska ", "  Anna"), "Kowalska Anna");
  EXPECT_EQ(SklejSpacja("Kowalska", ""), "Kowalska");
  EXPECT_EQ(SklejSpacja("", " Anna "), "Anna");
  EXPECT_EQ(SklejSpacja("", ""), "");
  EXPECT_EQ(SklejSpacjaPrzelew(" Nowak ", " Jan"), "Nowak Jan");
}

TEST(StrFun, LinesOfALongText) {
  // Lines split at CRLF or LF, and a final line end adds no empty line. TekstLinii joins with
  // CRLF, so a CRLF text survives the round trip.
  EXPECT_EQ(Linie("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Linie("a\r\n"), (std::vector<std::string>{"a"}));
  EXPECT_EQ(Linie("\r\n\r\nx"), (std::vector<std::string>{"", "", "x"}));
  EXPECT_TRUE(Linie("").empty());
  EXPECT_EQ(TekstLinii({"a", "", "b"}), "a\r\n\r\nb");
  EXPECT_EQ(TekstLinii(Linie("ulga\r\ndruga")), "ulga\r\ndruga");
  EXPECT_EQ(TekstLinii({}), "");
}

TEST(StrFun, YesNoFlags) {
  EXPECT_EQ(BoolToTN(true), "T");
  EXPECT_EQ(BoolToTN(false), "N");
  struct Case {
    const char* text;
    bool value;
  } cases[] = {{"T", true}, {"t", true}, {"N", false}, {"Tak", false}, {"", false}, {" T", false}};
  // Only "T" or "t" read as true, so "Tak" and a text with a leading space are false.
  for (const auto& c : cases) EXPECT_EQ(TNToBool(c.text), c.value) << '"' << c.text << '"';
}

TEST(StrFun, ControlNamesBothWays) {
  EXPECT_EQ(NazwaF(12), "F12");
  EXPECT_EQ(NazwaBtn(7), "btn7");
  EXPECT_EQ(NazwaB(600), "b600");
  EXPECT_EQ(NazwaLbl(1), "lbl1");
  EXPECT_EQ(NrZNazwyF("F12"), 12);
  EXPECT_EQ(NrZNazwyF(NazwaF(1502)), 1502);
  EXPECT_EQ(NrZNazwyBtn("btn345"), 345);
  // The part after the prefix must be all digits and not empty, or invalid_argument is thrown.
  for (const char* bad : {"F", "Fx1", "F12a", ""}) EXPECT_THROW(NrZNazwyF(bad), std::invalid_argument) << bad;
  EXPECT_THROW(NrZNazwyBtn("btn"), std::invalid_argument);
}

TEST(StrFun, Dates) {
  // DataSQL gives a quoted DD-MON-YYYY with an English month abbreviation. DataStr gives
  // DD-MM-YYYY and is empty for a zero Date.
  EXPECT_EQ(DataSQL(*Date::fromYmd(2023, 1, 5)), "'05-JAN-2023'");
  EXPECT_EQ(DataSQL(*Date::fromYmd(2022, 12, 31)), "'31-DEC-2022'");
  EXPECT_EQ(DataStr(*Date::fromYmd(2023, 1, 5)), "05-01-2023");
  EXPECT_EQ(DataStr(Date()), "");
}

TEST(StrFun, WersjaToInt) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"01.24.02.12", 1240212}, {"1.24.02.12", 0},   {"001.24.02.12", 0}, {"99.99.99.99", 99999999},
      {"ab.cd.ef.gh", 0},       {"99999999999", 0},  {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(WersjaToInt(c.text), c.value) << c.text;
  EXPECT_LT(WersjaToInt("01.23.12.31"), WersjaToInt("01.24.02.12"));
}

// Each digit of the whole part becomes a three-letter word joined by '*', followed by the grosze
// over 100.
TEST(StrFun, KwotaSlownie) {
  struct Case {
    const char* amount;
    const char* words;
  } cases[] = {
      {"1205.07", "JED*DWA*ZER*PIĘ*7/100"},
      {"0.50", "ZER*50/100"},
      {"10.05", "JED*ZER*5/100"},
      {"10.99", "JED*ZER*99/100"},
      {"7", "SIE*0/100"},
      {"3468.999", "TRZ*CZT*SZE*OSI*99/100"},  // grosze are cut, not rounded
      {"-5.5", "*PIĘ*-50/100"},
  };
  for (const auto& c : cases) EXPECT_EQ(KwotaSlownie(Currency(std::stold(c.amount))), c.words) << c.amount;
  // Every grosze value comes out as it is in the amount.
  for (int g = 0; g < 100; ++g)
    EXPECT_EQ(KwotaSlownie(Currency::fromRaw(10 * 10000 + g * 100)), "JED*ZER*" + std::to_string(g) + "/100");
  // Only a single digit has a word, and anything else gives "".
  EXPECT_EQ(CyfraSlownie("x"), "");
  EXPECT_EQ(CyfraSlownie("12"), "");
  EXPECT_EQ(CyfraSlownie("9"), "DZI");
}
