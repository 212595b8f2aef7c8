// The rounding the drawn components share: to the nearest integer, halves to even.
#pragma once

#include <cmath>

namespace hanu::components {

inline int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

} // namespace hanu::components
