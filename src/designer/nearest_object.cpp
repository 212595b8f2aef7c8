/*
 * Finds the control of the same window that lies next in a direction, for keyboard navigation, by
 * comparing only the one coordinate that the direction names.
 */
#include "designer/nearest_object.h"

namespace hanu::designer {

objects::Component* NearestObject(const objects::Component& current, Direction direction) {
    const bool horizontal = direction == Direction::Left || direction == Direction::Right;
    const bool smaller = direction == Direction::Left || direction == Direction::Up;
    const std::string_view coordinate = horizontal ? "Left" : "Top";
    // An object without that coordinate has no neighbour, so navigation stops here.
    if (!current.HasProperty(coordinate))
        return nullptr;
    const std::int64_t own = current.GetInteger(coordinate);
    objects::Component* best = nullptr;
    std::int64_t bestValue = 0;
    for (const auto& owned : current.window().components()) {
        objects::Component& candidate = *owned;
        if (&candidate == &current || !candidate.parent() || !candidate.classInfo() ||
            !candidate.classInfo()->isControl)
            continue;
        const std::int64_t value = candidate.GetInteger(coordinate);
        if (smaller ? value >= own : value <= own)
            continue;
        // The strict comparison keeps the first candidate on a tie: with its own Left at 100 and
        // candidates at 40, 80 and 80 going Left, the first 80 wins.
        if (!best || (smaller ? value > bestValue : value < bestValue)) {
            best = &candidate;
            bestValue = value;
        }
    }
    return best;
}

} // namespace hanu::designer
