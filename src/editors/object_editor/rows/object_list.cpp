/*
 * Builds the sorted entries of the object list for a window: the window itself, the menu items
 * under each main-menu holder among its components, and each control that has a form somewhere
 * above it. Menu items directly under the main menu are listed unless named kPopupMenuHolder.
 * Deeper items are listed unless their own parent has that name, so the holder's popup menus are
 * skipped while the items inside them still appear.
 */
#include "editors/object_editor/rows/object_list.h"

#include <algorithm>

namespace hanu::editors {
namespace {

using objects::Component;
namespace kind = objects::kind;

// The menu items below `item` whose parent is not the popup-menu holder.
void addMenuDescendants(Component& item, std::vector<ObjectListEntry>& entries) {
    for (Component* child : item.children()) {
        if (child->kind() != kind::MenuItem)
            continue;
        // A child of the holder is skipped here but still recursed into, so its own children are
        // listed.
        if (item.QVName() != kPopupMenuHolder)
            entries.push_back({ObjectListText(*child), child});
        addMenuDescendants(*child, entries);
    }
}

// Climbs parents until it reaches a form; a control whose chain ends with no form above it is left
// out of the list.
bool placedOnForm(const Component& control) {
    const Component* parent = control.parent();
    while (parent && parent->kind() != kind::Form)
        parent = parent->parent();
    return parent != nullptr;
}

} // namespace

std::string ObjectListText(const Component& object) { return objects::ObjectListEntry(object.kind(), object.QVName()); }

std::vector<ObjectListEntry> ObjectListEntries(Component* window) {
    std::vector<ObjectListEntry> entries;
    if (!window)
        return entries;
    entries.push_back({ObjectListText(*window), window});
    for (const auto& owned : window->components()) {
        Component& c = *owned;
        if (c.kind() == kind::NoObject && c.classInfo() == &objects::MainMenuClass()) {
            for (Component* top : c.children()) {
                if (top->kind() != kind::MenuItem)
                    continue;
                if (top->QVName() != kPopupMenuHolder)
                    entries.push_back({ObjectListText(*top), top});
            }
            for (Component* top : c.children())
                if (top->kind() == kind::MenuItem)
                    addMenuDescendants(*top, entries);
        } else if (c.classInfo() && c.classInfo()->isControl && c.kind() != kind::Form && placedOnForm(c)) {
            entries.push_back({ObjectListText(c), &c});
        }
    }
    // The sort is stable, so entries with equal text keep their collection order, the window entry
    // first among them.
    std::ranges::stable_sort(entries, {}, &ObjectListEntry::text);
    return entries;
}

} // namespace hanu::editors
