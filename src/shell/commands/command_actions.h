// The main window's commands as Qt sees them: one QAction per command id, made from the
// command table together with the menus of the menu bar and the tool buttons, and the
// enabled state and hints of all of them set in one place from the state of the environment.
#pragma once

#include "shell/commands/command_table.h"

#include <array>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QToolButton;

namespace hanu::shell {

// What the enabled-when and needs columns read.
struct CommandState {
    bool workbench = false; // the parts the commands act on are attached
    bool commandEditor = false; // the command editor is attached
    bool projectOpen = false;
    bool recentProjects = false;
    bool currentObject = false;
};

// Whether the command can be carried out at all in this state.
bool Available(const CommandRow& row, const CommandState& state);
// Whether its item and button are enabled.
bool Enabled(const CommandRow& row, const CommandState& state);

class CommandActions {
public:
    // The text of an item or button whose command is not available.
    static constexpr const char* kNotAvailable = "이 명령은 아직 사용할 수 없습니다.";

    // Adds the tool bars and the menu bar of the table to `window`; choosing an item or
    // clicking a button calls `run` with the command's id.
    CommandActions(QMainWindow& window, std::function<void(CommandId)> run);

    QAction* action(CommandId id) const { return actions_[IndexOf(id)]; }
    // Null when the command has no tool button.
    QToolButton* button(CommandId id) const { return buttons_[IndexOf(id)]; }
    QMenu* menu(MenuId id) const { return menus_[IndexOf(id)]; }
    // The submenu a command's item opens, or null.
    QMenu* submenu(CommandId id) const;

    // Every item and button enabled exactly as its row says; an unavailable one says so in
    // its hint.
    void Apply(const CommandState& state);

private:
    void addToolBars(QMainWindow& window, const std::function<void(CommandId)>& run);
    void addMenus(QMainWindow& window, const std::function<void(CommandId)>& run);

    std::array<QAction*, kCommandCount> actions_{};
    std::array<QToolButton*, kCommandCount> buttons_{};
    std::array<const ToolButtonRow*, kCommandCount> buttonRows_{};
    std::array<QMenu*, kMenuCount> menus_{};
};

} // namespace hanu::shell
