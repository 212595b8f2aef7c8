// Numbers as texts and the four-decimal rule of comparisons.
//
// Canonical text: an integral value below 1e15 in magnitude prints as a plain decimal
// ("3", "-12"); any other value with 15 significant digits, trailing zeros dropped, in
// exponent form ("1.5E+20", "1E-7") when its decimal exponent is below -5 or at least 15.
//
// Parsing: blanks (bytes up to 32) trimmed at both ends; an optional sign, digits with at
// most one point, an optional exponent E±digits; at least one digit.
//
// Comparing: each side is first rounded to 15 significant digits (removing binary noise),
// then to a count of ten-thousandths with halves to even, and the counts compare. Sides
// beyond the range of such counts compare as doubles.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hanu::runtime::core {

std::string FormatNumber(double x);
std::optional<double> ParseNumberText(std::string_view text);

// -1, 0 or 1 by the four-decimal rule.
int CompareNumbers(double a, double b);
// The value is not zero by the four-decimal rule (conditions of numbers).
bool IsNonZero(double x);

// A number of 15 significant digits nearest to x.
double RoundToSignificant15(double x);

} // namespace hanu::runtime::core
