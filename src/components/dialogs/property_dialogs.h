// The property dialogs the object editor opens for values that do not fit in a cell: the
// picture dialog, the text dialog and the scroll-bar dialog. Each works on the model's own
// forms (stored picture bytes, CP949 lines, numbers) and writes back only on OK.
#pragma once

#include "objects/component.h"
#include "objects/scroll_bar_values.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::components {

// The stored form of a picture property's bytes (the classic byte forms of window files).
enum class PictureSlot : std::uint8_t {
    Picture, // "Picture.Data": class-name prefix then the graphic's own bytes
    Bitmap,  // "Bitmap.Data", "BarBitmap.Data", patterns: a bitmap as stored by a bitmap property
    Glyph,   // "Glyph.Data": the glyph bitmap of buttons and check marks
    Icon,    // "Icon.Data": the icon of a window or of the drawing board
};

// The slot of a picture property of `object` by its property name ("Picture.Data",
// "Glyph.Data", "Icon3.Data" …). Panels and data grids keep their background as a picture.
PictureSlot PictureSlotOf(const objects::Component& object, std::string_view propertyName);

// "그림": shows the stored picture, loads (any reader of src/pictures/qt) or clears it; true and
// `storedBytes` replaced only when the user pressed OK after a change. The caller posts 2039.
bool EditPicture(QWidget* parent, PictureSlot slot, std::string& storedBytes);

// Told false when the text dialog opens and true when it closes, whichever way: the designer
// keeps its Ctrl shortcuts off meanwhile (the caller posts 2056 with 0, then with 1).
using DesignerShortcuts = std::function<void(bool on)>;

// "문서": edits lines (CP949, as the model stores them); true and `lines` replaced only on OK.
bool EditTextLines(QWidget* parent, std::vector<std::string>& lines, const DesignerShortcuts& shortcuts = {});

// "스크롤": one scroll bar of a window.
using objects::ScrollBarValues;
// True and `values` replaced only on OK; the caller posts 2039.
bool EditScrollBar(QWidget* parent, ScrollBarValues& values);

} // namespace hanu::components
