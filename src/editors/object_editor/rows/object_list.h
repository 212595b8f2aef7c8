// The entries of the object editor's object list for a window: the window itself, its menu
// items (but not the popup-menu holder "PopMenuMng" and the popup menus directly under it)
// and every control placed on it, each as "ㅎ종류: 이름", in text order.
#pragma once

#include "objects/component.h"

#include <string>
#include <vector>

namespace hanu::editors {

struct ObjectListEntry {
    std::string text; // CP949
    objects::Component* object = nullptr;
};

// The name of the menu item that holds a window's popup menus.
inline constexpr std::string_view kPopupMenuHolder = "PopMenuMng";

std::vector<ObjectListEntry> ObjectListEntries(objects::Component* window);
// The entry text of one object.
std::string ObjectListText(const objects::Component& object);

} // namespace hanu::editors
