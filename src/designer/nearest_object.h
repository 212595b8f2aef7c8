// Keyboard navigation between objects: the nearest object of the same window in a direction.
#pragma once

#include "objects/component.h"
#include "objects/editing/direction.h"

namespace hanu::designer {

using objects::editing::Direction;

// Among the controls owned by the current object's window (those with a parent), those
// whose left (Left/Right) or top (Up/Down) is strictly smaller (Left/Up) or greater
// (Right/Down) than the current object's; the one with the greatest (Left/Up) or smallest
// (Right/Down) such coordinate, the first found winning a tie. Null when there is none.
objects::Component* NearestObject(const objects::Component& current, Direction direction);

} // namespace hanu::designer
