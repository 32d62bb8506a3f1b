#pragma once
// Number texts in the Polish conventions, the same on every machine whatever its locale:
// decimal comma and the non-breaking space (U+00A0) as thousands separator.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalvar {

inline constexpr const char* kPolishDecimalSeparator = ",";
inline constexpr const char* kPolishThousandsSeparator = "\u00A0";

struct NumberStyle {
  std::string decimalSeparator = kPolishDecimalSeparator;
  std::string thousandsSeparator;  // empty: no grouping
};

inline NumberStyle polishGrouped() { return {kPolishDecimalSeparator, kPolishThousandsSeparator}; }
inline NumberStyle polishPlain() { return {kPolishDecimalSeparator, ""}; }
inline NumberStyle pointPlain() { return {".", ""}; }

// A fixed-point value `units` / 10^unitDecimals written with `decimals` decimals. Fewer
// decimals than the value holds round to the nearest, an exact half to the even last digit;
// more decimals pad with zeros. A negative value gets a leading "-" unless it prints as zero.
std::string formatFixed(std::int64_t units, int unitDecimals, int decimals, const NumberStyle& style);

// `units` / 10^unitDecimals rounded to an integer, an exact half to the even integer.
std::int64_t roundHalfEven(std::int64_t units, int unitDecimals);

// The inverse of formatFixed for typed text: an optional sign, digits with blanks or U+00A0
// between them, and a decimal comma or point; surrounding blanks are ignored. The value comes
// back in units of 10^-unitDecimals, further decimals rounded half to even. Nothing when the
// text is not such a number or does not fit.
std::optional<std::int64_t> parseFixed(std::string_view text, int unitDecimals);

}  // namespace kalvar
