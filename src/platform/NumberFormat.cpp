#include "platform/NumberFormat.h"

#include <cstdlib>

namespace kalvar {
namespace {

// Unsigned value of |units| scaled from `from` decimals to `to` decimals, half to even.
unsigned __int128 rescale(unsigned __int128 v, int from, int to) {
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
  return units < 0 ? static_cast<unsigned __int128>(-static_cast<__int128>(units))
                   : static_cast<unsigned __int128>(units);
}

}  // namespace

std::string formatFixed(std::int64_t units, int unitDecimals, int decimals, const NumberStyle& style) {
  if (decimals < 0) decimals = 0;
  const unsigned __int128 scaled = rescale(magnitude(units), unitDecimals, decimals);
  std::string all = digits(scaled);
  if (static_cast<int>(all.size()) <= decimals) all.insert(0, decimals + 1 - all.size(), '0');
  const std::string whole = all.substr(0, all.size() - decimals);
  const std::string frac = all.substr(all.size() - decimals);

  std::string out;
  if (units < 0 && scaled != 0) out += '-';
  for (std::size_t k = 0; k < whole.size(); ++k) {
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

}  // namespace kalvar
