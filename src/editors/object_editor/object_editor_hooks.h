// What the object editor asks of the rest of the environment. The environment sets each
// hook; one that is not set does nothing.
#pragma once

#include "objects/component.h"
#include "objects/object_kind.h"

#include <QPoint>

#include <functional>
#include <string>
#include <string_view>

namespace hanu::editors {

struct ObjectEditorHooks {
    // The current window of the project (the object list's window), or null.
    std::function<objects::Component*()> currentWindow;
    // Whether a window of the project has that name.
    std::function<bool(std::string_view)> isWindowName;
    // The main window's window menu follows a renamed window.
    std::function<void(const std::string& oldName, const std::string& newName)> renameWindowItem;
    // The project's record of a renamed window.
    std::function<void(const std::string& oldName, const std::string& newName)> renameWindow;
    // The project's record of a window: visible at start.
    std::function<void(objects::Component& window, bool visible)> setStartVisible;
    // The designed window's view of an object follows the model.
    std::function<void(objects::Component& object)> syncView;
    // The object becomes the only selected object of the designer.
    std::function<void(objects::Component& object)> selectOnly;
    // The designed window comes back to the top.
    std::function<void(objects::Component& window)> raiseWindow;
    // The designed window got other border icons: shown again without taking the activation.
    std::function<void(objects::Component& window)> recreateFrame;
    // A right press on the editor: the designer brings its palette up at the mouse.
    std::function<void(QPoint globalPosition)> rightPress;
    // The text grid's option dialog of the companion library; false when it is missing (the
    // environment has said so).
    std::function<bool(objects::Component& grid)> viewGridOption;
    // The project's execute folder (CP949): relative database paths name files in it.
    std::function<std::string()> executeFolder;
};

} // namespace hanu::editors
