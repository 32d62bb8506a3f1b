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
  Number,       // a whole amount once what users write around amounts was dropped
  ZeroSection,  // the text of the display pattern's zero section: amount 0, not an error
  Fallback,     // not an amount: the amount of its digits and separator, with its sign (or 0)
};

struct ParsedAmount {
  std::int64_t units = 0;
  AmountRead how = AmountRead::Empty;
  // The text, or what was kept of it, is a number beyond what an amount holds (read as
  // Fallback: such a number is never taken for a smaller one unseen).
  bool tooLarge = false;
  bool bad() const { return how == AmountRead::Fallback; }
};

// Blanks, U+00A0, U+202F and control characters only (or nothing).
bool isBlankText(std::string_view text);

// Reads what the user typed or pasted into an amount edit: the one reader of typed amounts.
// At either end what users write around an amount is dropped: blanks, U+00A0, the currency
// ("zł", "zl", "PLN", in any case), a percent sign where `displayFormat` shows one, and the
// literal texts of the pattern's positive section ("1 234,56 zł", "12,50 %"). The sign is
// written once: a minus ("-", the typographic minus U+2212 or the en dash U+2013) before the
// number or after it ("−100", "- 100", "100-"), a "+" before it, or parentheses around it
// ("(100)", "( 100 )"). The number is digits, with blanks between thousands, at most one
// decimal separator and an optional exponent ("1,5E3"). The decimal separator is the comma; a
// text with no comma and exactly one point takes the point ("1234.56", "0.5"), unless exactly
// three digits follow it: "1.234" and "12.500" may mean thousands as well, and are no amount.
// A minus right after the separator at the end marks a whole amount and is no sign ("100,-",
// "1 000,- zł", "100.-" are 100 and 1000 and 100); apart from it ("100, -") it is no amount.
// Any other text ("12a3", "1,2,3", "--100", "(100", "1e5x") is no amount (Fallback), unless it
// is the text of the pattern's zero section (at least two ";" in `displayFormat`, compared
// without regard to case; an empty zero section takes a text without digits). What a Fallback
// keeps is the amount of its digits and separator with the sign it was typed with ("−12a3"
// keeps −123), or 0 when they make no number.
ParsedAmount parseAmountText(std::string_view text, std::string_view displayFormat);

}  // namespace kalvar
