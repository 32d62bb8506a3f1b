#include "platform/RtfText.h"

#include <gtest/gtest.h>

#include "platform/Text.h"

namespace {

using kalvar::isRtf;
using kalvar::rtfToText;

// The header groups (font table, colour table, the starred destination) give no text. A control
// word swallows one following space, so "za\b0  2023" keeps a single blank. The \'xx bytes are
// read in the code page that \ansicpg names.
TEST(RtfText, TextOfARichEditNote) {
    // As a rich edit streams out a note: tables, styles, Polish letters in code page 1250.
    const std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1045{\\fonttbl{\\f0\\fnil\\fcharset238 MS Sans Serif;}"
        "{\\f1\\fswiss\\fcharset238 Arial;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
        "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\lang1045\\b\\f0\\fs16 Zaliczki "
        "za\\b0  2023\\par\r\n\\cf1 Ma\\'b3\\'bfonek:\\tab brak\\par\r\n\\pard\\fi-200\\li200 Klamry \\{ i \\} oraz \\\\\\par\r\n}\r\n";
    EXPECT_TRUE(isRtf(rtf));
    // Each \par becomes a newline and \tab becomes a tab, but the final \par leaves no trailing
    // newline.
    EXPECT_EQ(rtfToText(rtf), "Zaliczki za 2023\nMałżonek:\tbrak\nKlamry { i } oraz \\");
}

TEST(RtfText, UnicodeCharactersAndTheirStandIns) {
    EXPECT_EQ(rtfToText("{\\rtf1\\uc1 Euro \\u8364? i \\u-3972?x\\par}"), "Euro € i \uF07Cx");
    EXPECT_EQ(rtfToText("{\\rtf1\\uc2 \\u379\\'af\\'afle}"), "Żle");  // two stand-ins skipped
    // \~ gives a no-break space and \_ gives a hyphen, while the optional hyphen \- disappears.
    EXPECT_EQ(rtfToText("{\\rtf1 a\\~b\\_c\\-d}"), "a\u00A0b-cd");
}

TEST(RtfText, TextWrittenOddlyByAnotherProgramBecomesValidUtf8) {
    const struct {
        const char* what;
        std::string rtf;
        std::string text;
    } cases[] = {
        {"a surrogate pair is one character", "{\\rtf1\\uc1 Hej \\u-10179?\\u-8704? koniec}", "Hej \U0001F600 koniec"},
        {"the pair with positive numbers", "{\\rtf1\\uc1 \\u55357?\\u56832?}", "\U0001F600"},
        {"a high half alone", "{\\rtf1\\uc1 a\\u55357?b}", "a\uFFFDb"},
        {"a high half at the end", "{\\rtf1\\uc1 a\\u55357?}", "a\uFFFD"},
        {"a low half alone", "{\\rtf1\\uc1 a\\u56832?b}", "a\uFFFDb"},
        {"two high halves", "{\\rtf1\\uc1 \\u55357?\\u55357?\\u56832?}", "\uFFFD\U0001F600"},
        {"above U+10FFFF", "{\\rtf1\\uc1 a\\u1114112?b\\u9999999?}", "a\uFFFDb\uFFFD"},
        {"below -32768", "{\\rtf1\\uc1 a\\u-99999?b}", "a\uFFFDb"},
        {"a backslash before a Polish letter", "{\\rtf1 Zaż\\ółć}", "Zażółć"},
        {"a multi-byte stand-in skipped whole", "{\\rtf1\\uc1 \\u321ł\\u243ó!}", "Łó!"},
        {"an 8-bit byte pasted in", "{\\rtf1 a\xB3" "b\xC5}", "a\uFFFDb\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = rtfToText(c.rtf);
        EXPECT_EQ(text, c.text);
        EXPECT_TRUE(kalvar::isValidUtf8(text));
    }
}

TEST(RtfText, OtherTextsAreNoRtf) {
    EXPECT_FALSE(isRtf("<!DOCTYPE HTML>"));
    EXPECT_FALSE(isRtf("zwykły tekst"));
    EXPECT_FALSE(isRtf(""));
    // An unclosed group still gives the text it holds.
    EXPECT_EQ(rtfToText("{\\rtf1 niedomknięte"), "niedomknięte");
}

}  // namespace
