// Shortcut texts: the classic spellings of menu shortcuts ("F1", "Ctrl+A", "Shift+Ctrl+F5",
// "Ins", "Alt+Bksp") and the stored shortcut values they stand for (a virtual-key code in
// the low byte, 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt). One table serves the environment's
// editor and the runtime, so both spell every shortcut alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::objects {

inline constexpr std::int64_t kShortCutShift = 0x2000;
inline constexpr std::int64_t kShortCutCtrl = 0x4000;
inline constexpr std::int64_t kShortCutAlt = 0x8000;

// The text of a stored shortcut: modifiers in the order Shift, Ctrl, Alt, then the key's
// name. Empty for no shortcut (0) and for a key the table does not name.
std::string ShortCutText(std::int64_t shortcut);
// The stored value of a text (modifier names and key names compare ignoring Latin case);
// std::nullopt for a text that is not a shortcut.
std::optional<std::int64_t> ShortCutOfText(std::string_view text);

// "[없음]" (CP949): what the editor shows, and offers first, for no shortcut.
const std::string& NoShortCutText();
// The entries of the editor's shortcut list, in order: "[없음]", F1–F12, Ctrl+F1–Ctrl+F12,
// Shift+F1–Shift+F12, Shift+Ctrl+F1–Shift+Ctrl+F12, Ctrl+A–Ctrl+Z, then Ins, Shift+Ins,
// Ctrl+Ins, Del, Shift+Del, Ctrl+Del, Alt+Bksp, Shift+Alt+Bksp.
const std::vector<std::string>& ShortCutListTexts();

} // namespace hanu::objects
