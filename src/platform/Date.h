#pragma once
// A calendar date counted in days with day 0 = 30 December 1899 (the day numbering that
// stored data and the declaration rules use: the zero date means "no date").
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalvar {

class Date {
public:
  constexpr Date() = default;
  static constexpr Date fromSerial(std::int32_t days) { return Date(days); }
  // A valid calendar date of years 1 to 9999, or nothing.
  static std::optional<Date> fromYmd(int year, int month, int day);
  // "yyyy-mm-dd" and "dd.mm.yyyy" (exactly these forms, leading zeros required).
  static std::optional<Date> parseIso(std::string_view text);
  static std::optional<Date> parsePolish(std::string_view text);
  // The machine's local date.
  static Date today();

  constexpr std::int32_t serial() const { return days_; }
  constexpr bool isZero() const { return days_ == 0; }
  int year() const;
  int month() const;
  int day() const;
  // 1 Monday ... 7 Sunday.
  int isoWeekday() const;

  std::string toIso() const;     // "yyyy-mm-dd"
  std::string toPolish() const;  // "dd.mm.yyyy"

  constexpr Date addDays(std::int32_t n) const { return Date(days_ + n); }
  constexpr auto operator<=>(const Date&) const = default;

  static bool isLeapYear(int year);
  static int daysInMonth(int year, int month);

private:
  constexpr explicit Date(std::int32_t days) : days_(days) {}
  struct Ymd {
    int year, month, day;
  };
  Ymd ymd() const;
  std::int32_t days_ = 0;
};

}  // namespace kalvar
