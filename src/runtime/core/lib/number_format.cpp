/*
 * Formats a number by a pattern of up to three ';'-separated sections, for positive, negative and
 * zero values. readLayout parses the chosen section into literals and digit-place counts.
 * formatSection then rounds the magnitude through fixed's decimal digit string and assembles the
 * prefix, grouped integer, decimals, exponent and suffix.
 */
#include "runtime/core/lib/number_format.h"

#include "runtime/core/value/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace hanu::runtime::core {

namespace {

// Decimal places past this cap are not formatted, whatever the pattern asks for.
constexpr int kMaxDecimals = 18;

std::vector<std::string_view> sections(std::string_view pattern) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (static_cast<unsigned char>(c) >= 0x81) {
            // A byte from 0x81 up starts a two-byte character, so its second byte is skipped and
            // never taken for ';'.
            ++i;
        } else if (c == ';') {
            out.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last section is always pushed, so "0;" gives a second, empty section, and a pattern
    // without ';' gives one section.
    out.push_back(pattern.substr(start));
    return out;
}

struct Layout {
    std::string prefix; // literals before the first digit place
    std::string suffix; // literals after the last digit place (and inside the places)
    int integerMin = 0;  // digit places from the first 0 to the point
    int decimalMin = 0;  // decimals up to the last 0
    int decimalMax = 0;  // all decimal places
    bool thousands = false;
    bool exponent = false;
    bool exponentSign = false; // E+ form
    int exponentDigits = 0;
};

// For #,##0.0# this gives thousands on, integerMin 1, decimalMin 1 and decimalMax 2.
Layout readLayout(std::string_view section) {
    Layout layout;
    bool placesSeen = false;
    bool point = false;
    bool zeroSeen = false;
    int integerPlacesFromZero = 0;
    std::size_t i = 0;
    auto literal = [&](std::string_view text) { (placesSeen ? layout.suffix : layout.prefix) += text; };
    while (i < section.size()) {
        const char c = section[i];
        if (c == '"' || c == '\'') {
            const std::size_t close = section.find(c, i + 1);
            // An unclosed quote takes the rest of the section as literal text.
            const std::size_t end = close == std::string_view::npos ? section.size() : close;
            literal(section.substr(i + 1, end - i - 1));
            i = end == section.size() ? end : end + 1;
        } else if (static_cast<unsigned char>(c) >= 0x81) {
            literal(section.substr(i, 2));
            i += 2;
        } else if ((c == '0' || c == '#') && !layout.exponent) {
            placesSeen = true;
            if (point) {
                ++layout.decimalMax;
                if (c == '0')
                    layout.decimalMin = layout.decimalMax;
            } else {
                zeroSeen = zeroSeen || c == '0';
                if (zeroSeen)
                    ++integerPlacesFromZero;
            }
            ++i;
        } else if (c == '.' && !point && !layout.exponent) {
            point = true;
            placesSeen = true;
            ++i;
        } else if (c == ',' && !point && placesSeen && !layout.exponent) {
            // A comma counts only before the point and after a digit place; anywhere else it is
            // literal text.
            layout.thousands = true;
            ++i;
        } else if ((c == 'E' || c == 'e') && placesSeen && i + 1 < section.size() &&
                   (section[i + 1] == '+' || section[i + 1] == '-')) {
            // E or e is an exponent only after a digit place and before a sign; the zeros after
            // the sign set its digit count.
            layout.exponent = true;
            layout.exponentSign = section[i + 1] == '+';
            i += 2;
            while (i < section.size() && section[i] == '0') {
                ++layout.exponentDigits;
                ++i;
            }
        } else {
            literal(section.substr(i, 1));
            ++i;
        }
    }
    layout.integerMin = integerPlacesFromZero;
    return layout;
}

std::string groupThousands(const std::string& digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes before each digit that has a multiple of three digits after it: 1234567
        // becomes 1,234,567.
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

// |x| with `decimals` places, halves away from zero, rounded on its 15 significant decimal
// digits (so 1.005 is 1.01 at two places): the integer digits and the decimals.
std::pair<std::string, std::string> fixed(double x, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(x));
    std::string digits;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    const int exponent = std::atoi(p + 1);
    // shift is how many zeros to append, or, when negative, how many digits to cut. For 0.0046 at
    // two places, shift is -15 and keep is 0, so n is "0" and the next digit, 4, rounds down,
    // giving 0 and "00".
    const int shift = exponent - (static_cast<int>(digits.size()) - 1) + decimals;
    std::string n;
    if (shift >= 0) {
        n = digits + std::string(static_cast<std::size_t>(shift), '0');
    } else {
        const int keep = static_cast<int>(digits.size()) + shift;
        // A negative keep means every digit lies below half the last kept place, so the result is
        // zero.
        if (keep < 0) {
            n = "0";
        } else {
            n = keep == 0 ? "0" : digits.substr(0, static_cast<std::size_t>(keep));
            if (digits[static_cast<std::size_t>(keep)] >= '5') {
                // Rounding up carries through nines: 999 becomes 000 and then 1000.
                int i = static_cast<int>(n.size()) - 1;
                while (i >= 0 && n[static_cast<std::size_t>(i)] == '9')
                    n[static_cast<std::size_t>(i--)] = '0';
                if (i < 0)
                    n.insert(n.begin(), '1');
                else
                    ++n[static_cast<std::size_t>(i)];
            }
        }
    }
    // The padding leaves at least one integer digit before the decimals.
    if (static_cast<int>(n.size()) <= decimals)
        n.insert(0, static_cast<std::size_t>(decimals + 1) - n.size(), '0');
    const std::size_t split = n.size() - static_cast<std::size_t>(decimals);
    std::string integer = n.substr(0, split);
    const std::size_t first = integer.find_first_not_of('0');
    integer = first == std::string::npos ? "0" : integer.substr(first);
    return {integer, n.substr(split)};
}

std::string formatSection(const Layout& layout, double x) {
    std::string integer;
    std::string decimals;
    std::string exponentText;
    if (layout.exponent && x != 0.0) {
        const int integerPlaces = std::max(layout.integerMin, 1);
        // The exponent puts integerPlaces digits before the point: 12345 with 0.00E+00 gets
        // exponent 4 and mantissa 1.2345, shown as 1.23E+04.
        int exponent = static_cast<int>(std::floor(std::log10(x))) - (integerPlaces - 1);
        double mantissa = x / std::pow(10.0, exponent);
        auto parts = fixed(mantissa, std::min(layout.decimalMax, kMaxDecimals));
        if (static_cast<int>(parts.first.size()) > integerPlaces) { // rounding carried into a new digit
            // With one place, 99.96 first gives mantissa 9.996, which rounds to 10.00; the
            // exponent then rises to 2, and the mantissa 0.9996 rounds to 1.00.
            ++exponent;
            mantissa = x / std::pow(10.0, exponent);
            parts = fixed(mantissa, std::min(layout.decimalMax, kMaxDecimals));
        }
        integer = parts.first;
        decimals = parts.second;
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%0*d", std::max(layout.exponentDigits, 1), std::abs(exponent));
        exponentText = std::string("E") + (exponent < 0 ? "-" : (layout.exponentSign ? "+" : "")) + buffer;
    } else {
        auto parts = fixed(x, std::min(layout.decimalMax, kMaxDecimals));
        integer = parts.first;
        decimals = parts.second;
        // Zero in an exponent form shows an exponent of zeros, as in E+00.
        if (layout.exponent)
            exponentText = std::string("E") + (layout.exponentSign ? "+" : "") +
                           std::string(static_cast<std::size_t>(std::max(layout.exponentDigits, 1)), '0');
    }
    // Trailing zeros are dropped down to decimalMin: 0.0# shows 2.50 as 2.5 and 2 as 2.0.
    while (static_cast<int>(decimals.size()) > layout.decimalMin && !decimals.empty() && decimals.back() == '0')
        decimals.pop_back();
    // With no required integer place, a zero integer vanishes: #.00 shows 0.5 as .50.
    if (integer == "0" && layout.integerMin == 0)
        integer.clear();
    while (static_cast<int>(integer.size()) < layout.integerMin)
        integer.insert(integer.begin(), '0');
    // Grouping comes after the zero padding, so padded zeros are grouped too.
    if (layout.thousands)
        integer = groupThousands(integer);
    std::string out = layout.prefix + integer;
    if (!decimals.empty())
        out += "." + decimals;
    return out + exponentText + layout.suffix;
}

} // namespace

std::string FormatWithPattern(std::string_view pattern, double x) {
    if (pattern.empty() || !std::isfinite(x))
        return FormatNumber(x);
    const std::vector<std::string_view> parts = sections(pattern);
    // Zero uses the third section only when it is present and not empty; otherwise it falls to the
    // first.
    if (x == 0.0 && parts.size() >= 3 && !parts[2].empty())
        return formatSection(readLayout(parts[2]), 0.0);
    if (x < 0.0) {
        // The second section gets the magnitude and no sign is added, so any sign must be written
        // in that section.
        if (parts.size() >= 2 && !parts[1].empty())
            return formatSection(readLayout(parts[1]), -x);
        const Layout layout = readLayout(parts[0]);
        const std::string shown = formatSection(layout, -x);
        // A value that rounds to zero shows no sign.
        return shown.find_first_of("123456789") == std::string::npos ? shown : "-" + shown;
    }
    return formatSection(readLayout(parts[0]), x);
}

} // namespace hanu::runtime::core
