/*
 * Converts numbers to and from program text and compares them to four decimals. FormatNumber
 * prints whole numbers plainly and otherwise splits a 15-digit scientific rendering into sign,
 * digits and exponent. CompareNumbers uses that split only when ten-thousandths fall near a half.
 */
#include "runtime/core/value/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace hanu::runtime::core {

namespace {

constexpr double kPlainIntegerLimit = 1e15;
constexpr int kSignificantDigits = 15;
constexpr int kLowestPlainExponent = -5;
constexpr int kHighestPlainExponent = 14;
// Counts of ten-thousandths stay exact in 64 bits up to this magnitude.
constexpr double kCountLimit = 9.2e14;
constexpr double kTenThousand = 1e4;
constexpr double kHalfMargin = 1e-6;

struct Decimal {
    bool negative = false;
    std::string digits; // 15 significant digits, the first not 0 (unless the value is 0)
    int exponent = 0;   // value = 0.d1d2… × 10^(exponent + 1), i.e. d1 is at 10^exponent
};

Decimal toDecimal(double x) {
    char buffer[64];
    // %.14e gives 15 significant digits; for 0.5 the digits are "500000000000000" and the exponent
    // is -1.
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, x);
    Decimal d;
    const char* p = buffer;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p)
        if (*p != '.')
            d.digits += *p;
    d.exponent = std::atoi(p + 1);
    return d;
}

std::string trimZeros(std::string digits) {
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return digits;
}

} // namespace

std::string FormatNumber(double x) {
    // Also catches -0.0, which %.0f would print as "-0".
    if (x == 0.0)
        return "0";
    if (!std::isfinite(x))
        return std::isnan(x) ? "NAN" : (x > 0 ? "INF" : "-INF");
    // Whole values below 1e15 print with neither exponent nor point: 1e14 gives "100000000000000",
    // while 1e15 falls through and prints "1E+15".
    if (std::fabs(x) < kPlainIntegerLimit && x == std::trunc(x)) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.0f", x);
        return buffer;
    }
    const Decimal d = toDecimal(x);
    const std::string digits = trimZeros(d.digits);
    std::string out = d.negative ? "-" : "";
    // Exponent form keeps one digit before the point: 1.5e20 gives digits "15", exponent 20 and
    // "1.5E+20"; 1e-7 gives "1E-7".
    if (d.exponent < kLowestPlainExponent || d.exponent > kHighestPlainExponent) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += d.exponent < 0 ? "E-" : "E+";
        out += std::to_string(std::abs(d.exponent));
        return out;
    }
    if (d.exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out += digits;
        return out;
    }
    // 123.45 has exponent 2, so it splits after three digits. 123456789012345.6 rounds to 15
    // digits that fill the whole part and prints as "123456789012346".
    const auto whole = static_cast<std::size_t>(d.exponent + 1);
    if (digits.size() <= whole) {
        out += digits;
        out.append(whole - digits.size(), '0');
        return out;
    }
    out.append(digits, 0, whole);
    out += '.';
    out.append(digits, whole);
    return out;
}

std::optional<double> ParseNumberText(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    std::size_t i = 0;
    bool negative = false;
    // std::from_chars takes no leading '+', so the sign is read here and applied at the end; body
    // holds only the unsigned rest.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    bool digit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digit)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const std::size_t digitsFrom = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9')
            ++j;
        if (j == digitsFrom)
            return std::nullopt;
        i = j;
    }
    if (i != text.size())
        return std::nullopt;
    std::string body(text.substr(start, i - start));
    if (body.front() == '.')
        body.insert(body.begin(), '0');
    double value = 0.0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    // Out of range with a negative exponent, such as 1e-400, reads as 0; a large value such as
    // 1e400 is refused.
    if (error == std::errc::result_out_of_range) {
        // Too small rounds to 0, too large is not a number we can hold.
        const bool tiny = body.find("E-") != std::string::npos || body.find("e-") != std::string::npos;
        if (!tiny)
            return std::nullopt;
        value = 0.0;
    } else if (error != std::errc() || end != body.data() + body.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// Prints x with 15 significant digits and reads it back, so 0.1 + 0.2 (0.30000000000000004)
// becomes 0.3. Zero and non-finite values pass unchanged.
double RoundToSignificant15(double x) {
    if (x == 0.0 || !std::isfinite(x))
        return x;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, x);
    double rounded = 0.0;
    std::from_chars(buffer, buffer + std::char_traits<char>::length(buffer), rounded);
    return rounded;
}

namespace {

// The count of ten-thousandths of x, halves to even, after rounding x to 15 significant
// digits; exact through the decimal digits.
std::int64_t tenThousandths(double x) {
    // Away from a half, llround on x·10^4 is enough: 1.23456 gives 12345.6, which rounds to 12346.
    const double scaled = x * kTenThousand;
    const double fraction = scaled - std::floor(scaled);
    if (std::fabs(fraction - 0.5) > kHalfMargin)
        return static_cast<std::int64_t>(std::llround(scaled));
    const Decimal d = toDecimal(x);
    // Digits at 10^-4 and above form the count; the rest decide the rounding.
    const int shift = d.exponent + 4; // position of the units digit of the count within digits
    std::int64_t count = 0;
    std::string rest;
    for (int i = 0; i < static_cast<int>(d.digits.size()); ++i) {
        if (i <= shift)
            count = count * 10 + (d.digits[static_cast<std::size_t>(i)] - '0');
        else
            rest += d.digits[static_cast<std::size_t>(i)];
    }
    // When the units place of the count lies past the 15 digits (exponent 11 or more), zeros fill
    // the count.
    for (int i = static_cast<int>(d.digits.size()); i <= shift; ++i)
        count *= 10;
    // Below 10^-5 the digits start further down, so zeros go before rest: 0.000005 has shift -2
    // and rest "05…", and rounds to 0.
    if (shift < -1)
        rest.insert(0, static_cast<std::size_t>(-shift - 1), '0');
    if (!rest.empty()) {
        const bool aboveHalf = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
        const bool half = rest[0] == '5' && !aboveHalf;
        if (aboveHalf || (half && count % 2 == 1))
            ++count;
    }
    return d.negative ? -count : count;
}

} // namespace

int CompareNumbers(double a, double b) {
    // Magnitudes from 9.2e14 up would overflow the count, so they compare as doubles. A NaN side
    // also lands here and returns 0, as neither < nor > holds.
    if (!(std::fabs(a) < kCountLimit) || !(std::fabs(b) < kCountLimit))
        return a < b ? -1 : (a > b ? 1 : 0);
    const std::int64_t ca = tenThousandths(a);
    const std::int64_t cb = tenThousandths(b);
    return ca < cb ? -1 : (ca > cb ? 1 : 0);
}

// Any value under half a ten-thousandth, such as 0.00004, counts as zero.
bool IsNonZero(double x) { return CompareNumbers(x, 0.0) != 0; }

} // namespace hanu::runtime::core
