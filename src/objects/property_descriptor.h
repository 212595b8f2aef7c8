// Class metadata as data: every class of designed objects is a table of property
// descriptors in stream order, so one generic code path creates, reads and writes them all.
#pragma once

#include "objects/identifiers.h"
#include "objects/object_kind.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hanu::objects {

// How a property is held in the model and stored in the component stream.
enum class PropertyType : std::uint8_t {
    Integer,    // integer value
    Boolean,    // False / True
    String,     // CP949 text
    EventText,  // a "QVOn…" command text (a string); reached through Get/SetEventText
    Enum,       // ordinal, stored as the identifier of its domain
    Set,        // bit mask, stored as the element identifiers of its domain
    Color,      // 32-bit colour, stored as a colour identifier where one exists
    Cursor,     // cursor number, stored as a cursor identifier where one exists
    Charset,    // font character set, stored as a charset identifier where one exists
    StringList, // lines of a string list ("Items.Strings"), stored as a list of strings
    Binary,     // stored bytes of a picture, icon or bitmap ("Picture.Data"), kept as they are
    Reference,  // the component name of another component of the window, stored as an identifier
};

// The identifier tables of enumerations, sets and named numbers.
enum class Domain : std::uint8_t {
    None,
    Align,
    Alignment,
    Anchors,
    BorderStyle,
    FormBorderStyle,
    BorderIcons,
    FormStyle,
    Position,
    WindowState,
    PrintScale,
    DragMode,
    FontPitch,
    FontStyles,
    ComboStyle,
    ScrollStyle,
    ScrollBarKind,
    PanelBevel,
    BitBtnKind,
    ButtonLayout,
    GridOptions,
    GridAlignment,
    DeviceType,
    OleSizeMode,
    AutoActivate,
    FontDialogDevice,
    OpenOptions,
    BarColorStyle,
    ProgressDirection,
    GaugeKind,
    MultiBtnStyle,
    ArtStyle,
    ViewStyle,
    DirTypes,
    DriveTypes,
    CallConvention,
    CheckBoxState,
    TextLayout,
    BevelStyle3D,
    DockPosition,
    SplitterStyle,
    Colors,   // for Color
    Cursors,  // for Cursor
    Charsets, // for Charset
};

// When a property is written to a stream.
enum class Storage : std::uint8_t {
    WhenNotDefault, // written when it differs from its default (texts, lists, bytes: when not empty)
    Always,         // always written
    Never,          // read but never written
};

// A boolean sibling that makes a property inherited (not written while it is true).
enum class InheritedFrom : std::uint8_t { None, ParentFont, ParentColor, ParentCtl3D, ParentShowHint };

inline constexpr PropertyId kNoRow = 0;

struct PropertyDescriptor {
    std::string_view name; // as stored; nested persistent values are dotted ("Font.Name")
    PropertyType type;
    std::int64_t defaultValue = 0;     // numbers, booleans, enumerations, sets (bit masks), colours
    std::string_view defaultText = {}; // texts (UTF-8 in the tables, CP949 once built)
    Domain domain = Domain::None;
    Storage storage = Storage::WhenNotDefault;
    InheritedFrom inherited = InheritedFrom::None;
    PropertyId row = kNoRow; // the object editor row that shows it (the first dotted part of a nested value)
    bool trimmed = false;    // assigning a text removes blanks and control characters at both ends
};

// A property value of the model.
//   Integer, Enum, Set, Color, Cursor, Charset    std::int64_t
//   Boolean                                       bool
//   String, EventText, Binary, Reference          std::string
//   StringList                                    std::vector<std::string>
using PropertyValue = std::variant<std::int64_t, bool, std::string, std::vector<std::string>>;

// The value a descriptor gives a new object (texts converted to CP949).
PropertyValue DefaultValueOf(const PropertyDescriptor& descriptor);
// Whether a value has the alternative the descriptor's type needs.
bool ValueFitsType(PropertyType type, const PropertyValue& value);

// The metadata of one class.
struct ClassInfo {
    std::string className;
    ObjectKind kind = kind::NoObject;
    bool isControl = false;   // has a parent and bounds (Left, Top, Width, Height)
    std::vector<PropertyDescriptor> properties; // stream order
    std::vector<PropertyValue> defaults;        // the default values (texts in CP949), parallel to properties

    // Index of the property of that exact name, or -1.
    int indexOf(std::string_view propertyName) const;
    // Index of the first property shown in that editor row, or -1.
    int indexOfRow(PropertyId row) const;

    // Builds the defaults and the name index; called once the properties are complete.
    void finish();

private:
    std::vector<std::pair<std::string_view, int>> byName_; // sorted by name
};

// The class of that name (compared ignoring Latin case), or null for a class the model
// does not know.
const ClassInfo* FindClass(std::string_view className);
// The class that implements a kind (kinds 0..35); null for kind 36.
const ClassInfo* ClassOfKind(ObjectKind kind);
// The main-menu class of a window ("TMainMenu").
const ClassInfo& MainMenuClass();
// Every class the model knows.
const std::vector<ClassInfo>& AllClasses();

} // namespace hanu::objects
