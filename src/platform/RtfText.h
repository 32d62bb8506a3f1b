#pragma once
// The text of an RTF document, without its formatting: what older notes were stored as.
#include <string>
#include <string_view>

namespace kalvar {

// True when the text is an RTF document ("{\rtf" at its start).
bool isRtf(std::string_view text);

// The plain text of an RTF document as UTF-8: paragraphs and line breaks become "\n", tabs
// "\t"; characters written as \'xx are code page 1250, \uN as Unicode (their stand-in
// characters skipped); font, colour and style tables, pictures and other destinations are
// left out. Trailing line ends are dropped.
std::string rtfToText(std::string_view rtf);

}  // namespace kalvar
