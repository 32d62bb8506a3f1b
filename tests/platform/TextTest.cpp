/*
 * Checks the UTF-8 text helpers: trimming, Polish upper-casing, lengths and cuts counted in
 * characters, and conversion between UTF-8 and code page 1250. Three ways of handling characters
 * that the code page lacks are covered: a fit test, '?' replacement and character references. Each
 * test compares helper output with literal strings.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

using namespace kalvar;

TEST(Text, TrimRemovesBlanksAndControlCharactersAtBothEnds) {
  // Trimming drops control characters such as \x01 as well as blanks.
  EXPECT_EQ(trim(" \t\r\n Kowalski \x01\n"), "Kowalski");
  EXPECT_EQ(trim("  a b  "), "a b");
  EXPECT_EQ(trim(" \t "), "");
  EXPECT_EQ(trim(""), "");
  EXPECT_EQ(trimLeft("  ż "), "ż ");
  EXPECT_EQ(trimRight("  ż \n"), "  ż");
  // A non-breaking space is a character of the text, not a blank.
  EXPECT_EQ(trim("\u00A0x"), "\u00A0x");
}

TEST(Text, UpperCaseFollowsPolishAndCodePageLetters) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
      {"ąćęłńóśźż", "ĄĆĘŁŃÓŚŹŻ"},
      {"ĄĆĘŁŃÓŚŹŻ", "ĄĆĘŁŃÓŚŹŻ"},
      {"šťžľŕřůűüýţčďěňőöäâăĺçéëíîđ", "ŠŤŽĽŔŘŮŰÜÝŢČĎĚŇŐÖÄÂĂĹÇÉËÍÎĐ"},
      {"abc-123 xyz", "ABC-123 XYZ"},
      // Letters outside the code page and the sharp s stay as they are.
      {"ßµжя€", "ßµжя€"},
  };
  // Upper-casing reaches only letters that have a capital within code page 1250, so ß, µ, Cyrillic
  // letters and € pass through unchanged.
  for (const auto& c : cases) EXPECT_EQ(upperPl(c.in), c.out) << c.in;
}

TEST(Text, WidthsAndCutsCountCharactersNotBytes) {
  EXPECT_EQ(charCount("Łódź"), 4u);
  EXPECT_EQ(charCount(""), 0u);
  EXPECT_EQ(leftChars("ŻÓŁTA ŁÓDŹ", 5), "ŻÓŁTA");
  EXPECT_EQ(leftChars("ąę", 10), "ąę");
  EXPECT_EQ(leftChars("ąę", 0), "");
  // Start positions are zero-based and counted in characters. From 2 in "źdźbło" come ź, b and ł.
  // A start past the end gives an empty string, not an error.
  EXPECT_EQ(midChars("źdźbło", 2, 3), "źbł");
  EXPECT_EQ(midChars("ab", 5, 3), "");
}

// The five bytes that are skipped are treated as having no character in the code page; the \x81
// check below shows such a byte turning into U+FFFD. Every other byte must survive the trip to
// UTF-8 and back unchanged.
TEST(Text, Cp1250RoundTripsEveryDefinedByte) {
  std::string all;
  for (int b = 1; b < 256; ++b)
    if (b != 0x81 && b != 0x83 && b != 0x88 && b != 0x90 && b != 0x98) all += static_cast<char>(b);
  const std::string utf8 = cp1250ToUtf8(all);
  EXPECT_TRUE(isValidUtf8(utf8));
  EXPECT_TRUE(fitsWin1250(utf8));
  EXPECT_EQ(utf8ToCp1250(utf8), all);
}

TEST(Text, Cp1250KnownLettersBothWays) {
  EXPECT_EQ(cp1250ToUtf8("\xA5\xB9\xA3\xB3\xAF\xBF\x8C\x9C\x8F\x9F"), "ĄąŁłŻżŚśŹź");
  EXPECT_EQ(utf8ToCp1250("Gęś €"), "G\xEA\x9C \x80");
  EXPECT_EQ(cp1250ToUtf8("\x81"), "\uFFFD");
}

TEST(Text, WhatWin1250CannotHoldBecomesQuestionMark) {
  EXPECT_TRUE(fitsWin1250("Zażółć € „cudzysłów” – ok"));
  EXPECT_FALSE(fitsWin1250("Жанна"));
  EXPECT_FALSE(fitsWin1250("smile 😀"));
  EXPECT_FALSE(fitsWin1250("bad \xFF byte"));
  // Each character outside the code page becomes a single '?', even a four-byte emoji. An invalid
  // byte such as \xFF also becomes one '?'.
  EXPECT_EQ(toWin1250Safe("Ż😀ż Жa"), "Ż?ż ?a");
  EXPECT_EQ(toWin1250Safe("bad \xFF byte"), "bad ? byte");
  EXPECT_EQ(utf8ToCp1250("Ж"), "?");
}

TEST(Text, WhatWin1250CannotHoldBecomesACharacterReference) {
  // Only characters the code page cannot hold are replaced, each by a hexadecimal reference to its
  // code point. Markup characters stay as they are, and an invalid byte becomes &#xFFFD;.
  const std::string w = toWin1250CharRefs("<a x=\"Ж\">ŁUKASZ 😀 €</a>\xFF");
  EXPECT_EQ(w, "<a x=\"&#x416;\">ŁUKASZ &#x1F600; €</a>&#xFFFD;");
  EXPECT_TRUE(fitsWin1250(w));
  EXPECT_EQ(toWin1250CharRefs("Zażółć"), "Zażółć");
}

TEST(Text, ReplaceAll) {
  EXPECT_EQ(replaceAll("a\r\nb\r\n", "\r\n", " "), "a b ");
  // The replaced text is not searched again, so "aaa" grows to exactly six letters. An empty
  // pattern leaves the input unchanged.
  EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
}
