// The main window's commands as data: one row per command with its item, caption, shortcut,
// hint, action and the rule that enables it; the menus of the menu bar; the tool buttons,
// each running the command of its id.
#pragma once

#include "shell/commands/command_id.h"

#include <QStyle>

#include <span>

namespace hanu::shell {

class TPallet_f;

// What a command does: a command of the main window.
using CommandAction = void (TPallet_f::*)();

// When an available command is enabled.
enum class EnabledWhen {
    Always,         // with or without a project
    ProjectOpen,    // while a project is open (EnableProjectCommands / DisableProjectCommands)
    RecentProjects, // while the recent-projects list has items
    CurrentObject,  // while the current window has a current object
};

// What a command needs to be available at all. An unavailable command stays disabled, and
// its item and button say that it is not available yet.
enum class Needs {
    Nothing,   // works on its own
    Workbench, // the project model, the designer's selection and the error window
    CommandEditor, // the workbench and the command editor
    Later,     // comes with a later part of the environment
};

// How the item sits in its menu.
enum ItemFlag : unsigned {
    kPlainItem = 0,
    kSeparatorBefore = 1u << 0,
    kHiddenItem = 1u << 1,
    kSubmenuItem = 1u << 2, // the item opens a submenu whose items carry the action
};

struct CommandRow {
    CommandId id;
    MenuId menu;
    const char* objectName;
    const char* caption;
    const char* shortcut; // a real menu shortcut ("" none); the function keys written into
                          // some captions belong to the design surface's key handler
    const char* hint;     // "" none; "\r\n" breaks lines
    CommandAction action; // null: the item does nothing itself
    EnabledWhen enabledWhen;
    Needs needs;
    unsigned flags;
};

// A menu of the menu bar.
struct MenuRow {
    MenuId id;
    const char* objectName;
    const char* caption;
    const char* hint;
};

enum class ToolBarId { File, Project };

struct ToolBarRow {
    ToolBarId id;
    const char* objectName;
    const char* caption;
};

// A tool button: its hint and picture; a click runs its command.
struct ToolButtonRow {
    ToolBarId bar;
    const char* objectName;
    const char* hint;
    CommandId command;
    QStyle::StandardPixmap picture;
};

// In menu order, which is also the order of the ids.
std::span<const CommandRow> CommandRows();
const CommandRow& CommandRowOf(CommandId id);
std::span<const MenuRow> MenuRows();
std::span<const ToolBarRow> ToolBarRows();
// Left to right, the file tool bar first.
std::span<const ToolButtonRow> ToolButtonRows();

} // namespace hanu::shell
