// The canonical number text, number parsing and the four-decimal comparison.
#include "runtime/core/value/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace hanu::runtime::core::test {
namespace {

// Integers lose the decimal point and -0 shows as 0. 1/3 gives fifteen significant 3s. Values of
// size 1e15 or more, or below 1e-5, switch to E notation: 999999999999999 stays plain while 1e15
// becomes 1E+15, and 0.00001 stays plain while 0.000001 becomes 1E-6.
TEST(NumberText, CanonicalForms) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {3.0, "3"},
        {-12.0, "-12"},
        {0.5, "0.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456.789, "123456.789"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {-2.5e-7, "-2.5E-7"},
        {0.00001, "0.00001"},
        {0.000001, "1E-6"},
        {12345678901234.5, "12345678901234.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value), c.text) << c.value;
}

// Blanks around the text, a leading sign, a missing digit on either side of the point, and an
// exponent in either letter case are all accepted.
TEST(NumberText, Parsing) {
    const struct {
        const char* text;
        double value;
    } accepted[] = {
        {"3", 3.0}, {" -12 ", -12.0}, {"+4.5", 4.5}, {".5", 0.5}, {"5.", 5.0}, {"1E3", 1000.0}, {"2.5e-2", 0.025},
    };
    for (const auto& c : accepted) {
        const auto parsed = ParseNumberText(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*parsed, c.value) << c.text;
    }
    // Rejected: empty or blank text, a lone sign, two points, an exponent with no digits or no
    // mantissa, trailing letters, hex, inner blanks, and an exponent beyond double range.
    for (const char* bad : {"", " ", "-", "1.2.3", "1E", "12a", "0x10", "1 2", "E5", "1e999"})
        EXPECT_FALSE(ParseNumberText(bad).has_value()) << bad;
    // Every canonical text reads back as its number.
    for (double x : {0.1, -7.25, 1.5e20, 2.5e-7, 123456789012345.0, 1.0 / 3.0})
        EXPECT_EQ(FormatNumber(*ParseNumberText(FormatNumber(x))), FormatNumber(x));
}

TEST(NumberText, FourDecimalComparison) {
    const struct {
        double a, b;
        int order;
    } cases[] = {
        {0.1 + 0.2, 0.3, 0},
        {1.00004, 1.0, 0},
        {1.00005, 1.0, 0},      // 1.0000|5 rounds to even: 1.0000
        {1.00015, 1.0002, 0},   // 1.0001|5 rounds to even: 1.0002
        {1.00006, 1.0, 1},
        {-1.00005, -1.0, 0},
        {-1.00006, -1.0, -1},
        {0.00005, 0.0, 0},
        {0.00015, 0.0002, 0},
        {2.0, 3.0, -1},
        {1e15, 1e15 + 1, -1},   // beyond the counts: plain doubles
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompareNumbers(c.a, c.b), c.order) << c.a << " vs " << c.b;
    // IsNonZero uses the same four-decimal threshold, so 0.00004 counts as zero and 0.00006 does
    // not.
    EXPECT_FALSE(IsNonZero(0.00004));
    EXPECT_TRUE(IsNonZero(0.00006));
}

} // namespace
} // namespace hanu::runtime::core::test
