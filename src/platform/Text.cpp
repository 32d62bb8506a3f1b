/*
 * Measures, cuts and converts UTF-8 text. A strict decoder and an encoder underlie every function,
 * and a 128-entry table for code page 1250, with its pairs of lower- and upper-case letters,
 * serves both conversion directions and upper-casing. The decoder checks lead and continuation
 * bytes, overlong forms, surrogates and the top of Unicode. A bad sequence consumes one byte, so
 * each invalid byte becomes one character, one replacement or one counted position. Conversions
 * toward WIN1250 ask toCp1250Byte whether a code point fits, and keepWin1250 copies the characters
 * that fit while a callback writes the others.
 */
#include "platform/Text.h"

#include <array>
#include <cstdio>
#include <cstdint>

namespace kalvar {
namespace {

// Lies outside Unicode, so no decoded character can be mistaken for it.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// Code points of bytes 0x80 to 0xFF of code page 1250; U+FFFD marks the undefined bytes.
constexpr std::array<char16_t, 128> kCp1250 = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, 0xFFFD, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// Lower-case letters of code page 1250 and their upper-case partners.
constexpr std::u16string_view kLower = u"šśťžźłąşľżŕáâăäĺćçčéęëěíîďđńňóôőöřůúűüýţ";
constexpr std::u16string_view kUpper = u"ŠŚŤŽŹŁĄŞĽŻŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖŘŮÚŰÜÝŢ";
// The pairs go by position (the letter at k in kLower has its partner at k in kUpper), so both
// strings must keep the same length and order.
static_assert(kLower.size() == kUpper.size());

// Takes every byte up to 0x20, NUL included. Lead and continuation bytes are all 0x80 or above, so
// trimming never cuts into a character; U+00A0 is not trimmed.
bool isBlankOrControl(unsigned char c) { return c <= ' '; }

// Decodes one code point at s[i], advancing i. An invalid sequence yields kInvalid and
// consumes one byte.
char32_t decode(std::string_view s, std::size_t& i) {
  // Callers only call it with i < s.size().
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  // The lead byte gives the length, the payload bits it carries and the smallest code point that
  // length may encode.
  int len = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2; cp = b0 & 0x1F; min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3; cp = b0 & 0x0F; min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4; cp = b0 & 0x07; min = 0x10000;
  } else {
    ++i;
    return kInvalid;
  }
  // A sequence cut short by the end of the text is invalid: "\xE2\x82" at the end gives kInvalid
  // for its first byte and then again for the lone continuation byte, two characters in all.
  if (i + len > s.size()) {
    ++i;
    return kInvalid;
  }
  for (int k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return kInvalid;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Rejects overlong forms (C0 80 decodes to 0, below the minimum of 0x80), code points above
  // U+10FFFF and the surrogates U+D800 to U+DFFF.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kInvalid;
  }
  i += len;
  return cp;
}

// Expects a valid code point of at most U+10FFFF; the branches pick the 1- to 4-byte form by its
// size.
void encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The CP1250 byte of a code point, or -1 when code page 1250 has no such character.
int toCp1250Byte(char32_t cp) {
  // ASCII is the same byte in both encodings.
  if (cp < 0x80) return static_cast<int>(cp);
  // U+FFFD stands in the table for the undefined bytes, so without this test it would match one of
  // them; kInvalid never fits.
  if (cp == 0xFFFD || cp == kInvalid) return -1;
  // A linear scan of the 128 upper entries for each non-ASCII character.
  for (std::size_t k = 0; k < kCp1250.size(); ++k)
    if (kCp1250[k] == cp) return static_cast<int>(0x80 + k);
  return -1;
}

// The text with every character code page 1250 can hold kept as it stands and every other
// character (an invalid sequence included) replaced by what `zamiast` appends for it.
template <class Zamiast>
std::string keepWin1250(std::string_view s, Zamiast zamiast) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t start = i;
    // A character that fits is copied as its original bytes: its UTF-8 form is already right.
    const char32_t cp = decode(s, i);
    if (toCp1250Byte(cp) >= 0)
      out.append(s.substr(start, i - start));
    else
      zamiast(cp, out);
  }
  return out;
}

}  // namespace

std::string utf8Of(char32_t cp) {
  std::string out;
  encode(cp, out);
  return out;
}

std::string trimLeft(std::string_view s) {
  std::size_t b = 0;
  while (b < s.size() && isBlankOrControl(static_cast<unsigned char>(s[b]))) ++b;
  return std::string(s.substr(b));
}

std::string trimRight(std::string_view s) {
  std::size_t e = s.size();
  while (e > 0 && isBlankOrControl(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(0, e));
}

// Both ends in one pass over the range; an all-blank text gives "".
std::string trim(std::string_view s) {
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && isBlankOrControl(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && isBlankOrControl(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

std::string upperPl(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t start = i;
    char32_t cp = decode(s, i);
    // An invalid byte is copied as it stands, so an invalid input stays invalid in the result.
    if (cp == kInvalid) {
      out += s[start];
      continue;
    }
    if (cp >= 'a' && cp <= 'z') {
      cp -= 'a' - 'A';
    } else if (cp >= 0x80) {
      // A code point above U+FFFF is narrowed for the search, and the test below rejects whatever
      // that search finds. Example: ł is found in kLower and replaced by Ł from the same position.
      const auto pos = kLower.find(static_cast<char16_t>(cp));
      if (cp <= 0xFFFF && pos != std::u16string_view::npos) cp = kUpper[pos];
    }
    encode(cp, out);
  }
  return out;
}

// Counts decoder steps; each invalid byte is one step.
std::size_t charCount(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++n) decode(s, i);
  return n;
}

// Skips `start` characters and then takes up to `count` more. A start past the end gives "".
// Example: midChars("żółw", 1, 2) gives "ół".
std::string midChars(std::string_view s, std::size_t start, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < start && i < s.size(); ++n) decode(s, i);
  const std::size_t from = i;
  for (std::size_t n = 0; n < count && i < s.size(); ++n) decode(s, i);
  return std::string(s.substr(from, i - from));
}

std::string leftChars(std::string_view s, std::size_t width) { return midChars(s, 0, width); }

// The reserve leaves room for the extra bytes of non-ASCII characters. Each byte of 0x80 or above
// takes its code point from the table, the undefined ones U+FFFD.
std::string cp1250ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80)
      out += c;
    else
      encode(kCp1250[b - 0x80], out);
  }
  return out;
}

// One output byte per decoded character; an input U+FFFD also becomes `replacement`, since
// toCp1250Byte refuses it.
std::string utf8ToCp1250(std::string_view s, char replacement) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const int b = toCp1250Byte(decode(s, i));
    out += b < 0 ? replacement : static_cast<char>(b);
  }
  return out;
}

// An empty text fits.
bool fitsWin1250(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size())
    if (toCp1250Byte(decode(s, i)) < 0) return false;
  return true;
}

// Example: U+1F600 becomes "&#x1F600;"; the 16-byte buffer holds the longest reference,
// "&#x10FFFF;".
std::string toWin1250CharRefs(std::string_view s) {
  return keepWin1250(s, [](char32_t cp, std::string& out) {
    if (cp == kInvalid) cp = 0xFFFD;
    char ref[16];
    std::snprintf(ref, sizeof ref, "&#x%X;", static_cast<unsigned>(cp));
    out += ref;
  });
}

std::string toWin1250Safe(std::string_view s) {
  return keepWin1250(s, [](char32_t, std::string& out) { out += '?'; });
}

bool isValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size())
    if (decode(s, i) == kInvalid) return false;
  return true;
}

// A valid text is returned unchanged. Otherwise every invalid byte becomes the three bytes of
// U+FFFD, for which the reserve leaves some room.
std::string toValidUtf8(std::string_view s) {
  if (isValidUtf8(s)) return std::string(s);
  std::string out;
  out.reserve(s.size() + 8);
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t start = i;
    if (decode(s, i) == kInvalid)
      encode(0xFFFD, out);
    else
      out.append(s.substr(start, i - start));
  }
  return out;
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
  // An empty `from` would be found at the same position forever, so the text is returned
  // unchanged.
  if (from.empty()) return std::string(s);
  std::string out;
  std::size_t pos = 0;
  while (true) {
    // Matches do not overlap and are taken from the left: "aaa" with "aa" replaced by "b" gives
    // "ba".
    const std::size_t hit = s.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(s.substr(pos, hit - pos));
    out.append(to);
    pos = hit + from.size();
  }
  out.append(s.substr(pos));
  return out;
}

}  // namespace kalvar
