/*
 * Calendar dates are held as a day count from 30 December 1899. Conversion to and from year, month
 * and day goes through Hinnant's civil-day algorithm, shifted by kEpochOffset. Parsing,
 * formatting, the weekday and today all pass through fromYmd or ymd. fromYmd is the only
 * validating entry: it rejects years outside 1 to 9999 and impossible days. The parsers therefore
 * check only layout and digits and leave the ranges to it.
 */
#include "platform/Date.h"

#include <cstdio>
#include <ctime>

namespace kalvar {
namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Counts the year from March, so January and February belong to the previous year and the leap
  // day falls at its end.
  y -= m <= 2;
  // Floors toward negative infinity so that years before 0 land in the right 400-year era.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Gives the day of the March-based year, with March as month 0; e.g. 1 March gives 0 and 1
  // January gives (153*10+2)/5 = 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era has 146097 days; 719468 moves the origin from 1 March of year 0 to 1970-01-01.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Days from 1970-01-01 of 30 December 1899.
constexpr std::int64_t kEpochOffset = -25569;

// Accepts only ASCII digits, with no sign or spaces; callers pass at most four, so v stays far
// below int overflow.
bool parseDigits(std::string_view s, int& out) {
  if (s.empty()) return false;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

}  // namespace

bool Date::isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int Date::daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Returns 0 for a month outside 1 to 12.
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<Date> Date::fromYmd(int year, int month, int day) {
  // The day limit comes from daysInMonth, so 29 February passes only in leap years: 2024, but not
  // 2023 or 1900.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
    return std::nullopt;
  // Rebases to the 1899 origin: 1970-01-01 becomes 25569 and 1899-12-30 becomes 0.
  return Date(static_cast<std::int32_t>(daysFromCivil(year, month, day) - kEpochOffset));
}

Date::Ymd Date::ymd() const {
  // Converts back to days from 1 March of year 0, the origin of the inverse algorithm.
  std::int64_t z = days_ + kEpochOffset + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Gives the year of the era after removing the leap days counted within it: one every 4 years,
  // none every 100, one again every 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Gives the month counted from March as 0, the inverse of the 153/5 step in daysFromCivil.
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  // Adds one to the year for January and February, undoing the March-based count.
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

int Date::year() const { return ymd().year; }
int Date::month() const { return ymd().month; }
int Date::day() const { return ymd().day; }

int Date::isoWeekday() const {
  // 30 December 1899 was a Saturday.
  const int r = ((days_ % 7) + 7) % 7;  // 0 = Saturday
  // Maps r = 0 (Saturday) to 6 and r = 2 (Monday) to 1, in ISO order; the double modulo in r keeps
  // days before 1899 non-negative.
  return (r + 5) % 7 + 1;
}

std::string Date::toIso() const {
  const Ymd v = ymd();
  char buf[32];
  // Pads the year to four digits; since fromYmd keeps years within 1 to 9999, the result is ten
  // characters.
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", v.year, v.month, v.day);
  return buf;
}

std::string Date::toPolish() const {
  const Ymd v = ymd();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", v.day, v.month, v.year);
  return buf;
}

std::optional<Date> Date::parseIso(std::string_view t) {
  int y = 0, m = 0, d = 0;
  // Reads only the exact layout YYYY-MM-DD; a date such as 2023-02-30 passes here and is then
  // rejected by fromYmd.
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  if (!parseDigits(t.substr(0, 4), y) || !parseDigits(t.substr(5, 2), m) || !parseDigits(t.substr(8, 2), d))
    return std::nullopt;
  return fromYmd(y, m, d);
}

std::optional<Date> Date::parsePolish(std::string_view t) {
  int y = 0, m = 0, d = 0;
  // Expects DD.MM.YYYY, with the day first and the year in the last four characters.
  if (t.size() != 10 || t[2] != '.' || t[5] != '.') return std::nullopt;
  if (!parseDigits(t.substr(0, 2), d) || !parseDigits(t.substr(3, 2), m) || !parseDigits(t.substr(6, 4), y))
    return std::nullopt;
  return fromYmd(y, m, d);
}

Date Date::today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Takes the local calendar date from POSIX localtime_r, converting tm's years since 1900 and its
  // 0-based month.
  return *fromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace kalvar
