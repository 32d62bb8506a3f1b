#include "platform/NumberPattern.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/NumberFormat.h"
#include "platform/Text.h"

namespace kalvar {
namespace {

using u128 = unsigned __int128;

constexpr std::string_view kNbsp = "\u00A0";

u128 pow10(int n) {
  u128 p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// Whole parts of amounts and fractions of at most 18 places fit in 64 bits.
std::string digitsOf(u128 v) { return std::to_string(static_cast<unsigned long long>(v)); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// One section of a display pattern, taken apart.
struct Section {
  std::string prefix;     // literal text before the number
  std::string suffix;     // literal text after it
  std::string intPlaces;  // "0"/"#" places before the decimal point
  std::string fracPlaces; // and after it
  bool grouping = false;
  bool hasPlaces = false;
};

std::vector<std::string> splitSections(std::string_view pattern) {
  std::vector<std::string> out(1);
  char quote = 0;
  for (char c : pattern) {
    if (quote) {
      if (c == quote) quote = 0;
      out.back() += c;
    } else if (c == '"' || c == '\'') {
      quote = c;
      out.back() += c;
    } else if (c == ';') {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

Section parseSection(std::string_view s) {
  Section sec;
  // Where the number's places end: literals after the last digit place form the suffix.
  std::size_t lastPlace = std::string_view::npos;
  {
    char quote = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const char c = s[i];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '0' || c == '#') {
        lastPlace = i;
      }
    }
  }
  sec.hasPlaces = lastPlace != std::string_view::npos;
  bool started = false, fraction = false;
  std::string middle;
  char quote = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    const bool after = sec.hasPlaces && i > lastPlace;
    std::string& literal = after ? sec.suffix : (started ? middle : sec.prefix);
    if (quote) {
      if (c == quote)
        quote = 0;
      else
        literal += c;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      continue;
    }
    if (after) {
      if (c != '.' && c != ',') sec.suffix += c;
      continue;
    }
    if (c == '0' || c == '#') {
      started = true;
      if (!fraction)
        sec.intPlaces += c;
      else if (sec.fracPlaces.size() < 18)
        sec.fracPlaces += c;
    } else if (c == '.' && sec.hasPlaces) {
      started = true;
      fraction = true;
    } else if (c == ',' && sec.hasPlaces) {
      started = true;
      if (!fraction) sec.grouping = true;
    } else {
      literal += c;
    }
  }
  // A literal between the digit places is written after the number.
  sec.suffix = middle + sec.suffix;
  return sec;
}

// The magnitude `m` (ten-thousandths) rounded half away from zero to the section's decimals,
// in units of its last decimal.
u128 roundTo(u128 m, int decimals) {
  if (decimals >= 4) return m * pow10(decimals - 4);
  const u128 div = pow10(4 - decimals);
  u128 q = m / div;
  if ((m % div) * 2 >= div) ++q;
  return q;
}

std::string writeSection(const Section& sec, u128 q) {
  if (!sec.hasPlaces) return sec.prefix + sec.suffix;
  const int decimals = static_cast<int>(sec.fracPlaces.size());
  const u128 scale = pow10(decimals);
  const u128 whole = q / scale;
  std::string intDigits = whole == 0 ? std::string() : digitsOf(whole);
  const auto firstZero = sec.intPlaces.find('0');
  if (firstZero != std::string::npos) {
    const std::size_t least = sec.intPlaces.size() - firstZero;
    if (intDigits.size() < least) intDigits.insert(0, least - intDigits.size(), '0');
  }
  std::string out = sec.prefix;
  for (std::size_t k = 0; k < intDigits.size(); ++k) {
    if (sec.grouping && k > 0 && (intDigits.size() - k) % 3 == 0) out += kNbsp;
    out += intDigits[k];
  }
  if (decimals > 0) {
    std::string frac = digitsOf(q % scale);
    if (static_cast<int>(frac.size()) < decimals) frac.insert(0, decimals - frac.size(), '0');
    const auto lastZero = sec.fracPlaces.rfind('0');
    const std::size_t forced = lastZero == std::string::npos ? 0 : lastZero + 1;
    while (frac.size() > forced && frac.back() == '0') frac.pop_back();
    if (!frac.empty()) out += kPolishDecimalSeparator + frac;
  }
  return out + sec.suffix;
}

u128 magnitudeOf(std::int64_t units) {
  return units < 0 ? static_cast<u128>(-static_cast<__int128>(units)) : static_cast<u128>(units);
}

}  // namespace

std::string formatPattern(std::int64_t units, std::string_view pattern) {
  const std::vector<std::string> sections = splitSections(pattern);
  const u128 m = magnitudeOf(units);
  const bool hasZero = sections.size() >= 3 && !sections[2].empty();
  if (units < 0 && sections.size() >= 2 && !sections[1].empty()) {
    const Section neg = parseSection(sections[1]);
    const u128 q = roundTo(m, static_cast<int>(neg.fracPlaces.size()));
    if (q == 0 && hasZero) return writeSection(parseSection(sections[2]), 0);
    return writeSection(neg, q);
  }
  const Section pos = parseSection(sections[0]);
  const u128 q = roundTo(m, static_cast<int>(pos.fracPlaces.size()));
  if (q == 0) return hasZero ? writeSection(parseSection(sections[2]), 0) : writeSection(pos, 0);
  return (units < 0 ? "-" : "") + writeSection(pos, q);
}

std::string formatMoney(std::int64_t units) { return formatPattern(units, "#,##0.00 zł"); }

namespace {

enum class AmountText { Number, NotANumber, TooLarge };

// A number text to an amount in `out`; tells a text that is no number from a number beyond
// what an amount holds.
AmountText readAmountText(std::string_view text, char decimal, std::int64_t& out) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  constexpr u128 kCap = static_cast<u128>(1) << 120;
  u128 mantissa = 0;
  long shift = 0;  // decimal exponent of the mantissa
  bool anyDigit = false, fraction = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (isDigit(c)) {
      anyDigit = true;
      if (mantissa < kCap / 10) {
        mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
        if (fraction) --shift;
      } else if (!fraction) {
        ++shift;  // a digit too many to keep: the number is far beyond any amount anyway
      }
    } else if (c == decimal && !fraction) {
      fraction = true;
    } else {
      break;
    }
  }
  if (!anyDigit) return AmountText::NotANumber;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
    if (i >= text.size() || !isDigit(text[i])) return AmountText::NotANumber;
    long exponent = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
    shift += expNegative ? -exponent : exponent;
  }
  if (i != text.size()) return AmountText::NotANumber;

  const long k = shift + 4;  // to ten-thousandths
  const u128 limit = static_cast<u128>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
  u128 units;
  if (mantissa == 0) {
    units = 0;
  } else if (k >= 0) {
    if (k > 38) return AmountText::TooLarge;
    units = mantissa;
    for (long n = 0; n < k; ++n) {
      if (units > limit / 10) return AmountText::TooLarge;
      units *= 10;
    }
  } else if (-k > 38) {
    units = 0;
  } else {
    const u128 div = pow10(static_cast<int>(-k));
    units = mantissa / div;
    const u128 r = mantissa % div;
    if (r * 2 > div || (r * 2 == div && (units & 1))) ++units;
  }
  if (units > limit) return AmountText::TooLarge;
  out = negative ? static_cast<std::int64_t>(-static_cast<__int128>(units)) : static_cast<std::int64_t>(units);
  return AmountText::Number;
}

}  // namespace

std::optional<std::int64_t> textToAmount(std::string_view text, char decimal) {
  std::int64_t v = 0;
  if (readAmountText(text, decimal, v) != AmountText::Number) return std::nullopt;
  return v;
}

namespace {

// The blanks of more than one byte that amounts are written with: U+00A0 and U+202F.
constexpr std::string_view kWideBlanks[] = {kNbsp, "\u202F"};

// The length of the blank at `i` (a blank or control character, or a wide blank), 0 for none.
std::size_t blankAt(std::string_view s, std::size_t i) {
  if (static_cast<unsigned char>(s[i]) <= 0x20) return 1;
  for (std::string_view b : kWideBlanks)
    if (s.substr(i, b.size()) == b) return b.size();
  return 0;
}

// The length of the blank that ends `s`, 0 for none.
std::size_t blankAtEnd(std::string_view s) {
  if (s.empty()) return 0;
  if (static_cast<unsigned char>(s.back()) <= 0x20) return 1;
  for (std::string_view b : kWideBlanks)
    if (s.ends_with(b)) return b.size();
  return 0;
}

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty()) {
    const std::size_t n = blankAt(s, 0);
    if (n == 0) break;
    s.remove_prefix(n);
  }
  while (const std::size_t n = blankAtEnd(s)) s.remove_suffix(n);
  return s;
}

// The ways a minus is written: the hyphen-minus, the typographic minus U+2212 and the en dash
// U+2013 (word processors and web pages write both for a minus).
constexpr std::string_view kMinuses[] = {"-", "\u2212", "\u2013"};

std::size_t minusAtStart(std::string_view s) {
  for (std::string_view m : kMinuses)
    if (s.starts_with(m)) return m.size();
  return 0;
}

std::size_t minusAtEnd(std::string_view s) {
  for (std::string_view m : kMinuses)
    if (s.ends_with(m)) return m.size();
  return 0;
}

bool sameWord(std::string_view a, std::string_view b) { return !b.empty() && upperPl(a) == upperPl(b); }

// What users write around an amount, dropped at either end with the blanks beside it: the
// currency ("zł", "zl", "PLN"), a percent sign in an edit whose pattern shows one, and the
// literal texts the positive section of the pattern writes before and after the number.
std::string_view dropSurroundings(std::string_view s, const std::vector<std::string>& words) {
  for (bool dropped = true; dropped;) {
    dropped = false;
    s = trimBlanks(s);
    for (const std::string& w : words) {
      if (s.size() >= w.size() && sameWord(s.substr(0, w.size()), w)) {
        s.remove_prefix(w.size());
        dropped = true;
      } else if (s.size() >= w.size() && sameWord(s.substr(s.size() - w.size()), w)) {
        s.remove_suffix(w.size());
        dropped = true;
      }
    }
  }
  return s;
}

std::vector<std::string> surroundingWords(std::string_view displayFormat) {
  std::vector<std::string> words = {"zł", "zl", "PLN"};
  if (displayFormat.find('%') != std::string_view::npos) words.emplace_back("%");
  const Section pos = parseSection(splitSections(displayFormat)[0]);
  for (const std::string& literal : {pos.prefix, pos.suffix})
    if (const std::string_view w = trimBlanks(literal); !w.empty()) words.emplace_back(w);
  return words;
}

// What a minus written right after a decimal separator at the end of an amount is: the mark of
// a whole amount ("100,-", "1 000,- zł", "100.-"), no sign. `s` loses the mark. A minus apart
// from the separator ("100, -") could be either: no amount.
enum class WholeMark { None, Dropped, Ambiguous };

WholeMark dropWholeMark(std::string_view& s) {
  const std::size_t m = minusAtEnd(s);
  if (m == 0) return WholeMark::None;
  std::string_view before = s.substr(0, s.size() - m);
  bool apart = false;
  while (const std::size_t b = blankAtEnd(before)) {
    before.remove_suffix(b);
    apart = true;
  }
  if (before.empty() || (before.back() != ',' && before.back() != '.')) return WholeMark::None;
  if (apart) return WholeMark::Ambiguous;
  s = before;
  return WholeMark::Dropped;
}

// The amount of a whole amount text: at most one sign, written before the number or after it
// ("-100", "- 100", "−100", "100-") or as parentheses around it ("(100)"); the number is
// digits with blanks between them, one decimal separator and an optional exponent, or a whole
// amount marked with a minus after the separator ("100,-").
AmountText readWholeAmount(std::string_view text, std::string_view displayFormat, char decimal, std::int64_t& out) {
  const std::vector<std::string> words = surroundingWords(displayFormat);
  std::string_view s = dropSurroundings(text, words);
  if (dropWholeMark(s) == WholeMark::Ambiguous) return AmountText::NotANumber;
  bool negative = false;
  if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
    negative = true;
    s = dropSurroundings(s.substr(1, s.size() - 2), words);
    if (dropWholeMark(s) == WholeMark::Ambiguous) return AmountText::NotANumber;
  } else if (const std::size_t m = minusAtStart(s)) {
    negative = true;
    s.remove_prefix(m);
  } else if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
  } else if (const std::size_t e = minusAtEnd(s)) {
    negative = true;
    s.remove_suffix(e);
  }
  s = dropSurroundings(s, words);
  // The number itself starts with a digit or the separator: a second sign makes no amount.
  if (s.empty() || !(isDigit(s.front()) || s.front() == decimal)) return AmountText::NotANumber;
  std::string number;
  for (std::size_t i = 0; i < s.size();) {
    if (const std::size_t b = blankAt(s, i)) {
      i += b;
    } else {
      number += s[i++];
    }
  }
  std::int64_t magnitude = 0;
  const AmountText read = readAmountText(number, decimal, magnitude);
  if (read == AmountText::Number) out = negative ? -magnitude : magnitude;
  return read;
}

// The decimal separator of a typed amount: the comma; in a text without one, a single point,
// unless exactly three digits follow it: "1.234" and "12.500" are written with a point between
// thousands as often as with a decimal point, and are read as neither ("1234.56" and "0.5" are
// decimal points). Blanks between the digits after the point do not change that.
char decimalOf(std::string_view text) {
  if (text.find(',') != std::string_view::npos) return ',';
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos || text.find('.', point + 1) != std::string_view::npos) return ',';
  // Blanks among the digits are dropped when the amount is read, so they are skipped here too:
  // "1. 234" and "1.23 4" are "1.234".
  std::size_t digits = 0;
  for (std::size_t i = point + 1; i < text.size();) {
    if (isDigit(text[i])) {
      ++digits;
      ++i;
      continue;
    }
    std::size_t j = i;
    while (const std::size_t b = blankAt(text, j)) j += b;
    if (j == i || j >= text.size() || !isDigit(text[j])) break;
    i = j;
  }
  return digits == 3 ? ',' : '.';
}

// What a text that is no amount keeps: its digits and decimal separator alone, with the sign
// it was typed with, however written (a typographic minus, a minus after the number,
// parentheses around it); a minus marking a whole amount ("1a00,-") is none. A text with more
// than one sign keeps nothing.
AmountText readWhatIsKept(std::string_view text, char decimal, std::int64_t& out) {
  std::string kept;
  bool digits = false;
  bool opened = false;  // a parenthesis before the first digit
  bool closed = false;  // and one after the last
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (const std::size_t m = minusAtStart(text.substr(i))) {
      kept += '-';
      i += m;
      continue;
    }
    if (isDigit(c)) {
      digits = true;
      closed = false;
    }
    if (isDigit(c) || c == '+' || c == decimal) {
      kept += c;
    } else if (c == '(' && !digits) {
      opened = true;
    } else if (c == ')' && digits) {
      closed = opened;
    }
    ++i;
  }
  if (kept.size() >= 2 && kept.back() == '-' && kept[kept.size() - 2] == decimal) kept.pop_back();
  const auto signs = std::count(kept.begin(), kept.end(), '-') + std::count(kept.begin(), kept.end(), '+');
  if (signs == 1 && kept.back() == '-') kept = '-' + kept.substr(0, kept.size() - 1);
  if (signs == 0 && closed) kept = '-' + kept;
  return readAmountText(kept, decimal, out);
}

}  // namespace

bool isBlankText(std::string_view text) { return trimBlanks(text).empty(); }

ParsedAmount parseAmountText(std::string_view text, std::string_view displayFormat) {
  if (isBlankText(text)) return {0, AmountRead::Empty};
  const char decimal = decimalOf(text);
  std::int64_t v = 0;
  const AmountText read = readWholeAmount(text, displayFormat, decimal, v);
  if (read == AmountText::Number) return {v, AmountRead::Number};

  // The text the pattern's zero section shows reads as 0; an empty zero section shows nothing,
  // and a text without digits is read as it then.
  const std::vector<std::string> sections = splitSections(displayFormat);
  if (sections.size() >= 3) {
    bool digits = false;
    for (char c : text) digits = digits || isDigit(c);
    const std::string zero = formatPattern(0, displayFormat);
    if (sections[2].empty() ? !digits : sameWord(trimBlanks(text), trimBlanks(zero)))
      return {0, AmountRead::ZeroSection};
  }

  // Not an amount: what its digits, sign and separator alone read is kept only as the value of
  // a text that every taker refuses.
  v = 0;
  const AmountText keptRead = readWhatIsKept(text, decimal, v);
  if (keptRead != AmountText::Number) v = 0;
  return {v, AmountRead::Fallback, read == AmountText::TooLarge || keptRead == AmountText::TooLarge};
}

}  // namespace kalvar
