// The stable names of the main window's commands and menus. Everything about a command —
// its menu item, tool button, shortcut, enabled state and what it does — hangs off its id;
// the component names of the items are only what the items are called.
#pragma once

#include <cstddef>

namespace hanu::shell {

enum class CommandId {
    // File
    NewProject,
    OpenProject,
    RecentProjects, // the submenu of recent projects
    SaveProject,
    SaveProjectAs,
    NewWindow,
    OpenWindow,
    SaveWindow,
    SaveWindowAs,
    CloseWindow,
    Exit,
    // Edit
    Undo,
    Copy,
    Cut,
    Paste,
    Delete,
    BringToFront,
    SendToBack,
    // Project
    ProjectManager,
    AllCommands,
    EditInitCommands,
    Run,
    Terminate,
    MakeDebugExecutable,
    MakeExecutable,
    Options,
    // Tools
    DatabaseWizard,
    // Help
    About,
    Help,
};
inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(CommandId::Help) + 1;

constexpr std::size_t IndexOf(CommandId id) { return static_cast<std::size_t>(id); }

// The menus of the menu bar, in their order.
enum class MenuId { File, Edit, Window, Project, Tools, Help };
inline constexpr std::size_t kMenuCount = static_cast<std::size_t>(MenuId::Help) + 1;

constexpr std::size_t IndexOf(MenuId id) { return static_cast<std::size_t>(id); }

} // namespace hanu::shell
