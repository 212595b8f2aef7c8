// The pictures designed objects store, as their views show them: the frame each picture
// property keeps its bytes in, and the images, glyphs and icons those bytes stand for.
#pragma once

#include "components/dialogs/property_dialogs.h"
#include "objects/component.h"
#include "pictures/stored_picture.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <string>
#include <string_view>

namespace hanu::components {

// The byte frame of a picture slot.
pictures::PictureFrame FrameOfSlot(PictureSlot slot);

// The image a picture property of `object` stores; null when the class does not publish the
// property, it stores nothing or its bytes cannot be read. The animation's GIF is read
// whether it is stored with its size before it or bare.
QImage StoredImageOf(const objects::Component& object, std::string_view property);

// What the animation object stores in "Image.Data" for a GIF file: its size, then the file.
std::string StoredAnimationOf(std::string_view gifFile);

// The GIF file the animation object stores (with its size before it, or bare); empty for none.
std::string StoredAnimationFileOf(const objects::Component& animation);
// The animation's frame `FrameIndex` (the last one when the index is beyond the end); null for
// none.
QImage AnimationFrameOf(const objects::Component& animation);

// A button's glyph as drawn: the first of the NumGlyphs images side by side in "Glyph.Data",
// with the colour of its lower-left pixel transparent. Null for none.
QPixmap GlyphOf(const objects::Component& object);

// The icon a window stores in "Icon.Data"; null for none.
QIcon WindowIconOf(const objects::Component& window);

} // namespace hanu::components
