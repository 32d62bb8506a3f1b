#include "platform/RtfText.h"

#include <cctype>
#include <string>
#include <vector>

#include "platform/Text.h"

namespace kalvar {
namespace {

// Destinations whose content is no text of the document.
bool skippedDestination(std::string_view word) {
    static const char* const kSkipped[] = {
        "fonttbl", "colortbl", "stylesheet", "info",       "pict",      "object",       "header",
        "footer",  "headerl",  "headerr",    "footerl",    "footerr",   "listtable",    "listoverridetable",
        "rsidtbl", "generator", "themedata", "datastore",  "latentstyles", "xmlnstbl", "fldinst",
        "bkmkstart", "bkmkend", "footnote",  "colorschememapping"};
    for (const char* s : kSkipped)
        if (word == s) return true;
    return false;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool isRtf(std::string_view text) { return text.substr(0, 5) == "{\\rtf"; }

std::string rtfToText(std::string_view rtf) {
    struct Group {
        bool skip = false;
        int uc = 1;  // stand-in characters after \uN
    };
    std::vector<Group> stack{Group{}};
    std::string out;
    int pendingSkip = 0;  // stand-in characters still to skip
    // A \uN of a high surrogate waits for the low one that completes the character (how an
    // emoji is kept); alone, either half is no character.
    char32_t highSurrogate = 0;
    const auto flushSurrogate = [&] {
        if (highSurrogate) out += utf8Of(0xFFFD);
        highSurrogate = 0;
    };
    const auto emitText = [&](std::string_view utf8) {
        if (stack.back().skip) return;
        if (pendingSkip > 0) {
            --pendingSkip;
            return;
        }
        flushSurrogate();
        out += utf8;
    };
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            stack.push_back(stack.back());
            pendingSkip = 0;
        } else if (c == '}') {
            if (stack.size() > 1) stack.pop_back();
            pendingSkip = 0;
        } else if (c == '\r' || c == '\n') {
            // Line ends of the file are no text.
        } else if (c != '\\') {
            // One character at a time, all the bytes of a UTF-8 one together (a stand-in
            // character skipped after \uN is skipped whole).
            std::size_t end = i + 1;
            if (static_cast<unsigned char>(c) >= 0xC0)
                while (end < rtf.size() && (static_cast<unsigned char>(rtf[end]) & 0xC0) == 0x80 && end - i < 4) ++end;
            emitText(rtf.substr(i, end - i));
            i = end - 1;
        } else if (i + 1 < rtf.size()) {
            const char n = rtf[++i];
            if (std::isalpha(static_cast<unsigned char>(n))) {
                std::size_t j = i;
                while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
                const std::string_view word = rtf.substr(i, j - i);
                bool hasParam = false;
                long param = 0;
                bool negative = false;
                if (j < rtf.size() && rtf[j] == '-') {
                    negative = true;
                    ++j;
                }
                while (j < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[j]))) {
                    hasParam = true;
                    if (param < 1000000) param = param * 10 + (rtf[j] - '0');
                    ++j;
                }
                if (negative) param = -param;
                if (j < rtf.size() && rtf[j] == ' ') ++j;  // the delimiter belongs to the word
                i = j - 1;
                if (word == "par" || word == "line") {
                    emitText("\n");
                } else if (word == "tab") {
                    emitText("\t");
                } else if (word == "uc" && hasParam) {
                    stack.back().uc = static_cast<int>(param);
                } else if (word == "u" && hasParam) {
                    if (!stack.back().skip) {
                        // Written as a signed 16-bit number: -1 is U+FFFF.
                        const long v = param < 0 ? param + 65536 : param;
                        if (v >= 0xD800 && v <= 0xDBFF) {
                            flushSurrogate();
                            highSurrogate = static_cast<char32_t>(v);
                        } else if (v >= 0xDC00 && v <= 0xDFFF && highSurrogate) {
                            out += utf8Of(0x10000 + ((highSurrogate - 0xD800) << 10) + (static_cast<char32_t>(v) - 0xDC00));
                            highSurrogate = 0;
                        } else {
                            flushSurrogate();
                            const bool character = v >= 0 && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF);
                            out += utf8Of(character ? static_cast<char32_t>(v) : 0xFFFD);
                        }
                        pendingSkip = stack.back().uc;
                    }
                } else if (skippedDestination(word)) {
                    stack.back().skip = true;
                }
            } else if (n == '\'') {
                if (i + 2 < rtf.size() && hexValue(rtf[i + 1]) >= 0 && hexValue(rtf[i + 2]) >= 0) {
                    const char byte = static_cast<char>(hexValue(rtf[i + 1]) * 16 + hexValue(rtf[i + 2]));
                    i += 2;
                    emitText(cp1250ToUtf8(std::string_view(&byte, 1)));
                }
            } else if (n == '*') {
                stack.back().skip = true;
            } else if (n == '\\' || n == '{' || n == '}') {
                emitText(std::string_view(&rtf[i], 1));
            } else if (n == '~') {
                emitText("\u00A0");
            } else if (n == '_') {
                emitText("-");
            } else if (n == '\r' || n == '\n') {
                emitText("\n");
            } else if (static_cast<unsigned char>(n) >= 0x80) {
                // A backslash before a character outside ASCII escapes nothing: the character
                // is text, all its bytes together.
                std::size_t end = i + 1;
                while (end < rtf.size() && (static_cast<unsigned char>(rtf[end]) & 0xC0) == 0x80 && end - i < 4) ++end;
                emitText(rtf.substr(i, end - i));
                i = end - 1;
            }
        }
    }
    flushSurrogate();
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    // Bytes of the document that are no UTF-8 (an 8-bit text pasted in) never reach the text.
    return toValidUtf8(out);
}

}  // namespace kalvar
