// How the object editor's event page hands an event, or a user function's slot, to the
// command editor, and how the main window asks it for the whole-project listing and for
// storing the open text before a run. The command editor implements it; the others set it
// up and open it. While no command editor is attached, the event page opens nothing.
#pragma once

#include "objects/component.h"
#include "objects/identifiers.h"

#include <string>

namespace hanu::editors {

class CommandEditorLink {
public:
    virtual ~CommandEditorLink() = default;

    // Off: the editor works on one object's event (or function slot), not on the project.
    virtual void SetWholeProjectMode(bool on) = 0;
    virtual void SetTargetWindow(objects::Component* window) = 0;
    virtual void SetTargetObject(objects::Component* object) = 0;
    // The caption of the row the editor was opened from (CP949).
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetTargetEvent(objects::EventId event) = 0;
    // The slot 0–9 of a user-function object (with target event 2).
    virtual void SetFunctionSlot(int slot) = 0;
    // Opens the editor on a command text (CP949).
    virtual void OpenEditor(const std::string& text) = 0;
    // Opens the declaration (head) of the user function being edited (CP949).
    virtual void OpenDeclaration(const std::string& head) = 0;
    // Shows the whole-project listing (CP949) in whole-project mode; OK there stores nothing.
    virtual void ShowAllCommands(const std::string& listing) = 0;
    // Stores the open text as OK does; the main window calls it before a run while the
    // editor is shown.
    virtual void Command_OKClick() = 0;
    virtual bool IsShown() const = 0;
};

} // namespace hanu::editors
