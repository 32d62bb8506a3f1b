#pragma once
// Arithmetic expressions typed as text, such as a list of receipts "145,56-12,54-7,99": numbers
// with a decimal comma or point, the operators + - * /, a sign before a number or a bracket,
// brackets, blanks between them. Multiplication and division
// bind before addition and subtraction; operators of one rank go from left to right.
//
// Nothing else is an expression: no thousands separators, exponents, functions or names; a
// division by zero or a value too large for an amount makes the text invalid as well. A point
// followed by exactly three digits ("1.234") is no decimal point: the number is invalid, as it
// is no amount in an amount edit.
#include <cstdint>
#include <optional>
#include <string_view>

namespace kalvar {

// The value in ten-thousandths (rounded to the nearest, a half away from zero), or none when
// the text is not a valid expression.
std::optional<std::int64_t> evaluateExpression(std::string_view text);

}  // namespace kalvar
