// What the designer asks of the project model: which window and which object are current,
// and the project-level effects of the environment messages the design surface handles.
#pragma once

#include "objects/component.h"

#include <string>

namespace hanu::designer {

class DesignerHost {
public:
    virtual ~DesignerHost() = default;

    // The current window's model, or null.
    virtual objects::Component* CurrentWindowForm() const = 0;
    // Makes the window of that script name current (nothing for an unknown name).
    virtual void SetCurrentWindow(const std::string& scriptName) = 0;
    // The current object of the current window, or null.
    virtual objects::Component* CurrentObject() const = 0;
    // Null clears it; an object of another window changes nothing.
    virtual void SetCurrentObject(objects::Component* object) = 0;
    virtual void MarkModified() = 0;
    // 2 (cancelled), 3, 6 or 7.
    virtual int AskSaveProject() = 0;
    virtual void CloseProject() = 0;
    virtual std::string ProjectName() const = 0;
    virtual void SetProjectName(const std::string& name) = 0;
};

// The palette as the designer sees it.
class PaletteLink {
public:
    virtual ~PaletteLink() = default;
    virtual objects::ObjectKind SelectedKind() const = 0;
    virtual void ReleasePaletteButtons() = 0;
};

} // namespace hanu::designer
