// Reaching the model value behind an editor row: the descriptor a row stands for in the
// object's class, the yes/no reading of rows kept as flags, borders or characters, the font
// text and the scroll-bar text.
#pragma once

#include "objects/component.h"
#include "objects/scroll_bar_values.h"
#include "objects/value_names.h"

#include <optional>
#include <string>
#include <string_view>

namespace hanu::editors {

// The index of the property a row stands for in the object's class; -1 when it has none.
// Rows shown as bits of another property (the window's border icons) name that property.
int PropertyIndexOfRow(const objects::Component& object, objects::PropertyId row);

// Yes/no rows: std::nullopt when the object has no value behind the row.
std::optional<bool> YesNoOf(const objects::Component& object, objects::PropertyId row);
// False when the object has no value behind the row.
bool SetYesNo(objects::Component& object, objects::PropertyId row, bool value);

// The font text of the object's font (row 49): colour, face name, size in points and the
// four style fields, joined by ",". Empty when the object has no font.
std::string FontText(const objects::Component& object, const objects::TQVGetType& names);
// The parts of a font text; a size that is not a number reads as 10 points.
struct FontParts {
    std::int64_t color = 0;
    std::string face;
    int points = 10;
    int style = 0; // bits: 1 bold, 2 italic, 4 underline, 8 strike-out
};
FontParts ParseFontText(std::string_view text, const objects::TQVGetType& names);
// Stores a font into the object's font (the font dialog object: its font value).
void SetFont(objects::Component& object, const FontParts& font);
// Points of a stored font height (negative: pixels on the 96-dpi design screen) and back.
int PointsOfHeight(std::int64_t height);
std::int64_t HeightOfPoints(int points);

// A scroll bar of a window (row 58 horizontal, 102 vertical).
using objects::ScrollBarValues;

ScrollBarValues ScrollBarOf(const objects::Component& window, objects::PropertyId row);
void SetScrollBar(objects::Component& window, objects::PropertyId row, const ScrollBarValues& parts);

// The stored picture property of the drawing board's icon `index` (0–9): "Icon0.Data" ….
std::string PowCvsIconProperty(int index);

} // namespace hanu::editors
