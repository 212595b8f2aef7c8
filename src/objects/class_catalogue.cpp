// The published properties of every class of designed objects, in stream order, with the
// defaults of the class library they are built on. The event-text properties of each kind
// are added from the kind's event lists, so a class has exactly the "QVOn…" properties of
// its kind.
#include "objects/property_descriptor.h"

#include "objects/kind_lists.h"
#include "objects/text_table.h"
#include "objects/value_domains.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <stdexcept>

namespace hanu::objects {
namespace {

using D = PropertyDescriptor;
using T = PropertyType;

// Builds an integer descriptor that is written only when its value differs from `def` and does not
// follow any parent value. `row` stays `kNoRow` unless given, so `ClassInfo::indexOfRow` can find
// the property only when a row is passed.
constexpr D Int(std::string_view name, std::int64_t def = 0, PropertyId row = kNoRow) {
    return {name, T::Integer, def, {}, Domain::None, Storage::WhenNotDefault, InheritedFrom::None, row};
}
// A boolean default is kept in the integer default field as 1 or 0. `DefaultValueOf` turns it back
// into a `bool` by testing it against zero.
constexpr D Bool(std::string_view name, bool def, PropertyId row = kNoRow) {
    return {name, T::Boolean, def ? 1 : 0, {}, Domain::None, Storage::WhenNotDefault, InheritedFrom::None, row};
}
// Unlike the other helpers, the row comes before the default. A string with a default text
// therefore has to pass `kNoRow` explicitly, as `PosTextSuffix` and the font names do. The integer
// default is unused and set to 0.
constexpr D Str(std::string_view name, PropertyId row = kNoRow, std::string_view def = {}) {
    return {name, T::String, 0, def, Domain::None, Storage::WhenNotDefault, InheritedFrom::None, row};
}
// The default of an enum is the integer position inside `domain`. The meaning of each value lives
// with the domain, not here.
constexpr D Enum(std::string_view name, Domain domain, std::int64_t def, PropertyId row = kNoRow) {
    return {name, T::Enum, def, {}, domain, Storage::WhenNotDefault, InheritedFrom::None, row};
}
// The default of a set is a bit mask over `domain`, usually built with `bit()`.
constexpr D Set(std::string_view name, Domain domain, std::int64_t def, PropertyId row = kNoRow) {
    return {name, T::Set, def, {}, domain, Storage::WhenNotDefault, InheritedFrom::None, row};
}
// Colour descriptors are always tied to `Domain::Colors`, so callers pass only a name, a default
// and an optional row.
constexpr D Color(std::string_view name, std::int64_t def, PropertyId row = kNoRow) {
    return {name, T::Color, def, {}, Domain::Colors, Storage::WhenNotDefault, InheritedFrom::None, row};
}
constexpr D Cursor(std::string_view name, std::int64_t def, PropertyId row = kNoRow) {
    return {name, T::Cursor, def, {}, Domain::Cursors, Storage::WhenNotDefault, InheritedFrom::None, row};
}
constexpr D Lines(std::string_view name, PropertyId row = kNoRow) {
    return {name, T::StringList, 0, {}, Domain::None, Storage::WhenNotDefault, InheritedFrom::None, row};
}
constexpr D Bytes(std::string_view name, PropertyId row = kNoRow) {
    return {name, T::Binary, 0, {}, Domain::None, Storage::WhenNotDefault, InheritedFrom::None, row};
}
constexpr D Ref(std::string_view name, PropertyId row = kNoRow) {
    return {name, T::Reference, 0, {}, Domain::None, Storage::WhenNotDefault, InheritedFrom::None, row};
}
// These modifiers take the descriptor by value and return the changed copy. They nest freely, as
// in `Inherited(Always(...), from)`, and never touch the shared constants they are applied to.
constexpr D Always(D d) {
    d.storage = Storage::Always;
    return d;
}
// Only sets the `trimmed` flag. Its effect belongs to whoever reads the descriptor.
constexpr D Trimmed(D d) {
    d.trimmed = true;
    return d;
}
// Marks which parent flag the property follows. `colorOf`, `kCtl3D`, `kShowHint` and the font
// pieces are the users of this modifier.
constexpr D Inherited(D d, InheritedFrom from) {
    d.inherited = from;
    return d;
}

// Bit masks of set defaults.
constexpr std::int64_t bit(int i) { return std::int64_t{1} << i; }
// Bits 0 and 1, which is the value 3.
constexpr std::int64_t kAnchorsLeftTop = bit(0) | bit(1);
// Bits 0, 1 and 2, which is the value 7.
constexpr std::int64_t kBorderIconsDefault = bit(0) | bit(1) | bit(2);
// Bit 0, which is the value 1. `kBigBoldFont` uses it as its style.
constexpr std::int64_t kFontBold = bit(0);

// Pixel height of a font of `points` points on the 96-dpi screen the windows are designed on.
constexpr std::int64_t fontHeight(int points) { return -((points * 96 + 36) / 72); }
// Equal to `fontHeight(8)`: (8·96+36)/72 = 804/72 = 11 by integer division, negated to -11.
constexpr std::int64_t kDefaultFontHeight = -11; // 8 pt

// A font: the nested properties of the class library's font, written when the control
// does not take its parent's font.
constexpr std::array<D, 6> font(std::string_view name, std::int64_t height, std::int64_t style,
                                InheritedFrom from, PropertyId row = property::Font) {
    // Only the charset entry carries the `row`. The other five entries have `kNoRow`, so an editor
    // row lookup lands on `Font.Charset`. Charset has no helper, so its descriptor is spelled out
    // in full. Every entry except `Font.Pitch` is forced to `Always`; pitch is written only when
    // it is not 0. The same `from` is applied to all six entries.
    return {{
        Inherited(Always({"Font.Charset", T::Charset, charset::Default, {}, Domain::Charsets,
                          Storage::WhenNotDefault, InheritedFrom::None, row}),
                  from),
        Inherited(Always(Color("Font.Color", color::WindowText)), from),
        Inherited(Always(Int("Font.Height", height)), from),
        Inherited(Always(Str("Font.Name", kNoRow, name)), from),
        Inherited(Enum("Font.Pitch", Domain::FontPitch, 0), from),
        Inherited(Always(Set("Font.Style", Domain::FontStyles, style)), from),
    }};
}
// Control font that follows the parent's font flag. It is used by every class that has a separate
// after-font part, except the form and the multi-label.
constexpr auto kFont = font("MS Sans Serif", kDefaultFontHeight, 0, InheritedFrom::ParentFont);
// Same values as `kFont` but not inherited, because the form's font does not follow a parent.
constexpr auto kFormFont = font("MS Sans Serif", kDefaultFontHeight, 0, InheritedFrom::None);
// Height `fontHeight(16)` = -((1536+36)/72) = -(1572/72) = -21, with the bold style mask and no
// inheritance. Only the multi-label uses it.
constexpr auto kBigBoldFont = font("굴림", fontHeight(16), kFontBold, InheritedFrom::None);

// A control scroll bar of a window.
constexpr std::array<D, 6> scrollBar(std::string_view increment, std::string_view margin, std::string_view position,
                                     std::string_view range, std::string_view tracking, std::string_view visible,
                                     PropertyId row) {
    // Only the increment (default 8) carries the row. Margin, position and range default to 0,
    // tracking to false and visible to true, and these five have no row.
    return {{Int(increment, 8, row), Int(margin, 0), Int(position, 0), Int(range, 0), Bool(tracking, false),
             Bool(visible, true)}};
}
// The form lists both scroll-bar groups before its other properties, so these twelve entries come
// right after its bounds in stream order.
constexpr auto kHorzScrollBar =
    scrollBar("HorzScrollBar.Increment", "HorzScrollBar.Margin", "HorzScrollBar.Position", "HorzScrollBar.Range",
              "HorzScrollBar.Tracking", "HorzScrollBar.Visible", 58);
constexpr auto kVertScrollBar =
    scrollBar("VertScrollBar.Increment", "VertScrollBar.Margin", "VertScrollBar.Position", "VertScrollBar.Range",
              "VertScrollBar.Tracking", "VertScrollBar.Visible", 102);

// Every component: the component's tag and the script name.
constexpr D kComponent[] = {Int("Tag"), Str("QVName", property::Name)};
// Position and size of a control (always written).
constexpr D kBounds[] = {Always(Int("Left", 0, property::Left)), Always(Int("Top", 0, property::Top)),
                         Always(Int("Width", 0, property::Width)), Always(Int("Height", 0, property::Height))};
// Position of a non-visual object on the window ("(좌변)", "(윗변)").
constexpr D kNonVisualBounds[] = {Always(Int("Left", 0, property::NonVisualLeft)),
                                  Always(Int("Top", 0, property::NonVisualTop)), Always(Int("Width", 32)),
                                  Always(Int("Height", 32))};
// A one-element array. The class tables pick its only entry as `kPopMenu[0]`.
constexpr D kPopMenu[] = {Str("QVPopMenu", property::PopupMenu)};

// Pieces shared by the platform's controls.
constexpr D kAlign = Enum("Align", Domain::Align, 0, 8);
// `kAlign` and `kAlignment` are distinct properties with separate rows. Both default to 0.
constexpr D kAlignment = Enum("Alignment", Domain::Alignment, 0, 9);
// Default mask 3 (see `kAnchorsLeftTop`). It has no editor row.
constexpr D kAnchors = Set("Anchors", Domain::Anchors, kAnchorsLeftTop);
constexpr D kAutoSize = Bool("AutoSize", false, 117);
// The shared caption carries the `property::Caption` row. `kPanelCaption` below has the same name
// but no row.
constexpr D kCaption = Str("Caption", property::Caption);
// The caption of the panel a non-visual object is drawn on (empty; no editor row).
constexpr D kPanelCaption = Str("Caption");
// Follows the parent's Ctl3D flag and defaults to true. `kParentCtl3D` is the matching flag
// property.
constexpr D kCtl3D = Inherited(Bool("Ctl3D", true, 38), InheritedFrom::ParentCtl3D);
constexpr D kCursor = Cursor("Cursor", cursor::Default, 25);
constexpr D kDragCursor = Cursor("DragCursor", cursor::Drag, 34);
// `kDragMode` has no row, unlike `kDragCursor`.
constexpr D kDragMode = Enum("DragMode", Domain::DragMode, 0);
constexpr D kEnabled = Bool("Enabled", true, 40);
constexpr D kHint = Str("Hint", 57);
// The two `ParentColor` variants share name and row and differ only in the default. The classes
// whose colour defaults to the parent pick the `true` one.
constexpr D kParentColorFalse = Bool("ParentColor", false, 120);
constexpr D kParentColorTrue = Bool("ParentColor", true, 120);
constexpr D kParentCtl3D = Bool("ParentCtl3D", true, 121);
constexpr D kParentFont = Bool("ParentFont", true, 85);
constexpr D kParentShowHint = Bool("ParentShowHint", true, 108);
// Always written, even when false, and follows the parent's show-hint flag. The form uses its own
// plain `ShowHint` instead.
constexpr D kShowHint = Inherited(Always(Bool("ShowHint", false, 94)), InheritedFrom::ParentShowHint);
// -1 is the stored default for the tab order.
constexpr D kTabOrder = Int("TabOrder", -1, 112);
// The two `TabStop` variants share name and row. Group boxes, panels and radio buttons take the
// `false` default.
constexpr D kTabStopTrue = Bool("TabStop", true, 113);
constexpr D kTabStopFalse = Bool("TabStop", false, 113);
constexpr D kVisible = Bool("Visible", true, property::Visible);
constexpr D kReadOnly = Bool("ReadOnly", false, 123);

// Without a second argument, the colour follows the parent's colour flag. Form, multi-label, dock
// and toolbar pass `InheritedFrom::None`, and the media player builds its colour without this
// helper.
constexpr D colorOf(std::int64_t def, InheritedFrom from = InheritedFrom::ParentColor) {
    return Inherited(Color("Color", def, property::Color), from);
}

// Data binding of the data-aware kinds.
// The platform's data-source reference itself is never stored: it is resolved from
// `QVDataSource` (a stored reference from another writer is kept as it was stored).
constexpr D kDataBinding[] = {Str("DataField", 165), Str("QVDataSource", 164)};

// ---- The classes, own and inherited published properties (besides component, bounds and events).

constexpr D kForm[] = {
    Ref("ActiveControl"), Bool("AutoScroll", true, 10), Set("BorderIcons", Domain::BorderIcons, kBorderIconsDefault, 99),
    Enum("BorderStyle", Domain::FormBorderStyle, 2, 16), kCaption, Int("ClientHeight", 0, 35),
    Int("ClientWidth", 0, 36), colorOf(color::BtnFace, InheritedFrom::None), kCtl3D, kCursor, kEnabled,
};
// The form uses plain `ParentFont` and `ShowHint` descriptors with false defaults instead of the
// shared inherited ones. `QVVisibled` shares the `property::Visible` row, and the form has no
// other property with that row.
constexpr D kFormAfterFont[] = {
    Enum("FormStyle", Domain::FormStyle, 0), kHint, Bytes("Icon.Data", property::Icon), Bool("KeyPreview", false, 65),
    Ref("Menu", 68), Always(Bool("OldCreateOrder", false)), Bool("ParentFont", false, 85), kPopMenu[0],
    Enum("Position", Domain::Position, 0), Enum("PrintScale", Domain::PrintScale, 1, 141), Bool("Scaled", true, 89),
    Bool("ShowHint", false, 94), Enum("WindowState", Domain::WindowState, 0),
    // The gradient caption of the window.
    Color("CaptionColorLeftActive", color::Teal, 144), Color("CaptionColorRightActive", color::ActiveCaption, 146),
    Color("CaptionColorLeftInactive", color::InactiveCaption, 145),
    Color("CaptionColorRightInactive", color::Black, 147), Bool("StandardColors", false, 148),
    // Own properties.
    Enum("QVFORMSTYLE", Domain::FormStyle, 0), Always(Bool("QVVisibled", false, property::Visible)),
    Always(Bool("MainFormed", false, 149)),
};
// Written by the window itself after its published properties.
constexpr D kFormDefined[] = {Always(Int("PixelsPerInch", 96)), Always(Int("TextHeight", 13))};

// Only `DLLName` is trimmed. The ten head strings and ten body strings have no editor row and
// default to empty.
constexpr D kFuncProc[] = {
    kPanelCaption, kPopMenu[0], Trimmed(Str("DLLName", 154)), Always(Bool("DLLUsed", false, 155)),
    Enum("CallConvtn", Domain::CallConvention, 0),
    Str("Fun0Head"), Str("Fun1Head"), Str("Fun2Head"), Str("Fun3Head"), Str("Fun4Head"),
    Str("Fun5Head"), Str("Fun6Head"), Str("Fun7Head"), Str("Fun8Head"), Str("Fun9Head"),
    Str("Fun0"), Str("Fun1"), Str("Fun2"), Str("Fun3"), Str("Fun4"),
    Str("Fun5"), Str("Fun6"), Str("Fun7"), Str("Fun8"), Str("Fun9"),
};

// Menu items are not controls, so `build` gives them no bounds. Their stream is Tag, QVName, then
// these twelve entries.
constexpr D kMenuItem[] = {
    Bytes("Bitmap.Data", 109), Bool("Break", false), kCaption, Bool("Checked", false, 21), Bool("Default", false),
    kEnabled, Int("GroupIndex"), kHint, Int("ImageIndex", -1), Bool("RadioItem", false),
    Int("ShortCut", 0, 152), kVisible,
};

// The whole property list of the main-menu class is Tag, QVName and this flag. Its kind is
// `kind::NoObject`, so `build` adds no event properties.
constexpr D kMainMenu[] = {Bool("AutoMerge", false)};

// `ArtStyle` defaults to bits 1, 2 and 3, which is 14.
constexpr D kMultiLabel[] = {
    kAlign, kCursor, kDragCursor, kDragMode, kHint, kParentShowHint, kShowHint, kVisible, kPopMenu[0],
    Set("ArtStyle", Domain::ArtStyle, bit(1) | bit(2) | bit(3), 84), Lines("Items.Strings", property::Items),
};
// The colour does not follow a parent. `TextAlign` reuses the `kAlignment` domain and row under
// another name.
constexpr D kMultiLabelAfterFont[] = {
    Bool("Transparent", true, 114), colorOf(color::BtnFace, InheritedFrom::None), Bytes("Bitmap.Data", 109),
    Color("ShadowColor", color::Gray, 92), Color("OutlineColor", color::White, 83), Int("ShadowLength", 2, 93),
    Enum("TextAlign", Domain::Alignment, 0, 9),
};

// `AutoSize` here is its own descriptor, with default true and no row, not the shared `kAutoSize`,
// which defaults to false.
constexpr D kEdit[] = {
    kAnchors, Bool("AutoSelect", true), Bool("AutoSize", true), Enum("BorderStyle", Domain::BorderStyle, 1, 18),
    colorOf(color::Window), kCtl3D, kCursor, kDragCursor, kDragMode, kEnabled,
};
constexpr D kEditAfterFont[] = {
    Bool("HideSelection", true, 122), kHint, Int("MaxLength", 0, 70), kParentColorFalse, kParentCtl3D, kParentFont,
    kParentShowHint, Int("PasswordChar", 0, 119), kReadOnly, kShowHint, kTabOrder, kTabStopTrue,
    Str("Text", property::Text), kVisible, kPopMenu[0],
};

// The memo declares `DataField` and `QVDataSource` itself at the end of its after-font part. For
// that reason its row in `buildAll` does not also append `kDataBinding`.
constexpr D kMemo[] = {
    kAlign, kAlignment, kAnchors, Enum("BorderStyle", Domain::BorderStyle, 1, 18), colorOf(color::Window), kCtl3D,
    kCursor, kDragCursor, kDragMode, kEnabled,
};
constexpr D kMemoAfterFont[] = {
    Bool("HideSelection", true, 122), kHint, Lines("Lines.Strings", property::Items), Int("MaxLength", 0, 70),
    kParentColorFalse, kParentCtl3D, kParentFont, kParentShowHint, Bool("PlainText", false, 87),
    Enum("ScrollBars", Domain::ScrollStyle, 0, 90), kShowHint, kTabOrder, kTabStopTrue, kVisible,
    Bool("WantReturns", true, 124), Bool("WantTabs", false, 125), Bool("WordWrap", true, 126), kPopMenu[0],
    // Own properties.
    Str("DataField", 165), Bool("AutoDisplay", true), kReadOnly, Str("QVDataSource", 164),
};

// The colour follows the parent (default `BtnFace`) and `ParentColor` defaults to true. Check box
// and radio button share this leading part apart from the trailing items of their after-font
// parts.
constexpr D kCheckBox[] = {
    kAlignment, kAnchors, kCaption, Bool("Checked", false, 21), colorOf(color::BtnFace), kCtl3D, kCursor,
    kDragCursor, kDragMode, kEnabled,
};
// `Glyph.Data` reuses the same row as the other picture-data properties of other classes. `State`
// has no row.
constexpr D kCheckBoxAfterFont[] = {
    kHint, kParentColorTrue, kParentCtl3D, kParentFont, kParentShowHint, kShowHint,
    Enum("State", Domain::CheckBoxState, 0), kTabOrder, kTabStopTrue, kVisible, Bytes("Glyph.Data", 109),
    Str("ValueChecked", 174), Str("ValueUnchecked", 175), kPopMenu[0],
};

constexpr D kRadioButton[] = {
    kAlignment, kAnchors, kCaption, Bool("Checked", false, 21), colorOf(color::BtnFace), kCtl3D, kCursor,
    kDragCursor, kDragMode, kEnabled,
};
// The radio button defaults `TabStop` to false, the check box to true.
constexpr D kRadioButtonAfterFont[] = {
    kHint, kParentColorTrue, kParentCtl3D, kParentFont, kParentShowHint, kShowHint, kTabOrder, kTabStopFalse,
    kVisible, Bytes("Glyph.Data", 109), kPopMenu[0],
};

// The list box gets its data fields from `kListBoxAfterFont`, not from `kDataBinding`.
constexpr D kListBox[] = {
    kAlign, kAnchors, Enum("BorderStyle", Domain::BorderStyle, 1, 18), colorOf(color::Window), kCtl3D, kCursor,
    kDragCursor, kDragMode, kEnabled,
};
// `Items.Strings` carries the `property::Items` row, the same row used by the memo lines and the
// multi-label items.
constexpr D kListBoxAfterFont[] = {
    kHint, Bool("IntegralHeight", false), Int("ItemHeight", 16), Lines("Items.Strings", property::Items),
    kParentColorFalse, kParentCtl3D, kParentFont, kParentShowHint, kShowHint, kTabOrder, kTabStopTrue, kVisible,
    kPopMenu[0],
    // Own and re-published properties.
    Str("DataField", 165), Str("QVDataSource", 164), Bool("MultiSelect", false, 75),
    Bool("Sorted", false, 127), Int("Columns", 0, 26),
};

// `Style` leads the stream here. `DropDownCount` defaults to 8.
constexpr D kComboBox[] = {
    Enum("Style", Domain::ComboStyle, 0, 24), kAnchors, colorOf(color::Window), kCtl3D, kCursor, kDragCursor,
    kDragMode, Int("DropDownCount", 8, 39), kEnabled,
};
// The data fields are at the tail of this part, so the combo box row in `buildAll` adds no
// `kDataBinding`.
constexpr D kComboBoxAfterFont[] = {
    kHint, Int("ItemHeight", 16), Lines("Items.Strings", property::Items), Int("MaxLength", 0, 70),
    kParentColorFalse, kParentCtl3D, kParentFont, kParentShowHint, kShowHint, Bool("Sorted", false, 127),
    kTabOrder, kTabStopTrue, Str("Text", property::Text), kVisible, kPopMenu[0],
    Str("DataField", 165), Str("QVDataSource", 164),
};

// A group box has no alignment or border style, only the common control pieces with a
// parent-following colour.
constexpr D kGroupBox[] = {
    kAlign, kAnchors, kCaption, colorOf(color::BtnFace), kCtl3D, kCursor, kDragCursor, kDragMode, kEnabled,
};
constexpr D kGroupBoxAfterFont[] = {
    kHint, kParentColorTrue, kParentCtl3D, kParentFont, kParentShowHint, kShowHint, kTabOrder, kTabStopFalse,
    kVisible, kPopMenu[0],
};

// `BorderStyle` defaults to 0 here, while the other bordered classes default it to 1. `BevelOuter`
// defaults to 2.
constexpr D kPanel[] = {
    kAlign, kAlignment, kAnchors, Enum("BevelInner", Domain::PanelBevel, 0, 134),
    Enum("BevelOuter", Domain::PanelBevel, 2, 135), Int("BevelWidth", 1, 136), Int("BorderWidth", 0, 19),
    Enum("BorderStyle", Domain::BorderStyle, 0, 18), kCaption, colorOf(color::BtnFace), kCtl3D, kCursor,
    kDragCursor, kDragMode, kEnabled,
};
// Besides the usual flags, the panel adds a picture and a centring flag at the end.
constexpr D kPanelAfterFont[] = {
    kHint, kParentColorFalse, kParentCtl3D, kParentFont, kParentShowHint, kShowHint, kTabOrder, kTabStopFalse,
    kVisible, kPopMenu[0], Bytes("Picture.Data", 158), Bool("Center", false, 159),
};

// The bit button has neither a colour nor a Ctl3D property.
constexpr D kBitBtn[] = {
    kAnchors, Bool("Cancel", false), kCaption, kCursor, Bool("Default", false), kDragCursor, kDragMode, kEnabled,
};
// `Margin` defaults to -1, `NumGlyphs` to 1 and `Spacing` to 4. `ModalResult` has no row.
constexpr D kBitBtnAfterFont[] = {
    Bytes("Glyph.Data", 109), kHint, Enum("Kind", Domain::BitBtnKind, 0, 13),
    Enum("Layout", Domain::ButtonLayout, 0, 14), Int("Margin", -1, 106), Int("ModalResult", 0),
    Int("NumGlyphs", 1, 107), kParentFont, kParentShowHint, kShowHint, Int("Spacing", 4, 111), kTabOrder,
    kTabStopTrue, kVisible, kPopMenu[0],
};

// `RowCount` is listed before `FixedRows` on purpose, since the lists are in stream order. Both
// counts default to 5, and the fixed cols and rows to 1.
constexpr D kStringGrid[] = {
    kAlign, kAnchors, Enum("BorderStyle", Domain::BorderStyle, 1, 18), colorOf(color::Window),
    Int("ColCount", 5, 23), kCtl3D, kCursor, Int("DefaultColWidth", 64, 27), Int("DefaultRowHeight", 24, 30),
    Bool("DefaultDrawing", true, 28), kDragCursor, kDragMode, kEnabled, Color("FixedColor", color::BtnFace, 46),
    Int("FixedCols", 1, 47), Int("RowCount", 5, 81), Int("FixedRows", 1, 48),
};
// `Options` defaults to bits 0 to 4, which is 31. `ScrollBars` defaults to 3.
constexpr D kStringGridAfterFont[] = {
    Int("GridLineWidth", 1, 52), kHint,
    Set("Options", Domain::GridOptions, bit(0) | bit(1) | bit(2) | bit(3) | bit(4), 80), kParentColorFalse,
    kParentCtl3D, kParentFont, kParentShowHint, kShowHint, Enum("ScrollBars", Domain::ScrollStyle, 3, 90),
    kTabOrder, kTabStopTrue, kVisible, kPopMenu[0],
    // The colour string grid of the component pack.
    Enum("Alignment", Domain::GridAlignment, 0, 9), Color("EvenRowColor", color::Window, 41),
    Color("OddRowColor", color::Window, 78), Bytes("FixedPattern.Data", 17), Bytes("EvenRowPattern.Data", 42),
    Bytes("OddRowPattern.Data", 79),
};

// The image has no font part, so its whole list is this one array. `TransFrmed` defaults to false
// and `Draggable` to true.
constexpr D kMulImage[] = {
    Int("BoxWidth", 8), Int("Effect", 0, 118), kAlign, Bool("AutoSize", false, 117), kDragCursor, kDragMode,
    kEnabled, kParentShowHint, Bytes("Picture.Data", 109), kShowHint, kVisible, kCursor, kHint, kPopMenu[0],
    Bool("TransFrmed", false, 115), Bool("Draggable", true), Str("DataField", 165),
    // Own properties.
    Enum("QVBorderStylePrev", Domain::FormBorderStyle, 2), Str("QVDataSource", 164),
};

// The whole scroll-bar class is this one array. `Max` defaults to 100 and `LargeChange` and
// `SmallChange` to 1.
constexpr D kScrollBar[] = {
    kAnchors, kCtl3D, kCursor, kDragCursor, kDragMode, kEnabled, kHint, Enum("Kind", Domain::ScrollBarKind, 0, 128),
    Int("LargeChange", 1, 130), Int("Max", 100, 131), Int("Min", 0, 132), kParentCtl3D, kParentShowHint,
    Int("Position", 0, 133), kShowHint, Int("SmallChange", 1, 129), kTabOrder, kTabStopTrue, kVisible, kPopMenu[0],
};

// `Align` defaults to 3 here instead of `kAlign`'s 0. `Beveled` reuses the row of `kCtl3D`, and
// the cursor default is `cursor::HSplit`.
constexpr D kSplitter[] = {
    Enum("Align", Domain::Align, 3, 8), Bool("AutoSnap", true), Bool("Beveled", false, 38),
    colorOf(color::BtnFace), Cursor("Cursor", cursor::HSplit, 25), kHint, Int("MinSize", 30, 72),
    Bool("ParentColor", true, 120), Enum("ResizeStyle", Domain::SplitterStyle, 2), kVisible, kPopMenu[0],
};

// A non-visual object: `build` gives it `kNonVisualBounds`. Its stream is Tag, QVName, Left, Top,
// Width(32), Height(32), Caption, QVPopMenu, TmEnabled, TmInterval. `TmEnabled` shares the row of
// `kEnabled`.
constexpr D kTimer[] = {kPanelCaption, kPopMenu[0], Bool("TmEnabled", true, 40), Int("TmInterval", 1000, 63)};

// The colour is a plain black `Color`, so it is not marked as inherited, and its `ParentColor`
// defaults to false.
constexpr D kMediaPlayer[] = {
    kAlign, Enum("BevelOuter", Domain::PanelBevel, 2), kCaption, Color("Color", color::Black, property::Color), kCursor, kHint, kParentShowHint, kShowHint,
    kVisible, kPopMenu[0], Bool("ParentColor", false, 120),
    // Own properties.
    Bool("AutoRewind", true, 11), Bool("Shareable", false), Enum("DeviceType", Domain::DeviceType, 0, 32),
    Str("Filename", 43),
};

// The whole OLE container class is this one array, with no separate font part.
constexpr D kOleContainer[] = {
    Bool("AllowInPlace", true, 4), Enum("AutoActivate", Domain::AutoActivate, 2, 6), kAlign, kAnchors,
    Enum("BorderStyle", Domain::BorderStyle, 1, 18), kCaption, colorOf(color::Window), kCtl3D, kCursor,
    kDragCursor, kDragMode, kEnabled, kHint, Bool("Iconic", false, 60), kParentColorFalse, kParentCtl3D,
    kParentShowHint, kShowHint, Enum("SizeMode", Domain::OleSizeMode, 0, 110), kTabOrder, kTabStopTrue, kVisible,
    kPopMenu[0],
};

// `Title` takes the `property::Caption` row, because `kPanelCaption` has none. `Options` defaults
// to bit 2, which is 4.
constexpr D kOSDialog[] = {
    kPanelCaption, kPopMenu[0], Int("FilterIndex", 1, 45), Str("DefaultExt", 29), Str("FileName", 43), Str("Filter", 44),
    Str("InitialDir", 61), Str("Title", property::Caption), Set("Options", Domain::OpenOptions, bit(2), 75),
};

// The progress bar takes the shared `kFont` between these two parts. It has no colour or Ctl3D in
// the leading part.
constexpr D kProgressBar[] = {
    kAlign, kAnchors, kCursor, kDragCursor, kDragMode, kEnabled, kHint,
};
// `ShowBorder` reuses the row of the bordered classes' `BorderStyle`, while the trailing
// `BorderStyle` here has no row. `PosTextSuffix` defaults to the text "%".
constexpr D kProgressBarAfterFont[] = {
    kParentColorFalse, kParentFont, kParentShowHint, kShowHint, kVisible, kPopMenu[0],
    Color("BackgroundColor", color::BtnFace, 137), Bytes("BarBitmap.Data", 109), Color("BarColor1", color::Green, 138),
    Color("BarColor2", color::Yellow, 139), Color("BarColor3", color::Red, 140),
    Enum("BarColorStyle", Domain::BarColorStyle, 2), Color("BorderColor1", color::BtnShadow),
    Color("BorderColor2", color::BtnHighlight), Enum("Direction", Domain::ProgressDirection, 0, 142),
    Int("Max", 100, 131), Int("Min", 0, 132), Int("Position", 0, 133), Str("PosTextPrefix"),
    Str("PosTextSuffix", kNoRow, "%"), Bool("ShowBorder", true, 18), Bool("ShowPosText", true, 143),
    Bool("Sect", false, 98), Enum("Kind", Domain::GaugeKind, 1), Enum("BorderStyle", Domain::BorderStyle, 1),
};

// The dialog's colour is named `QVColor` but takes the `property::Color` row.
constexpr D kColorDialog[] = {kPanelCaption, kPopMenu[0], Color("QVColor", color::Black, property::Color)};

// The font value uses the `QVFont.` prefix, so it is spelled out here instead of through `font()`,
// which fixes the `Font.` names. It follows no parent. As in `font()`, only the charset carries
// the row and only the pitch is written when not default.
constexpr D kFontDialog[] = {
    kPanelCaption, kPopMenu[0],
    Enum("Device", Domain::FontDialogDevice, 0, 31),
    // The dialog's font value.
    Always({"QVFont.Charset", T::Charset, charset::Default, {}, Domain::Charsets, Storage::WhenNotDefault,
            InheritedFrom::None, property::Font}),
    Always(Color("QVFont.Color", color::WindowText)),
    Always(Int("QVFont.Height", kDefaultFontHeight)),
    Always(Str("QVFont.Name", kNoRow, "MS Sans Serif")),
    Enum("QVFont.Pitch", Domain::FontPitch, 0),
    Always(Set("QVFont.Style", Domain::FontStyles, 0)),
};

// Only a text alignment follows the panel caption and pop-up menu.
constexpr D kPrintDialog[] = {kPanelCaption, kPopMenu[0], Enum("TextAlign", Domain::Alignment, 0, 9)};

// `AllowAllUp`, `AutoTextColor` and `Down` come before the cursor in stream order.
constexpr D kMultiBtn[] = {
    Bool("AllowAllUp", false, 3), kAnchors, Bool("AutoTextColor", false, 7), kCaption, colorOf(color::BtnFace),
    kCursor, Bool("Down", false, 33), kDragCursor, kDragMode, kEnabled,
};
// `Style` defaults to 0 in its own domain. The two sound strings are empty by default.
constexpr D kMultiBtnAfterFont[] = {
    Bytes("Glyph.Data", 109), Int("GroupIndex", 0, 53), kHint, Enum("Layout", Domain::ButtonLayout, 0, 14),
    Int("Margin", -1, 106), Int("NumGlyphs", 1, 107), kParentColorFalse, kParentFont, kParentShowHint,
    Bool("Repeating", false, 73), kShowHint, Str("SoundClick", 95), Str("SoundMouseOver", 96),
    Int("Spacing", 4, 111), Enum("Style", Domain::MultiBtnStyle, 0, 74), kVisible, kPopMenu[0],
};

// The label is the user of the shared `kAutoSize`, with default false.
constexpr D kLabel[] = {
    kAlign, kAlignment, kAnchors, kAutoSize, kCaption, colorOf(color::BtnFace), kCursor, kDragCursor, kDragMode,
    kEnabled,
};
// `Transparent` and `WordWrap` default to false here, while the multi-label and the memo default
// them to true.
constexpr D kLabelAfterFont[] = {
    kHint, Enum("Layout", Domain::TextLayout, 0), kParentColorTrue, kParentFont, kParentShowHint, kShowHint,
    Bool("Transparent", false, 114), kVisible, Bool("WordWrap", false, 126), kPopMenu[0],
    // The 3-D label of the component pack.
    Bool("Ctl3DLabel", true, 38), Color("ShadowColor", color::BtnShadow, 92),
    Enum("Style3D", Domain::BevelStyle3D, 0),
};

// The dock has its own non-inherited `Ctl3D` (default true) and a `Position` that shares
// `kAlign`'s row.
constexpr D kDock[] = {
    Bytes("Background.Data", 109), Bool("Ctl3D", true, 38), Bool("BackgroundTransparent", false, 114), colorOf(color::BtnFace, InheritedFrom::None),
    Enum("Position", Domain::DockPosition, 0, 8), Bool("AllowDrag", true, 12), kCursor, kHint, kShowHint,
    kPopMenu[0],
};

// `ClientAreaHeight` and `ClientAreaWidth` share the rows of the form's client size.
constexpr D kToolbar[] = {
    kCaption, Bool("CloseButton", true, 22), colorOf(color::BtnFace, InheritedFrom::None), Int("ClientAreaHeight", 0, 35),
    Int("ClientAreaWidth", 0, 36), kCursor, Bool("DragHandle", true, 153), Bool("FullSize", false, 51), kHint,
    kParentShowHint, kShowHint, kVisible, kPopMenu[0],
};

// The animated image is a single array: `Animated` defaults to false, `Loop` and `Transparent` to
// true.
constexpr D kAniGif[] = {
    kAlign, Bool("Animated", false, 5), Bool("AutoSize", false, 117), kCursor, kDragCursor, kDragMode, kEnabled,
    Int("FrameIndex", 0, 50), Bytes("Image.Data", 109), kHint, Bool("Loop", true, 67), kParentShowHint, kShowHint,
    Bool("Stretch", false, 98), Bool("Transparent", true, 114), kVisible, kPopMenu[0],
};

// `ColumnClick` defaults to true and has no row.
constexpr D kFileVw[] = {
    kAlign, kAnchors, Enum("BorderStyle", Domain::BorderStyle, 1, 18), colorOf(color::Window), Bool("ColumnClick", true),
    kCtl3D, kCursor, kDragCursor, kDragMode, kEnabled,
};
// The names of the trailing entries are used exactly as the stream spells them. Those entries have
// no row.
constexpr D kFileVwAfterFont[] = {
    kHint, Bool("MultiSelect", false, 75), kParentColorFalse, kParentFont, kParentShowHint, kReadOnly, kShowHint,
    kTabOrder, kTabStopTrue, Enum("ViewStyle", Domain::ViewStyle, 0, 160), kVisible, kPopMenu[0],
    Color("ReadOnlyCl", color::Teal), Color("HiddenCl", color::GrayText), Lines("SelFiles.Strings"),
    Bool("EableDrag", false), Str("Path"),
};

// `DirTypes` defaults to bits 4 and 5, which is 48. `DriveTypes` defaults to 0b111111, which is
// 63.
constexpr D kDirTree[] = {
    Enum("BorderStyle", Domain::BorderStyle, 1, 18), Bool("ReadOnStart", true), kDragCursor,
    Set("DirTypes", Domain::DirTypes, bit(4) | bit(5)), Bool("GoBelowRecycleBin", false), Bool("FastLoad", false),
    Str("InitialDirectory"), Set("DriveTypes", Domain::DriveTypes, 0b111111), Bool("ShowShareOverlay", false),
    Bool("AcceptDropFiles", true), kAlign, kAnchors, colorOf(color::Window), kCtl3D, kCursor, kDragMode, kEnabled,
};
// The tree adds nothing of its own after the font.
constexpr D kDirTreeAfterFont[] = {
    kHint, kParentColorFalse, kParentFont, kParentShowHint, kReadOnly, kShowHint, kTabOrder, kTabStopTrue, kVisible,
    kPopMenu[0],
};

// All ten icon properties carry the `property::Icon` row. `indexOfRow(property::Icon)` returns the
// first of them: Tag 0, QVName 1, bounds 2–5, Caption 6, QVPopMenu 7, so `Icon0.Data` is at index
// 8.
constexpr D kPowCvs[] = {
    kPanelCaption, kPopMenu[0], Bytes("Icon0.Data", property::Icon), Bytes("Icon1.Data", property::Icon), Bytes("Icon2.Data", property::Icon),
    Bytes("Icon3.Data", property::Icon), Bytes("Icon4.Data", property::Icon), Bytes("Icon5.Data", property::Icon),
    Bytes("Icon6.Data", property::Icon), Bytes("Icon7.Data", property::Icon), Bytes("Icon8.Data", property::Icon),
    Bytes("Icon9.Data", property::Icon),
};

// `QVReadOnly` has no row. `QVActive` defaults to false.
constexpr D kTable[] = {
    kPanelCaption, kPopMenu[0], Str("QVFilter", 169), Str("QVIndexFiledNames", 170), Str("QVMasterFields", 171),
    Str("QVMasterSource", 172), Bool("QVReadOnly", false), Str("QVTableName", 173), Str("QVConnectPath", 161),
    Bool("QVActive", false, 162),
};

// `QVConnected` and `QVAccept` reuse rows that other classes give to `DLLUsed` and `QVActive`.
// `QVSQL.Strings` is a string list.
constexpr D kSQL[] = {
    kPanelCaption, kPopMenu[0], Bool("QVLoginPrompt", false, 167), Bool("QVConnected", false, 155), Str("QVConnectPath", 161),
    Bool("QVAccept", false, 162), Lines("QVSQL.Strings", 163),
};

// Unlike the string grid, the data grid has no column-count default of 5 here, and its row height
// defaults to 17.
constexpr D kDBGrid[] = {
    kAlign, kAnchors, Enum("BorderStyle", Domain::BorderStyle, 1, 18), colorOf(color::Window), kCtl3D, kCursor,
    Int("DefaultRowHeight", 17, 30), Bool("DefaultDrawing", true, 28), kDragCursor, kDragMode,
    kEnabled, Color("FixedColor", color::BtnFace, 46),
};
// `ColCount` sits in the after-font part with default 0. `QVDataSource` ends the list with no
// `DataField` beside it.
constexpr D kDBGridAfterFont[] = {
    kHint, Int("GridLineWidth", 1, 52), kParentColorFalse, kParentCtl3D, kParentFont, kParentShowHint, kReadOnly,
    Enum("ScrollBars", Domain::ScrollStyle, 3, 90), kShowHint, kTabOrder, kTabStopTrue, kVisible, kPopMenu[0],
    Bool("ShowGlyphs", true, 166), Bool("ShowMemos", false, 168), Bytes("Background.Data", 158),
    Int("ColCount", 0, 23), Str("QVDataSource", 164),
};

// Event-text properties in the order a class declares them; kinds not listed here
// declare theirs in alphabetical order of the property names.
constexpr std::string_view kFormEvents[] = {
    "QVOnWndProc",    "QVOnActivate",  "QVOnClick",     "QVOnClose",     "QVOnCloseQuery", "QVOnCreate",
    "QVOnDblClick",   "QVOnDeactivate", "QVOnDestroy",  "QVOnDragDrop",  "QVOnDragOver",   "QVOnHelp",
    "QVOnHide",       "QVOnKeyDown",   "QVOnKeyPress",  "QVOnKeyUp",     "QVOnMouseDown",  "QVOnMouseMove",
    "QVOnMouseUp",    "QVOnPaint",     "QVOnResize",    "QVOnShow"};
// `eventPropertiesOf` returns these fixed lists exactly as written, without sorting. `QVOnDBError`
// therefore stays first.
constexpr std::string_view kTableEvents[] = {"QVOnDBError",     "QVOnAfterClose", "QVOnAfterOpen",
                                             "QVOnBeforeClose", "QVOnBeforeOpen", "QVOnCalcFields",
                                             "QVOnFilterRecord"};
// The connection events come before the open and close events, in this fixed order.
constexpr std::string_view kSQLEvents[] = {"QVOnDBError",    "QVOnAfterConnect", "QVOnBeforeConnect",
                                           "QVOnPostError",  "QVOnAfterClose",   "QVOnAfterOpen",
                                           "QVOnBeforeClose", "QVOnBeforeOpen",  "QVOnCalcFields",
                                           "QVOnFilterRecord"};

using Parts = std::initializer_list<std::span<const D>>;

// One row of the class table. `build` turns it into a `ClassInfo` by concatenating descriptors in
// stream order.
struct ClassRow {
    // Copied into `ClassInfo::className` as an owned string.
    std::string_view className;
    // Chooses the event properties. `kind::NoObject` gets none.
    ObjectKind kind;
    // Decides whether bounds are added after Tag and QVName. It is also copied into the result.
    bool isControl;
    // Only read when `isControl` is true. It switches to the 32×32 non-visual bounds with their
    // own left and top rows.
    bool nonVisual;
    // The parts are appended one after another, in the order given.
    Parts parts;
    // Appended after the event properties. Only the form row in `buildAll` supplies one.
    std::span<const D> trailing = {};
};

// The form, table and SQL kinds return their fixed lists. Every other kind merges the ids of
// `KindEvents` and `KindAlsoStoredEvents` into names.
std::vector<std::string_view> eventPropertiesOf(ObjectKind k) {
    if (k == kind::Form)
        return {std::begin(kFormEvents), std::end(kFormEvents)};
    if (k == kind::Table)
        return {std::begin(kTableEvents), std::end(kTableEvents)};
    if (k == kind::SQL)
        return {std::begin(kSQLEvents), std::end(kSQLEvents)};
    std::vector<std::string_view> names;
    // Both lists are walked in turn, so an event found in each appears twice until the `unique`
    // step below.
    for (auto list : {KindEvents(k), KindAlsoStoredEvents(k)})
        for (EventId id : list)
            names.push_back(EventPropertyName(id));
    // Sorting orders the `string_view`s by byte-wise comparison, which makes the stream order of
    // these kinds alphabetical.
    std::ranges::sort(names);
    // `std::unique` removes only adjacent repeats, so it has to run after the sort. The erase then
    // drops the left-over tail.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Stream order is: Tag and QVName, bounds for controls, the row's parts, the event-text
// properties, then the trailing part. For the form that gives bounds, both scroll-bar groups,
// `kForm`, the font, `kFormAfterFont`, the events, and finally `PixelsPerInch` and `TextHeight`.
ClassInfo build(const ClassRow& row) {
    ClassInfo info;
    info.className = std::string(row.className);
    info.kind = row.kind;
    info.isControl = row.isControl;
    // Copies each descriptor by value into `info.properties`, so the result does not refer back to
    // the constant tables.
    auto add = [&](std::span<const D> part) {
        for (const D& d : part)
            info.properties.push_back(d);
    };
    add(kComponent);
    if (row.isControl)
        add(row.nonVisual ? std::span<const D>(kNonVisualBounds) : std::span<const D>(kBounds));
    for (std::span<const D> part : row.parts)
        add(part);
    // The main-menu row is skipped here because its kind has no event list.
    if (row.kind != kind::NoObject)
        for (std::string_view name : eventPropertiesOf(row.kind))
            info.properties.push_back({name, T::EventText});
    add(row.trailing);
    // Must run after the last descriptor is appended, because it rebuilds `defaults` and the name
    // index from the final list.
    info.finish();
    return info;
}

// `ClassOfKind` takes a row's position as its kind value, and `MainMenuClass` takes the last row.
// The rows must therefore stay in kind order, with `TMainMenu` at the end.
std::vector<ClassInfo> buildAll() {
    const ClassRow rows[] = {
        {"TQVForm", kind::Form, true, false, {kHorzScrollBar, kVertScrollBar, kForm, kFormFont, kFormAfterFont}, kFormDefined},
        {"TQVFunction", kind::Function, true, true, {kFuncProc}},
        {"TQVMenuItem", kind::MenuItem, false, false, {kMenuItem}},
        {"TQVMultiLabel", kind::MultiLabel, true, false, {kMultiLabel, kBigBoldFont, kMultiLabelAfterFont, kDataBinding}},
        {"TQVEdit", kind::Edit, true, false, {kEdit, kFont, kEditAfterFont, kDataBinding}},
        {"TQVMemo", kind::Memo, true, false, {kMemo, kFont, kMemoAfterFont}},
        {"TQVCheckBox", kind::CheckBox, true, false, {kCheckBox, kFont, kCheckBoxAfterFont, kDataBinding}},
        {"TQVRadioButton", kind::RadioButton, true, false, {kRadioButton, kFont, kRadioButtonAfterFont, kDataBinding}},
        {"TQVListBox", kind::ListBox, true, false, {kListBox, kFont, kListBoxAfterFont}},
        {"TQVComboBox", kind::ComboBox, true, false, {kComboBox, kFont, kComboBoxAfterFont}},
        {"TQVGroupBox", kind::GroupBox, true, false, {kGroupBox, kFont, kGroupBoxAfterFont}},
        {"TQVPanel", kind::Panel, true, false, {kPanel, kFont, kPanelAfterFont}},
        {"TQVBitBtn", kind::BitBtn, true, false, {kBitBtn, kFont, kBitBtnAfterFont}},
        {"TQVStringGrid", kind::StringGrid, true, false, {kStringGrid, kFont, kStringGridAfterFont}},
        {"TQVMulImage", kind::MulImage, true, false, {kMulImage}},
        {"TQVScrollBar", kind::ScrollBar, true, false, {kScrollBar}},
        {"TQVSplitter", kind::Splitter, true, false, {kSplitter}},
        {"TQVTimer", kind::Timer, true, true, {kTimer}},
        {"TQVMediaPlayer", kind::MediaPlayer, true, false, {kMediaPlayer}},
        {"TQVOLEContainer", kind::OleContainer, true, false, {kOleContainer}},
        {"TQVOSDialog", kind::OSDialog, true, true, {kOSDialog}},
        {"TQVProgressBar", kind::ProgressBar, true, false, {kProgressBar, kFont, kProgressBarAfterFont}},
        {"TQVColorDialog", kind::ColorDialog, true, true, {kColorDialog}},
        {"TQVFontDialog", kind::FontDialog, true, true, {kFontDialog}},
        {"TQVMultiBtn", kind::MultiBtn, true, false, {kMultiBtn, kFont, kMultiBtnAfterFont}},
        {"TQVPrintDialog", kind::PrintDialog, true, true, {kPrintDialog}},
        {"TQVLabel", kind::Label, true, false, {kLabel, kFont, kLabelAfterFont}},
        {"TQVDock", kind::Dock, true, false, {kDock}},
        {"TQVToolbar", kind::Toolbar, true, false, {kToolbar}},
        {"TQVAniGif", kind::AniGif, true, false, {kAniGif}},
        {"TQVFileVw", kind::FileVw, true, false, {kFileVw, kFont, kFileVwAfterFont}},
        {"TQVDirTree", kind::DirTree, true, false, {kDirTree, kFont, kDirTreeAfterFont}},
        {"TQVPowCvs", kind::PowCvs, true, true, {kPowCvs}},
        {"TQVTable", kind::Table, true, true, {kTable}},
        {"TQVSQL", kind::SQL, true, true, {kSQL}},
        {"TQVDBGrid", kind::DBGrid, true, false, {kDBGrid, kFont, kDBGridAfterFont}},
        {"TMainMenu", kind::NoObject, false, false, {kMainMenu}},
    };
    // Each row is built separately. No `ClassInfo` shares storage with another.
    std::vector<ClassInfo> all;
    for (const ClassRow& row : rows)
        all.push_back(build(row));
    return all;
}

} // namespace

// Maps a descriptor to the `PropertyValue` alternative that `ValueFitsType` accepts for the same
// type. For example, `Bool("Enabled", true)` stores 1 and yields `true`.
PropertyValue DefaultValueOf(const PropertyDescriptor& d) {
    switch (d.type) {
    case T::Boolean: return d.defaultValue != 0;
    // All four text-like types take `defaultText` through `utf8ToCp949`. With an empty default
    // text, these give the conversion of an empty view.
    case T::String:
    case T::EventText:
    case T::Binary:
    case T::Reference: return platform::codepage::utf8ToCp949(d.defaultText);
    // String lists have no default entries, so each one starts as an empty vector.
    case T::StringList: return std::vector<std::string>{};
    // Integer, enum, set, colour, cursor and charset all fall here and return the stored integer,
    // which for a set is the bit mask.
    default: return d.defaultValue;
    }
}

// Uses the same grouping of types as `DefaultValueOf`. If one switch changes without the other, a
// class's own defaults would fail this check.
bool ValueFitsType(PropertyType type, const PropertyValue& value) {
    switch (type) {
    case T::Boolean: return std::holds_alternative<bool>(value);
    case T::String:
    case T::EventText:
    case T::Binary:
    case T::Reference: return std::holds_alternative<std::string>(value);
    case T::StringList: return std::holds_alternative<std::vector<std::string>>(value);
    default: return std::holds_alternative<std::int64_t>(value);
    }
}

// Clears both tables first, so calling it again after adding properties rebuilds them instead of
// appending duplicates.
void ClassInfo::finish() {
    defaults.clear();
    byName_.clear();
    for (std::size_t i = 0; i < properties.size(); ++i) {
        // `defaults[i]` always belongs to `properties[i]`. Callers can pair them by index.
        defaults.push_back(DefaultValueOf(properties[i]));
        byName_.emplace_back(properties[i].name, static_cast<int>(i));
    }
    // The pairs sort by name, then by index. If a name occurs twice, the lower index comes first.
    std::ranges::sort(byName_);
}

// Binary search on the sorted pairs, comparing by name only with an exact, case-sensitive match.
// It returns -1 when the name is absent. With a repeated name it finds the lowest index, since
// that pair sorts first.
int ClassInfo::indexOf(std::string_view propertyName) const {
    const auto it = std::ranges::lower_bound(byName_, propertyName, {}, &std::pair<std::string_view, int>::first);
    return (it != byName_.end() && it->first == propertyName) ? it->second : -1;
}

// A linear scan in stream order, because several properties may share a row. The first one wins:
// for the form, `HorzScrollBar.Increment` comes before `VertScrollBar.Increment`.
int ClassInfo::indexOfRow(PropertyId row) const {
    // `kNoRow` is rejected before the scan, because many descriptors carry it and any of them
    // would otherwise match.
    if (row == kNoRow)
        return -1;
    for (std::size_t i = 0; i < properties.size(); ++i)
        if (properties[i].row == row)
            return static_cast<int>(i);
    return -1;
}

// The function-local static is built on the first call, and the language runs that initialisation
// once. Pointers and references returned from here stay valid for the rest of the program.
const std::vector<ClassInfo>& AllClasses() {
    static const std::vector<ClassInfo> all = buildAll();
    return all;
}

// A linear search that ignores ASCII case, so "tqvedit" finds `TQVEdit`. It returns the first
// match, or null when no class has that name.
const ClassInfo* FindClass(std::string_view className) {
    for (const ClassInfo& c : AllClasses())
        if (equalsIgnoringAsciiCase(c.className, className))
            return &c;
    return nullptr;
}

// Kinds above `kLastObjectKind` give null. Any other kind is used directly as a position in
// `AllClasses()`, which relies on the row order of `buildAll`.
const ClassInfo* ClassOfKind(ObjectKind k) {
    if (k > kLastObjectKind)
        return nullptr;
    return &AllClasses()[k];
}

// Returns the `TMainMenu` entry, which `buildAll` places last and which has kind `kind::NoObject`.
const ClassInfo& MainMenuClass() { return AllClasses().back(); }

} // namespace hanu::objects
