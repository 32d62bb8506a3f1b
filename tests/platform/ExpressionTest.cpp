#include "platform/Expression.h"

#include <gtest/gtest.h>

#include <optional>

using kalvar::evaluateExpression;

namespace {

// Values in ten-thousandths.
TEST(Expression, ValidTextsAndTheirValues) {
    const struct {
        const char* text;
        std::int64_t value;
    } cases[] = {
        {"145,56-12,54-7,99", 1250300},  // receipts less returns, with the decimal comma
        {"145.56 - 12.54 - 7.99", 1250300},
        {"100", 1000000},
        {",5+.25", 7500},
        {"2+3*4", 140000},  // * before +
        {"(2+3)*4", 200000},
        {"20-5-3", 120000},  // left to right
        {"24/4/2", 30000},
        {"10/3", 33333},     // to four decimals
        {"2/3", 6667},       // a half and more away from zero
        {"-2/3", -6667},
        {"-(1,5+1)", -25000},
        {"+7--2", 90000},
        {"0,00005", 1},
        {"0,00004", 0},
        {" ( ( 1 ) ) ", 10000},
        {"0,1+0,2", 3000},
        {"9999999999999,99", 99999999999999900},
        {"1.2345+1.23", 24645},  // a point before other than three digits is the decimal point
        {"1,234", 12340},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(evaluateExpression(c.text), std::optional<std::int64_t>(c.value));
    }
}

TEST(Expression, AnythingElseIsNotAnExpression) {
    const char* const cases[] = {
        "", "   ", "2+", "abc", "1 2", "1 234,56", "1,2,3", "1.", "5,", "(1+2", "1+2)", "()",
        "1/0", "4/(2-2)", "2^3", "1e3", "1,5zł", "1;2", "=1+1", "--", "1\u00A0000", "3 \u2212 1",
        "99999999999999999999999999", "1/0,0000000000000000000000001",
        // A point before exactly three digits may be a thousands separator as well.
        "1.234", "12.500+5", "0.500", "2*1.000",
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        EXPECT_FALSE(evaluateExpression(c).has_value());
    }
}

TEST(Expression, DeepBracketsAreRefusedWithoutExhaustingTheStack) {
    std::string deep(100000, '(');
    deep += "1";
    deep += std::string(100000, ')');
    EXPECT_FALSE(evaluateExpression(deep).has_value());
    std::string signs(100000, '-');
    EXPECT_FALSE(evaluateExpression(signs + "1").has_value());
    std::string fair(50, '(');
    EXPECT_EQ(evaluateExpression(fair + "7" + std::string(50, ')')), std::optional<std::int64_t>(70000));
}

}  // namespace
