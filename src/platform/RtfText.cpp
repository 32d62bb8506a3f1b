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
    const auto emitText = [&](std::string_view utf8) {
        if (stack.back().skip) return;
        if (pendingSkip > 0) {
            --pendingSkip;
            return;
        }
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
            emitText(std::string_view(&rtf[i], 1));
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
                        out += utf8Of(static_cast<char32_t>(param < 0 ? param + 65536 : param));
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
            }
        }
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

}  // namespace kalvar
