// Alignment, equal sizes and equal spacing of the selected objects, as pure functions on
// their bounds (in the order of the selection). Divisions truncate toward zero.
#pragma once

#include "objects/creation.h"

#include <span>
#include <vector>

namespace hanu::objects::editing {

enum class Arrangement {
    AlignTop,          // top := smallest top
    AlignBottom,       // bottom edges on the largest bottom
    AlignLeft,         // left := smallest left
    AlignRight,        // right edges on the largest right
    AlignMiddles,      // vertical centres on one line ("수평")
    AlignCentres,      // horizontal centres on one line ("수직")
    WidthLargest,
    WidthSmallest,
    HeightLargest,
    HeightSmallest,
    SpaceAcrossLargest,  // horizontal spacing with the largest gap
    SpaceAcrossSmallest, // horizontal spacing with the smallest gap
    SpaceDownLargest,    // vertical spacing with the largest gap
    SpaceDownSmallest,   // vertical spacing with the smallest gap
};

// The bounds the objects get. Spacing keeps objects that share a top (a left, across) together
// as one row and leaves every object where it is when no object has a gap to another.
std::vector<Rect> Arrange(Arrangement arrangement, std::span<const Rect> bounds);

} // namespace hanu::objects::editing
