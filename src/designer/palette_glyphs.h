// The pictures of the palette buttons, one per object kind, drawn rather than stored so
// that they stay sharp at any size. Non-visual objects show the same picture on the window.
#pragma once

#include "objects/object_kind.h"

#include <QPixmap>

namespace hanu::designer {

inline constexpr int kGlyphSize = 24;

// The picture of a kind's palette button (a transparent square of `size` pixels).
QPixmap PaletteGlyph(objects::ObjectKind kind, int size = kGlyphSize);

} // namespace hanu::designer
