#pragma once
// Text helpers. Text inside the program is UTF-8 in std::string; lengths, widths and cuts
// count characters (code points), never bytes. The database keeps WIN1250 (code page 1250)
// and some data files are 8-bit CP1250, so both directions of that conversion live here too.
#include <cstddef>
#include <string>
#include <string_view>

namespace kalvar {

// Blanks and control characters (every byte up to and including the blank) are trimmed.
std::string trim(std::string_view s);
std::string trimLeft(std::string_view s);
std::string trimRight(std::string_view s);

// Upper case of the ASCII letters and of every letter of code page 1250 that has an upper-case
// partner there (ą→Ą, ł→Ł, ż→Ż, ś→Ś, š→Š, ř→Ř ...). Other characters stay as they are.
std::string upperPl(std::string_view s);

// Number of characters of a UTF-8 text (an invalid byte counts as one character).
std::size_t charCount(std::string_view s);
// The first `width` characters of the text (the whole text when it is shorter).
std::string leftChars(std::string_view s, std::size_t width);
// `count` characters starting at character `start` (0-based); shorter when the text ends.
std::string midChars(std::string_view s, std::size_t start, std::size_t count);

// 8-bit CP1250 bytes to UTF-8. The five bytes that CP1250 leaves undefined become U+FFFD.
std::string cp1250ToUtf8(std::string_view bytes);
// UTF-8 to CP1250 bytes; a character CP1250 cannot hold (and an invalid UTF-8 byte) becomes
// `replacement`.
std::string utf8ToCp1250(std::string_view s, char replacement = '?');

// True when every character of the UTF-8 text can be stored in a WIN1250 column.
bool fitsWin1250(std::string_view s);
// The text with every character WIN1250 cannot hold written as an XML character reference
// ("&#x1F600;"; an invalid UTF-8 byte as "&#xFFFD;"): an XML text keeps its meaning in a WIN1250
// column. Still UTF-8.
std::string toWin1250CharRefs(std::string_view s);
// The text with every character WIN1250 cannot hold (and every invalid UTF-8 byte) replaced
// by "?"; still UTF-8.
std::string toWin1250Safe(std::string_view s);

// The UTF-8 bytes of one code point.
std::string utf8Of(char32_t cp);

// True when the bytes form valid UTF-8.
bool isValidUtf8(std::string_view s);
// The text with every byte that is no part of a valid UTF-8 character replaced by U+FFFD.
std::string toValidUtf8(std::string_view s);

// Replace every occurrence of `from` by `to`.
std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);

}  // namespace kalvar
