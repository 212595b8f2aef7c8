// Property and event identifiers: the fixed numbers shared by the object editor, the
// command editor, the checker and the help, with their Korean display names and help keys.
#pragma once

#include "objects/object_kind.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace hanu::objects {

using PropertyId = std::uint8_t;
using EventId = std::uint8_t;

inline constexpr int kPropertyCount = 176;
inline constexpr int kEventCount = 63;

namespace property {
inline constexpr PropertyId NoProperty = 1;
inline constexpr PropertyId Caption = 20;
inline constexpr PropertyId Color = 37;
inline constexpr PropertyId Font = 49;
inline constexpr PropertyId Height = 54;
inline constexpr PropertyId Icon = 59;
inline constexpr PropertyId Items = 64;
inline constexpr PropertyId Left = 66;
inline constexpr PropertyId Name = 76;
inline constexpr PropertyId PopupMenu = 88;
inline constexpr PropertyId Top = 101;
inline constexpr PropertyId Visible = 103;
inline constexpr PropertyId Width = 104;
inline constexpr PropertyId Text = 116;
inline constexpr PropertyId NonVisualLeft = 150;
inline constexpr PropertyId NonVisualTop = 151;
} // namespace property

namespace event {
inline constexpr EventId NoEvent = 0;
inline constexpr EventId InitialCommands = 1; // the project's initialisation commands
inline constexpr EventId UserFunction = 2;    // the text of a user function
inline constexpr EventId Click = 6;
inline constexpr EventId Timer = 45;
} // namespace event

bool isValidPropertyId(int value);
bool isValidEventId(int value);

// Display names (CP949).
const std::string& PropertyName(PropertyId id);
const std::string& EventName(EventId id);

// The name of the published string property that holds an event's command text
// ("QVOnClick"); empty for events without storage (0, 1, 2 and 25).
std::string_view EventPropertyName(EventId id);
// The event whose text a "QVOn…" property holds; event 0 when the name is none of them.
EventId EventOfPropertyName(std::string_view propertyName);

// The first id whose display name equals the caption: 1 for properties, 0 for events
// when none matches.
PropertyId PropertyIdOfCaption(std::string_view caption);
EventId EventIdOfCaption(std::string_view caption);

// Help keys. A property's key may depend on the kind of the selected object.
HelpKey PropertyHelpKey(PropertyId id, ObjectKind kind);
HelpKey EventHelpKey(EventId id);

} // namespace hanu::objects
