/*
 * Formats report-variable numbers and parses box numbers from variable names.
 */
#include "model/Zmienne.h"

#include <charconv>
#include <stdexcept>

std::string IntToStrPusty(int n) { return n == 0 ? std::string() : std::to_string(n); }

int NrPolaZmiennej(const std::string& nazwa) {
  const std::string t = nazwa.size() > 1 ? nazwa.substr(1, 4) : std::string();
  const char* b = t.data();
  const char* e = b + t.size();
  // std::from_chars rejects a leading plus, so it is skipped first: "n12" gives 12 and "n+7" gives
  // 7, while "n" or "n1a" throws.
  if (b != e && *b == '+') ++b;
  int v = 0;
  const auto [p, ec] = std::from_chars(b, e, v);
  if (b == e || ec != std::errc() || p != e)
    throw std::invalid_argument("\"" + t + "\" nie jest poprawną liczbą całkowitą");
  return v;
}
