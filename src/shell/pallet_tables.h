// The main window's menu, tool buttons and palette buttons as data.
#pragma once

#include <span>

namespace hanu::shell {

// One item of the main menu. Level 0 is a menu of the menu bar, level 1 an item of it,
// level 2 an item of a submenu.
struct MenuEntry {
    const char* name;
    const char* caption;
    const char* shortcut; // a real menu shortcut ("" none)
    const char* hint;     // "" none; "\r\n" breaks lines
    int level;
    bool separatorBefore = false;
};
std::span<const MenuEntry> MenuEntries();

// A tool button: its name, hint and the menu item whose command it runs.
struct ToolButtonEntry {
    const char* name;
    const char* hint;
    const char* command;
};
std::span<const ToolButtonEntry> FileToolButtons();    // "파일"
std::span<const ToolButtonEntry> ProjectToolButtons(); // "작업"

// A palette button: its name and tag (the hint is the script type name of its kind).
struct PaletteEntry {
    const char* name;
    int tag;
};
inline constexpr int kPaletteStandard = 0;
inline constexpr int kPaletteMultimedia = 1;
inline constexpr int kPaletteDatabase = 2;
inline constexpr int kPaletteCount = 3;
std::span<const PaletteEntry> PaletteEntries(int page);
// "표준 도구", "멀티미디어", "데이터베이스".
const char* PaletteName(int page);

// The items whose enabled state follows the open project, and the buttons.
std::span<const char* const> ProjectCommandNames();

} // namespace hanu::shell
