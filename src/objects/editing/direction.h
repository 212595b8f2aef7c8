// The four directions of the arrow keys: nudging the selection and moving to the nearest
// object.
#pragma once

namespace hanu::objects::editing {

enum class Direction { Left, Up, Right, Down };

} // namespace hanu::objects::editing
