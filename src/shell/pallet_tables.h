// The object palette of the main window as data: its pages and their buttons.
#pragma once

#include <span>

namespace hanu::shell {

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

} // namespace hanu::shell
