// The menu editor on a designed window's main menu, opened modally from the object editor.
#pragma once

#include "objects/component.h"
#include "project/environment_bus.h"

#include <QWidget>

namespace hanu::editors {

// "(메뉴)": the modal menu editor on a window's main menu; true when the menu changed (the
// caller then rebuilds the designed window's menu view and posts 2039). When it closes, the
// select-object request 2040 with no object goes to `bus` (when given).
bool EditWindowMenu(QWidget* parent, objects::Component& window, project::EnvironmentBus* bus = nullptr);

// The window's main menu (the owned menu component its "Menu" names, or the first one);
// made and set as its menu when the window has none.
objects::Component& MainMenuOf(objects::Component& window);

} // namespace hanu::editors
