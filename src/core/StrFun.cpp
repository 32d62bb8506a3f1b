/*
 * Small string, number and date conversions used across the program. ParseInt is the strict
 * integer parser behind the box-number readers and WersjaToInt. It rejects anything std::stoi
 * would only partly consume. KluczZmiennej builds the lookup keys of report variables. Linie and
 * TekstLinii convert between stored long texts and their line lists.
 */
#include "core/StrFun.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/Text.h"

std::string TrimUpper(std::string_view s) { return kalvar::upperPl(kalvar::trim(s)); }

std::string TylkoCyfry(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c >= '0' && c <= '9') out += c;
  return out;
}

namespace {

std::string Without(std::string_view s, char drop) {
  std::string out;
  for (char c : s)
    if (c != drop) out += c;
  return out;
}

// A whole decimal integer with an optional sign and nothing else; throws otherwise.
int ParseInt(std::string_view s) {
  const std::string text(s);
  std::size_t used = 0;
  int v = 0;
  bool ok = true;
  try {
    v = std::stoi(text, &used, 10);
  } catch (const std::exception&) {
    ok = false;
  }
  if (!ok || used != text.size() || text.empty() || text[0] == ' ' || text[0] == '\t')
    throw std::invalid_argument("\"" + text + "\" nie jest poprawną liczbą całkowitą");
  return v;
}

}  // namespace

std::string BezSpacji(std::string_view s) { return Without(s, ' '); }
std::string BezKresek(std::string_view s) { return Without(s, '-'); }

std::string NazwaF(int n) { return "F" + std::to_string(n); }
std::string NazwaBtn(int n) { return "btn" + std::to_string(n); }
std::string NazwaB(int n) { return "b" + std::to_string(n); }
std::string NazwaLbl(int n) { return "lbl" + std::to_string(n); }

// The std::min keeps substr from throwing on an empty name. At most 10 digits are read, so "F123"
// gives 123, while "F" gives an empty text and throws.
int NrZNazwyF(std::string_view name) { return ParseInt(name.substr(std::min<std::size_t>(1, name.size()), 10)); }
int NrZNazwyBtn(std::string_view name) {
  return ParseInt(name.substr(std::min<std::size_t>(3, name.size()), 10));
}

std::string BoolToTN(bool flag) { return flag ? "T" : "N"; }
bool TNToBool(std::string_view text) { return kalvar::upperPl(text) == "T"; }

std::string SklejSpacja(std::string_view a, std::string_view b) {
  // The outer trim drops the joining blank when one side is empty, so ("", "b") gives "b".
  return kalvar::trim(kalvar::trim(a) + " " + kalvar::trim(b));
}
std::string SklejSpacjaPrzelew(std::string_view a, std::string_view b) { return SklejSpacja(a, b); }

std::vector<std::string> Linie(std::string_view tekst) {
  std::vector<std::string> linie;
  while (!tekst.empty()) {
    const std::size_t lf = tekst.find('\n');
    std::string_view linia = tekst.substr(0, lf);
    // Only one CR before each LF is removed. Empty lines between breaks are kept, so "a\n\nb"
    // gives three lines.
    if (!linia.empty() && linia.back() == '\r') linia.remove_suffix(1);
    linie.emplace_back(linia);
    if (lf == std::string_view::npos) break;
    tekst.remove_prefix(lf + 1);
  }
  return linie;
}

std::string TekstLinii(const std::vector<std::string>& linie) {
  std::string t;
  for (std::size_t i = 0; i < linie.size(); ++i) {
    // An empty list gives the empty text.
    if (i > 0) t += "\r\n";
    t += linie[i];
  }
  return t;
}

std::string WCudzyslowie(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string DataSQL(kalvar::Date d) {
  static constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                            "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  char buf[32];
  // The month must be 1 to 12, since it indexes the name table directly.
  std::snprintf(buf, sizeof buf, "'%02d-%s-%04d'", d.day(), kMonths[d.month() - 1], d.year());
  return buf;
}

std::string DataStr(kalvar::Date d) {
  if (d.isZero()) return "";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.day(), d.month(), d.year());
  return buf;
}

int WersjaToInt(std::string_view text) {
  if (kalvar::charCount(text) != 11) return 0;
  const std::string digits = TylkoCyfry(text);
  if (digits.empty()) return 0;
  try {
    return ParseInt(digits);
  } catch (const std::invalid_argument&) {
    return 0;
  }
}

std::string CyfraSlownie(std::string_view digit) {
  static constexpr const char* kWords[] = {"ZER", "JED", "DWA", "TRZ", "CZT", "PIĘ", "SZE", "SIE", "OSI", "DZI"};
  if (digit.size() != 1 || digit[0] < '0' || digit[0] > '9') return "";
  return kWords[digit[0] - '0'];
}

std::string KwotaSlownie(Currency k) {
  const std::int64_t zlote = k.raw() / 10000;
  // The raw value is in ten-thousandths, so the grosze are truncated and not zero-padded: 0.05
  // gives "5/100".
  const std::int64_t grosze = (k.raw() % 10000) / 100;
  std::string out;
  for (char c : std::to_string(zlote)) out += CyfraSlownie(std::string_view(&c, 1)) + "*";
  return out + std::to_string(grosze) + "/100";
}

std::string KluczZmiennej(std::string_view nazwa) {
  // Only ASCII letters are lowered, so Polish letters are kept as written. A name of zero or one
  // character gives an empty key.
  std::string k(nazwa.size() > 1 ? nazwa.substr(1, 20) : std::string_view());
  for (char& c : k)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return k;
}
