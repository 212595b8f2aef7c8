/*
 * Finds or makes a designed window's main menu and runs the modal menu editor on it. MainMenuOf
 * prefers the owned main-menu component named by the window's "Menu" property, then the first
 * owned one, and otherwise adopts a new one under a unique name and points "Menu" at it.
 * EditWindowMenu runs TMenu_f on that menu, reports whether it changed and then posts a
 * select-object request with no object.
 */
#include "editors/menu_editor/menu_editor.h"

#include "editors/menu_editor/menu_form.h"
#include "objects/creation.h"
#include "objects/unique_names.h"
#include "project/environment_messages.h"

namespace hanu::editors {

using objects::Component;

Component& MainMenuOf(Component& window) {
    const std::string& menuName = window.HasProperty("Menu") ? window.GetText("Menu") : std::string();
    Component* first = nullptr;
    for (const auto& owned : window.components()) {
        if (owned->className() != objects::MainMenuClass().className)
            continue;
        if (owned->Name() == menuName)
            return *owned;
        if (!first)
            first = owned.get();
    }
    if (first)
        return *first;
    auto menu = std::make_unique<Component>(objects::MainMenuClass());
    menu->SetName(objects::UniqueComponentName(window, objects::kMainMenuName));
    Component& adopted = window.Adopt(std::move(menu), window);
    if (window.HasProperty("Menu"))
        window.Set("Menu", adopted.Name());
    return adopted;
}

bool EditWindowMenu(QWidget* parent, Component& window, project::EnvironmentBus* bus) {
    bool changed = false;
    {
        // The editor is scoped to this block, so it is destroyed before the post; by the time
        // listeners see the request, TMenu_f::Open is already null.
        TMenu_f editor(parent, MainMenuOf(window));
        editor.exec();
        changed = editor.changed();
    }
    if (bus)
        bus->Post(project::UM_SELECT_OBJECT, static_cast<Component*>(nullptr));
    return changed;
}

} // namespace hanu::editors
