/*
 * Converts fixed-point amounts, integers counting units of 10^-unitDecimals, to and from text.
 * formatFixed and roundHalfEven work on the magnitude as an unsigned 128-bit value and call
 * rescale, which rounds half to even, with the sign added back at the end. parseFixed gathers the
 * digits into a 128-bit value with its own count of decimals. It then brings that count to
 * unitDecimals by the same rescale, or by rounding up from the half when nonzero digits were
 * dropped.
 */
#include "platform/NumberFormat.h"

#include <cstdint>
#include <cstdlib>

namespace kalvar {
namespace {

// Unsigned value of |units| scaled from `from` decimals to `to` decimals, half to even.
unsigned __int128 rescale(unsigned __int128 v, int from, int to) {
  // Adding decimals is exact: one factor of ten for each missing place.
  while (from < to) {
    v *= 10;
    ++from;
  }
  if (from == to) return v;
  unsigned __int128 div = 1;
  for (int k = from; k > to; --k) div *= 10;
  unsigned __int128 q = v / div;
  const unsigned __int128 r = v % div;
  const unsigned __int128 twice = r * 2;
  // Example: 125 from 2 to 1 decimal gives q=12 and twice=10, equal to div, and q is even, so 1,2;
  // 135 gives q=13, odd, so 14.
  if (twice > div || (twice == div && (q & 1))) ++q;
  return q;
}

std::string digits(unsigned __int128 v) {
  if (v == 0) return "0";
  std::string s;
  while (v) {
    s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    v /= 10;
  }
  return s;
}

unsigned __int128 magnitude(std::int64_t units) {
  // Negating in __int128 keeps the magnitude of INT64_MIN, 2^63, representable.
  return units < 0 ? static_cast<unsigned __int128>(-static_cast<__int128>(units))
                   : static_cast<unsigned __int128>(units);
}

}  // namespace

std::string formatFixed(std::int64_t units, int unitDecimals, int decimals, const NumberStyle& style) {
  if (decimals < 0) decimals = 0;
  const unsigned __int128 scaled = rescale(magnitude(units), unitDecimals, decimals);
  std::string all = digits(scaled);
  // Pads so at least one whole digit is left: scaled 5 with 2 decimals becomes "005", which is
  // whole "0" and frac "05".
  if (static_cast<int>(all.size()) <= decimals) all.insert(0, decimals + 1 - all.size(), '0');
  const std::string whole = all.substr(0, all.size() - decimals);
  const std::string frac = all.substr(all.size() - decimals);

  std::string out;
  // Tests the rounded value, so -1 unit of 0,001 shown with 2 decimals prints "0,00", not "-0,00".
  if (units < 0 && scaled != 0) out += '-';
  for (std::size_t k = 0; k < whole.size(); ++k) {
    // A separator goes before each digit whose count of remaining digits is a multiple of three:
    // "1234567" becomes 1 234 567.
    if (k > 0 && (whole.size() - k) % 3 == 0) out += style.thousandsSeparator;
    out += whole[k];
  }
  if (decimals > 0) out += style.decimalSeparator + frac;
  return out;
}

std::int64_t roundHalfEven(std::int64_t units, int unitDecimals) {
  const auto m = static_cast<std::int64_t>(rescale(magnitude(units), unitDecimals, 0));
  return units < 0 ? -m : m;
}

std::optional<std::int64_t> parseFixed(std::string_view text, int unitDecimals) {
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size()) {
      if (text[i] == ' ' || text[i] == '\t')
        ++i;
      else if (text.substr(i, 2) == kPolishThousandsSeparator)
        i += 2;
      else
        break;
    }
  };
  skipBlanks();
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
    skipBlanks();
  }
  unsigned __int128 value = 0;
  int decimals = 0;
  bool anyDigit = false, inFraction = false;
  // Fraction digits past what the value can hold are dropped, not counted: only whether one
  // of them was not zero matters (an exact half then rounds up).
  bool droppedNonZero = false;
  constexpr unsigned __int128 kLimit = static_cast<unsigned __int128>(1) << 100;
  constexpr int kMaxDecimals = 30;  // 10^30 and a value below 2^100 stay within 128 bits
  while (i < text.size()) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if (value < kLimit && (!inFraction || decimals < kMaxDecimals)) {
        value = value * 10 + static_cast<unsigned>(c - '0');
        if (inFraction) ++decimals;
      } else if (!inFraction) {
        return std::nullopt;
      } else if (c != '0') {
        droppedNonZero = true;
      }
      anyDigit = true;
      ++i;
    } else if ((c == ',' || c == '.') && !inFraction) {
      inFraction = true;
      ++i;
    } else if (!inFraction && anyDigit && (c == ' ' || text.substr(i, 2) == kPolishThousandsSeparator)) {
      const std::size_t gap = c == ' ' ? 1 : 2;
      // A gap counts as a group separator only between two digits; otherwise reading stops and the
      // trailing blanks are skipped below.
      if (i + gap >= text.size() || text[i + gap] < '0' || text[i + gap] > '9') break;
      i += gap;
    } else {
      break;
    }
  }
  skipBlanks();
  if (!anyDigit || i != text.size()) return std::nullopt;
  unsigned __int128 units = 0;
  // Without dropped nonzero digits the value is exact and rounds half to even; with them it lies
  // above any remainder, so a remainder at exactly half rounds up.
  if (decimals <= unitDecimals || !droppedNonZero) {
    units = rescale(value, decimals, unitDecimals);
  } else {
    unsigned __int128 div = 1;
    for (int k = decimals; k > unitDecimals; --k) div *= 10;
    units = value / div;
    if ((value % div) * 2 >= div) ++units;  // at or above the half, with more after it
  }
  const unsigned __int128 max = static_cast<unsigned __int128>(INT64_MAX);
  // The negative side allows one more unit, for INT64_MIN.
  if (units > max + (negative ? 1 : 0)) return std::nullopt;
  if (negative) return static_cast<std::int64_t>(-static_cast<__int128>(units));
  return static_cast<std::int64_t>(units);
}

}  // namespace kalvar
