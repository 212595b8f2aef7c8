// Object kinds: which class implements a designed object, the script type name the command
// language uses for it, the palette button that creates it and its context-help key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hanu::objects {

using ObjectKind = std::uint8_t;

namespace kind {
inline constexpr ObjectKind Form = 0;
inline constexpr ObjectKind Function = 1;
inline constexpr ObjectKind MenuItem = 2;
inline constexpr ObjectKind MultiLabel = 3;
inline constexpr ObjectKind Edit = 4;
inline constexpr ObjectKind Memo = 5;
inline constexpr ObjectKind CheckBox = 6;
inline constexpr ObjectKind RadioButton = 7;
inline constexpr ObjectKind ListBox = 8;
inline constexpr ObjectKind ComboBox = 9;
inline constexpr ObjectKind GroupBox = 10;
inline constexpr ObjectKind Panel = 11;
inline constexpr ObjectKind BitBtn = 12;
inline constexpr ObjectKind StringGrid = 13;
inline constexpr ObjectKind MulImage = 14;
inline constexpr ObjectKind ScrollBar = 15;
inline constexpr ObjectKind Splitter = 16;
inline constexpr ObjectKind Timer = 17;
inline constexpr ObjectKind MediaPlayer = 18;
inline constexpr ObjectKind OleContainer = 19;
inline constexpr ObjectKind OSDialog = 20;
inline constexpr ObjectKind ProgressBar = 21;
inline constexpr ObjectKind ColorDialog = 22;
inline constexpr ObjectKind FontDialog = 23;
inline constexpr ObjectKind MultiBtn = 24;
inline constexpr ObjectKind PrintDialog = 25;
inline constexpr ObjectKind Label = 26;
inline constexpr ObjectKind Dock = 27;
inline constexpr ObjectKind Toolbar = 28;
inline constexpr ObjectKind AniGif = 29;
inline constexpr ObjectKind FileVw = 30;
inline constexpr ObjectKind DirTree = 31;
inline constexpr ObjectKind PowCvs = 32;
inline constexpr ObjectKind Table = 33;
inline constexpr ObjectKind SQL = 34;
inline constexpr ObjectKind DBGrid = 35;
inline constexpr ObjectKind NoObject = 36;
} // namespace kind

inline constexpr int kKindCount = 37;
// The last kind that names a class of designed objects; the class-name search stops after it.
inline constexpr ObjectKind kLastObjectKind = kind::DBGrid;

// Palette tag 0: no palette button pressed (the selection arrow).
inline constexpr int kNoPaletteTag = 0;
// A kind without a palette button (windows and menu items).
inline constexpr int kNoPaletteButton = -1;

// A context-help key: the keyword appended to the web help address and the context
// number of the help file. An empty keyword with context 0 means "no help".
struct HelpKey {
    std::string_view keyword;
    int context = 0;
    bool empty() const { return keyword.empty() && context == 0; }
    friend bool operator==(const HelpKey&, const HelpKey&) = default;
};

bool isValidKind(int value);

// The class-name table entry of a kind (ASCII, spelled as the table spells it).
std::string_view KindClassName(ObjectKind kind);
// The script type name (CP949), e.g. "ㅎ버튼".
const std::string& KindTypeName(ObjectKind kind);
// Finds the kind of a live object from its class name: upper-cased comparison with the
// class-name table, entries 0..35 in order; anything else is kind 36.
ObjectKind KindOfClassName(std::string_view className);
// Finds a kind by its script type name (exact CP949 comparison); 36 when none matches.
ObjectKind KindOfTypeName(std::string_view typeName);

int KindPaletteTag(ObjectKind kind);
// The kind a palette button selects; 36 for tag 0 and for unknown tags.
ObjectKind KindOfPaletteTag(int tag);
HelpKey KindHelpKey(ObjectKind kind);

// Kinds that may receive a newly created visual object as its parent.
bool isContainerKind(ObjectKind kind);
// Kinds shown as 32 × 32 icon panels and always parented to the window.
bool isNonVisualKind(ObjectKind kind);
// Kinds bound to a table or query object through their script name `QVDataSource`.
bool isDataAwareKind(ObjectKind kind);

// The object list entry: type name, ": " and the script name (all CP949).
std::string ObjectListEntry(ObjectKind kind, std::string_view scriptName);

} // namespace hanu::objects
