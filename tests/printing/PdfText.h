#pragma once
// What a PDF holds as text, read with poppler's pdftotext: the plain text, and the words with
// their boxes in millimetres from the page's top left corner.
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kalvar::test {

struct PdfWord {
    int page = 0;  // from 1
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // mm
    std::string text;
};

// Why PDF text cannot be read here (pdftotext missing), or nothing.
std::optional<std::string> pdfToolsMissing();
// The text of the whole PDF (UTF-8); pages are separated by form feeds.
std::string pdfText(const std::string& path);
std::vector<PdfWord> pdfWords(const std::string& path);
// Every character the PDF's fonts map their glyphs to (their ToUnicode maps): what the PDF
// holds, where pdftotext would print a no-break space as a blank.
std::set<char32_t> pdfCharacters(const std::string& path);
// The creator written into the PDF's information.
std::string pdfCreator(const std::string& path);

}  // namespace kalvar::test

#define KALVAR_NEEDS_PDF_TOOLS()                                                       \
    do {                                                                               \
        if (auto why = ::kalvar::test::pdfToolsMissing()) GTEST_SKIP() << *why;        \
    } while (0)
