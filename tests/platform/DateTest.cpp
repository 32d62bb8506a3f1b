/*
 * Checks the day-serial calendar of Date, in which serial 0 is 30 December 1899. Each serial
 * converts to year, month and day and back. Days that do not exist on the calendar are refused.
 * ISO and Polish texts are written and parsed strictly, with two-digit fields and no surrounding
 * blanks.
 */
#include "platform/Date.h"

#include <gtest/gtest.h>

using kalvar::Date;

TEST(Date, DayZeroIsThirtiethOfDecember1899) {
  const Date zero;
  EXPECT_TRUE(zero.isZero());
  EXPECT_EQ(zero.toIso(), "1899-12-30");
  EXPECT_EQ(zero.toPolish(), "30.12.1899");
  EXPECT_EQ(Date::fromYmd(1899, 12, 30)->serial(), 0);
  EXPECT_EQ(zero.isoWeekday(), 6);  // a Saturday
}

// 1900-03-01 is 61 because 1 January is serial 2, then come 31 days of January and 28 of February,
// as 1900 has no leap day. Days before the zero day take negative serials.
TEST(Date, KnownSerials) {
  struct Case {
    int y, m, d;
    int serial;
  } cases[] = {
      {1900, 1, 1, 2},        {1900, 3, 1, 61},     {1970, 1, 1, 25569}, {2000, 2, 29, 36585},
      {2023, 1, 5, 44931},    {2024, 12, 31, 45657}, {1899, 12, 29, -1},  {1800, 1, 1, -36522},
  };
  for (const auto& c : cases) {
    const auto d = Date::fromYmd(c.y, c.m, c.d);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->serial(), c.serial) << c.y << "-" << c.m << "-" << c.d;
    const Date back = Date::fromSerial(c.serial);
    EXPECT_EQ(back.year(), c.y);
    EXPECT_EQ(back.month(), c.m);
    EXPECT_EQ(back.day(), c.d);
  }
}

TEST(Date, InvalidDatesAreRefused) {
  // 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000, divisible by
  // 400, does.
  EXPECT_FALSE(Date::fromYmd(2023, 2, 29));
  EXPECT_FALSE(Date::fromYmd(1900, 2, 29));
  EXPECT_TRUE(Date::fromYmd(2000, 2, 29));
  EXPECT_FALSE(Date::fromYmd(2023, 13, 1));
  EXPECT_FALSE(Date::fromYmd(2023, 4, 31));
  EXPECT_FALSE(Date::fromYmd(2023, 1, 0));
  EXPECT_FALSE(Date::fromYmd(0, 1, 1));
}

TEST(Date, TextsBothWays) {
  const Date d = *Date::fromYmd(2023, 1, 5);
  EXPECT_EQ(d.toIso(), "2023-01-05");
  EXPECT_EQ(d.toPolish(), "05.01.2023");
  EXPECT_EQ(Date::parseIso("2023-01-05"), d);
  EXPECT_EQ(Date::parsePolish("05.01.2023"), d);
  for (const char* bad : {"2023-1-5", "2023-02-30", "05.01.23", "", "2023/01/05", " 2023-01-05", "2023-01-0x"})
    EXPECT_FALSE(Date::parseIso(bad)) << bad;
  for (const char* bad : {"5.1.2023", "31.04.2023", "05-01-2023", "05.01.2023 "})
    EXPECT_FALSE(Date::parsePolish(bad)) << bad;
}

TEST(Date, TodayIsAPlausibleDate) {
  const Date t = Date::today();
  EXPECT_GE(t.year(), 2024);
  EXPECT_EQ(Date::parseIso(t.toIso()), t);
}
