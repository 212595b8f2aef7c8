/*
 * Computes new rectangles for a group of objects: aligning an edge or a centre, equalising widths
 * or heights, or spacing them evenly along one axis. Arrange works on a copy and leaves the input
 * unchanged. The spacing modes share one routine parameterised by an Axis, a pair of member
 * pointers that selects left and width or top and height.
 */
#include "objects/editing/arrangement.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

namespace hanu::objects::editing {
namespace {

// One axis of a rectangle: position and extent.
struct Axis {
    // Member pointers let gapOf and space read either axis with the same code.
    int Rect::*position;
    int Rect::*extent;
};
constexpr Axis kAcross{&Rect::left, &Rect::width};
constexpr Axis kDown{&Rect::top, &Rect::height};

int end(const Rect& r, Axis a) { return r.*a.position + r.*a.extent; }

// On an empty span these return the int limits; Arrange returns before calling them in that case.
int smallest(std::span<const Rect> bounds, auto value) {
    int result = std::numeric_limits<int>::max();
    for (const Rect& r : bounds)
        result = std::min(result, value(r));
    return result;
}
int largest(std::span<const Rect> bounds, auto value) {
    int result = std::numeric_limits<int>::min();
    for (const Rect& r : bounds)
        result = std::max(result, value(r));
    return result;
}

// The gap of object i: the smallest distance from its far edge to the near edge of another
// object that starts at or after it; only distances >= 0 (largest-gap spacing) or > 0
// (smallest-gap spacing) count.
std::optional<int> gapOf(std::span<const Rect> bounds, std::size_t i, Axis a, bool largestGap) {
    std::optional<int> gap;
    for (std::size_t j = 0; j < bounds.size(); ++j) {
        // Only objects starting at or after object i count, so its gap looks forward along the
        // axis.
        if (j == i || bounds[j].*a.position < bounds[i].*a.position)
            continue;
        const int distance = bounds[j].*a.position - end(bounds[i], a);
        if (largestGap ? distance < 0 : distance <= 0)
            continue;
        gap = gap ? std::min(*gap, distance) : distance;
    }
    return gap;
}

std::vector<Rect> space(std::span<const Rect> bounds, Axis a, bool largestGap) {
    std::vector<Rect> result(bounds.begin(), bounds.end());
    std::optional<int> gap;
    for (std::size_t i = 0; i < bounds.size(); ++i)
        if (const auto g = gapOf(bounds, i, a, largestGap))
            gap = !gap ? *g : largestGap ? std::max(*gap, *g) : std::min(*gap, *g);
    if (!gap)
        return result;

    // Rows: objects sharing a position, visited from the first position on.
    std::map<int, std::vector<std::size_t>> rows;
    for (std::size_t i = 0; i < bounds.size(); ++i)
        rows[bounds[i].*a.position].push_back(i);
    std::optional<int> previousEnd;
    for (const auto& [position, members] : rows) {
        // The first row keeps its position; each later row starts one gap after the previous row's
        // furthest end. Continuing the example, largest gives lefts 0, 30, 60 and smallest 0, 20,
        // 40.
        const int placed = previousEnd ? *previousEnd + *gap : position;
        int rowEnd = std::numeric_limits<int>::min();
        for (std::size_t i : members) {
            result[i].*a.position = placed;
            rowEnd = std::max(rowEnd, end(result[i], a));
        }
        previousEnd = rowEnd;
    }
    return result;
}

} // namespace

std::vector<Rect> Arrange(Arrangement arrangement, std::span<const Rect> bounds) {
    std::vector<Rect> result(bounds.begin(), bounds.end());
    if (bounds.empty())
        return result;
    const auto each = [&](auto change) {
        for (Rect& r : result)
            change(r);
        return result;
    };
    switch (arrangement) {
    case Arrangement::AlignTop: {
        const int top = smallest(bounds, [](const Rect& r) { return r.top; });
        return each([&](Rect& r) { r.top = top; });
    }
    case Arrangement::AlignBottom: {
        const int bottom = largest(bounds, [](const Rect& r) { return r.top + r.height; });
        return each([&](Rect& r) { r.top = bottom - r.height; });
    }
    case Arrangement::AlignLeft: {
        const int left = smallest(bounds, [](const Rect& r) { return r.left; });
        return each([&](Rect& r) { r.left = left; });
    }
    case Arrangement::AlignRight: {
        const int right = largest(bounds, [](const Rect& r) { return r.left + r.width; });
        return each([&](Rect& r) { r.left = right - r.width; });
    }
    case Arrangement::AlignMiddles: {
        const int top = smallest(bounds, [](const Rect& r) { return r.top; });
        const int bottom = largest(bounds, [](const Rect& r) { return r.top + r.height; });
        // Example: a group spanning top 0 to bottom 100 places a 30-high object at 50 - 15 = 35;
        // integer division rounds toward zero.
        return each([&](Rect& r) { r.top = (top + bottom) / 2 - r.height / 2; });
    }
    case Arrangement::AlignCentres: {
        const int left = smallest(bounds, [](const Rect& r) { return r.left; });
        const int right = largest(bounds, [](const Rect& r) { return r.left + r.width; });
        return each([&](Rect& r) { r.left = (left + right) / 2 - r.width / 2; });
    }
    case Arrangement::WidthLargest: {
        const int width = largest(bounds, [](const Rect& r) { return r.width; });
        return each([&](Rect& r) { r.width = width; });
    }
    case Arrangement::WidthSmallest: {
        const int width = smallest(bounds, [](const Rect& r) { return r.width; });
        return each([&](Rect& r) { r.width = width; });
    }
    case Arrangement::HeightLargest: {
        const int height = largest(bounds, [](const Rect& r) { return r.height; });
        return each([&](Rect& r) { r.height = height; });
    }
    case Arrangement::HeightSmallest: {
        const int height = smallest(bounds, [](const Rect& r) { return r.height; });
        return each([&](Rect& r) { r.height = height; });
    }
    case Arrangement::SpaceAcrossLargest: return space(bounds, kAcross, true);
    case Arrangement::SpaceAcrossSmallest: return space(bounds, kAcross, false);
    case Arrangement::SpaceDownLargest: return space(bounds, kDown, true);
    case Arrangement::SpaceDownSmallest: return space(bounds, kDown, false);
    }
    // Reached only for a value outside the enumerators, and returns the copy unchanged.
    return result;
}

} // namespace hanu::objects::editing
