#pragma once
// Amount texts as the amount edits type and show them, in the Polish conventions whatever the
// machine's locale: decimal comma, U+00A0 between thousands, the currency "zł".
//
// Amounts are fixed-point counts of ten-thousandths (the Currency of the program).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalvar {

// The amount written by a display pattern: "0" a digit always written, "#" a digit written
// when significant, "," anywhere in the integer part groups thousands, "." the decimal point,
// text in quotes and any other character written as it stands (before the first and after the
// last digit place). Up to three sections separated by ";": positive, negative, zero values; an
// absent or empty negative or zero section falls back to the first, which then writes a minus
// before a negative value. Rounding to the pattern's decimals is half away from zero.
// Examples: "#,##0.00" 1234.5 -> "1 234,50"; "#,##0" 1234.56 -> "1 235"; "##" 0 -> "".
std::string formatPattern(std::int64_t units, std::string_view pattern);

// The amount in the money format: grouped, two decimals, " zł"; "-1 234,56 zł" below zero.
std::string formatMoney(std::int64_t units);

// A number text to an amount: an optional sign, digits with at most one decimal separator
// (`decimal`), and an optional exponent (the letter E in either case and a signed whole
// number). Nothing else may stand in the text. Further decimals are rounded half to even.
// Nothing when the text is not such a number or the amount does not fit.
std::optional<std::int64_t> textToAmount(std::string_view text, char decimal);

// How a typed amount text was read (see parseAmountText).
enum class AmountRead {
  Empty,        // blank text: amount 0, not an error
  Number,       // a number once the surroundings and the thousands separators were dropped
  ZeroSection,  // the text of the display pattern's zero section: amount 0, not an error
  Fallback,     // not a number: the amount of its digits, signs and separator alone (or 0)
};

struct ParsedAmount {
  std::int64_t units = 0;
  AmountRead how = AmountRead::Empty;
  // The text, or what was kept of it, is a number beyond what an amount holds (read as
  // Fallback: such a number is never taken for a smaller one unseen).
  bool tooLarge = false;
  bool bad() const { return how == AmountRead::Fallback; }
};

// Blanks, U+00A0 and control characters only (or nothing).
bool isBlankText(std::string_view text);

// Reads what the user typed into an amount edit. Everything before the first digit, sign or
// decimal separator and after the last digit or decimal separator is dropped ("1 234,56 zł",
// "12,50 %"), and so are blanks and U+00A0 between thousands. The decimal separator is the
// comma; a text with no comma and exactly one point takes the point ("1234.56"). A text that
// is no number after that is either the pattern's zero section (at least two ";" in
// `displayFormat`, compared without regard to case) or is read from its digits, signs and
// decimal separator alone ("12a3" -> 123, "abc" -> 0).
ParsedAmount parseAmountText(std::string_view text, std::string_view displayFormat);

}  // namespace kalvar
