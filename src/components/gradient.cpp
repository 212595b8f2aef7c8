/*
 * Works out the colours of a gradient step by step, moving each RGB channel from the first colour
 * to the second with a rounded integer multiply-divide, so that step 1 is exactly the first colour
 * and step n exactly the second.
 */
#include "components/gradient.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace hanu::components {
namespace {

// MulDiv: a × b / c rounded half away from zero.
int mulDiv(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long half = std::llabs(static_cast<long long>(c)) / 2;
    const bool negative = (product < 0) != (c < 0);
    // Adding half the divisor to the magnitude before dividing rounds .5 away from zero; for
    // example, 1 × 255 / 2 gives (255 + 1) / 2 = 128.
    const long long magnitude = (std::llabs(product) + half) / std::llabs(static_cast<long long>(c));
    return static_cast<int>(negative ? -magnitude : magnitude);
}

} // namespace

QColor GradientStep(const QColor& a, const QColor& b, int i, int n) {
    if (i < 1 || i > n)
        throw std::out_of_range("ColorIndex can't be less than 1 or greater than " + std::to_string(n));
    // A single step is the first colour.
    if (n == 1)
        return a;
    // Example: a red channel from 0 to 255 over 3 steps gives 0, 0 + mulDiv(1, 255, 2) = 128, and
    // 255.
    const auto channel = [&](int from, int to) { return from + mulDiv(i - 1, to - from, n - 1); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

} // namespace hanu::components
