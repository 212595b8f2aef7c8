// Reading and writing an object's bounds in its parent's client coordinates, the client
// size of a container, and finding a window's component by its component name.
#pragma once

#include "objects/component.h"
#include "objects/creation.h"

#include <string_view>

namespace hanu::objects::editing {

// Whether the component has bounds of its own (menus and menu items do not).
bool HasBounds(const Component& component);
// Throws std::out_of_range for a component without bounds.
Rect BoundsOf(const Component& component);
// Sets the bounds. A negative width or height becomes 0; a non-visual object keeps its
// fixed 32 × 32 size and takes only the position.
void SetBounds(Component& component, Rect bounds);

struct Size {
    int width = 0;
    int height = 0;
};
// The client area of a container: a window's client size (its outer size while none is
// stored), any other object's own width and height.
Size ClientSizeOf(const Component& container);

// The window itself or one of the components it owns with that component name; null when
// there is none (an empty name finds nothing).
Component* FindComponent(Component& window, std::string_view componentName);

} // namespace hanu::objects::editing
