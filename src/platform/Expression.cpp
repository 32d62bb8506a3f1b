#include "platform/Expression.h"

#include <cmath>
#include <limits>

namespace kalvar {

namespace {

class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) {}

    std::optional<long double> parse() {
        auto v = expression();
        skipBlanks();
        if (!v || pos_ != s_.size()) return std::nullopt;
        return v;
    }

private:
    // Deep enough for any text a user types, shallow enough for the stack.
    static constexpr int kMaxDepth = 200;

    void skipBlanks() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
    }
    // The operator character at the position (after blanks), 0 at the end or for anything else.
    char peek() {
        skipBlanks();
        if (pos_ >= s_.size()) return 0;
        const char c = s_[pos_];
        return c == '+' || c == '-' || c == '*' || c == '/' || c == '(' || c == ')' ? c : 0;
    }
    void take() { ++pos_; }

    static bool finite(long double v) { return std::isfinite(v); }

    std::optional<long double> expression() {
        auto v = term();
        for (char op = peek(); v && (op == '+' || op == '-'); op = peek()) {
            take();
            auto r = term();
            if (!r) return std::nullopt;
            v = op == '+' ? *v + *r : *v - *r;
        }
        return v && finite(*v) ? v : std::nullopt;
    }

    std::optional<long double> term() {
        auto v = factor();
        for (char op = peek(); v && (op == '*' || op == '/'); op = peek()) {
            take();
            auto r = factor();
            if (!r) return std::nullopt;
            if (op == '/' && *r == 0) return std::nullopt;
            v = op == '*' ? *v * *r : *v / *r;
            if (!finite(*v)) return std::nullopt;
        }
        return v;
    }

    std::optional<long double> factor() {
        if (++depth_ > kMaxDepth) return std::nullopt;
        std::optional<long double> v;
        const char op = peek();
        if (op == '+' || op == '-') {
            take();
            v = factor();
            if (v && op == '-') v = -*v;
        } else if (op == '(') {
            take();
            v = expression();
            if (v && peek() == ')')
                take();
            else
                v = std::nullopt;
        } else {
            v = number();
        }
        --depth_;
        return v;
    }

    // digits, optionally a decimal comma or point and more digits; or the separator and digits.
    std::optional<long double> number() {
        long double v = 0;
        int whole = 0;
        while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') {
            v = v * 10 + (s_[pos_++] - '0');
            ++whole;
        }
        int fraction = 0;
        if (pos_ < s_.size() && (s_[pos_] == ',' || s_[pos_] == '.')) {
            const bool point = s_[pos_] == '.';
            ++pos_;
            long double scale = 1;
            while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') {
                scale /= 10;
                v += scale * (s_[pos_++] - '0');
                ++fraction;
            }
            if (fraction == 0) return std::nullopt;
            // "1.234" is written with a point between thousands as often as with a decimal
            // point: read as neither, as in an amount edit.
            if (point && fraction == 3) return std::nullopt;
        }
        if (whole == 0 && fraction == 0) return std::nullopt;
        return finite(v) ? std::optional<long double>(v) : std::nullopt;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

}  // namespace

std::optional<std::int64_t> evaluateExpression(std::string_view text) {
    const auto v = Parser(text).parse();
    if (!v) return std::nullopt;
    const long double scaled = *v * 10000.0L;
    // A decimal half ("0,00005") is a hair below it in binary: as the amounts' own rounding
    // does, what lies that close under a half still goes away from zero.
    const long double rounded = std::trunc(scaled + (scaled < 0 ? -0.5000001L : 0.5000001L));
    // The range of a 64-bit count of ten-thousandths, kept clear of its very end.
    constexpr long double kLimit = 9.0e18L;
    if (!(std::fabs(rounded) < kLimit)) return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

}  // namespace kalvar
