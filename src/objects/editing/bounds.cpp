/*
 * Reads and writes an object's Left, Top, Width and Height properties as a Rect, finds the client
 * size of a container, and looks up a window's component by its component name. The helpers below
 * narrow the stored integers to int on reading and widen them back to std::int64_t on writing.
 */
#include "objects/editing/bounds.h"

#include <algorithm>

namespace hanu::objects::editing {
namespace {

constexpr std::string_view kLeft = "Left";
constexpr std::string_view kTop = "Top";
constexpr std::string_view kWidth = "Width";
constexpr std::string_view kHeight = "Height";

// Narrows GetInteger's result to int; every bounds reader here goes through it.
int intOf(const Component& c, std::string_view name) { return static_cast<int>(c.GetInteger(name)); }

} // namespace

bool HasBounds(const Component& component) {
    return component.HasProperty(kLeft) && component.HasProperty(kTop) && component.HasProperty(kWidth) &&
           component.HasProperty(kHeight);
}

Rect BoundsOf(const Component& component) {
    return {intOf(component, kLeft), intOf(component, kTop), intOf(component, kWidth), intOf(component, kHeight)};
}

void SetBounds(Component& component, Rect bounds) {
    component.Set(kLeft, std::int64_t{bounds.left});
    component.Set(kTop, std::int64_t{bounds.top});
    // A non-visual object takes only the new position, and its stored width and height are not
    // touched.
    if (isNonVisualKind(component.kind()))
        return;
    // Clamped at zero, so a one-pixel narrowing nudge on a width of 0 stores 0, not -1.
    component.Set(kWidth, std::int64_t{std::max(bounds.width, 0)});
    component.Set(kHeight, std::int64_t{std::max(bounds.height, 0)});
}

Size ClientSizeOf(const Component& container) {
    if (container.kind() == kind::Form) {
        const int width = intOf(container, "ClientWidth");
        const int height = intOf(container, "ClientHeight");
        // A form whose ClientWidth or ClientHeight is zero or negative falls through to its outer
        // Width and Height.
        if (width > 0 && height > 0)
            return {width, height};
    }
    return {intOf(container, kWidth), intOf(container, kHeight)};
}

Component* FindComponent(Component& window, std::string_view componentName) {
    if (componentName.empty())
        return nullptr;
    if (window.Name() == componentName)
        return &window;
    // Only the window's own components list is searched, and the first owned component with that
    // name is returned.
    for (const auto& owned : window.components())
        if (owned->Name() == componentName)
            return owned.get();
    return nullptr;
}

} // namespace hanu::objects::editing
