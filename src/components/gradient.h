// The colour gradients of the drawn components: the colours of a run of steps between two
// colours.
#pragma once

#include <QColor>

namespace hanu::components {

// Step `i` (1 … n) of a gradient of `n` steps from `a` to `b`; each channel moves by
// (i − 1)·(b − a)/(n − 1), rounded. Throws std::out_of_range "ColorIndex can't be less than 1
// or greater than n" for an index outside 1 … n.
QColor GradientStep(const QColor& a, const QColor& b, int i, int n);

} // namespace hanu::components
