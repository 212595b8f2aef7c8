// What the running program knows of its windows before it creates any: every window block
// is read once for its objects (names, class names, user-function heads) so that names in
// texts resolve as the checker resolved them, and the init text is split into the init
// commands and the load lines that follow them.
#pragma once

#include "objects/component.h"
#include "runtime/program_data.h"
#include "script/memory_project.h"

#include <memory>
#include <string>
#include <vector>

namespace hanu::script {
class ScriptSystem;
}

namespace hanu::runtime::host {

inline constexpr int kFunctionSlots = 10;

// The init text: trailing lines of exactly the form _QVLoad_Wnd("…"); are load lines; all
// before them are the init commands (which may themselves hold line breaks).
struct InitParts {
    std::string commands;
    std::vector<std::string> loadLines; // each line as it stands
};
InitParts SplitInitText(std::string_view initText);

// The head and the body of a user-function object's slot (CP949).
std::string FunctionHead(const objects::Component& function, int slot);
std::string FunctionBody(const objects::Component& function, int slot);

// Makes a window and its objects (with their user functions) known to the checker's view
// of the program under the window's name.
void DeclareWindow(const objects::Component& window, const std::string& name, script::ScriptSystem& system,
                   script::MemoryProject& project);

// The windows of a built program: a fresh model of any block, and the checker's view of all
// of them (objects and user functions of every window), filled into `project`.
class ProgramModel {
public:
    // Throws what the block readers throw for a damaged block.
    ProgramModel(const ProgramData& data, script::ScriptSystem& system, script::MemoryProject& project);

    // A new model of the window stored under that name (Latin case ignored); null when the
    // program has no such window.
    std::unique_ptr<objects::Component> readWindow(std::string_view name) const;
    // Whether the window's block says it shows when loaded.
    bool shownWhenLoaded(std::string_view name) const;

private:
    const ProgramData& data_;
};

} // namespace hanu::runtime::host
