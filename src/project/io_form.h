// TIOForm: the project model's record of one window of the project.
#pragma once

#include "objects/component.h"
#include "script/project_view.h"

#include <memory>
#include <string>

namespace hanu::project {

struct TIOForm {
    // The member table the checker resolves names with.
    script::TMemberIndex Members;
    // The designed window while it is loaded; null: the window is inactive (it belongs to
    // the project and its file is known, but it is not open).
    std::unique_ptr<objects::Component> Form;
    // The window's QVVisibled as last taken from its form.
    bool StartVisible = false;
    // Changed since last written to its file; a new window starts modified.
    bool Modified = false;
    // Full path of the window file; empty until first saved.
    std::string FileName;
    // The current object of this window, or null.
    objects::Component* CurrentObject = nullptr;

    bool loaded() const { return Form != nullptr; }
};

} // namespace hanu::project
