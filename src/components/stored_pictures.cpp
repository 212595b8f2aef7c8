/*
 * Decodes the picture bytes that designed objects store into Qt images. StoredImageOf picks the
 * byte frame from the property's slot and decodes it, and the animation, glyph and icon readers
 * build on it. An animation's GIF may be stored with or without a size prefix, so
 * StoredAnimationFileOf tries both. AnimationFrameOf then decodes the frames with QImageReader.
 */
#include "components/stored_pictures.h"

#include "components/property_readers.h"
#include "pictures/qt/stored_image.h"

#include <QBitmap>
#include <QBuffer>
#include <QImageReader>

namespace hanu::components {
namespace {

constexpr std::string_view kGlyphProperty = "Glyph.Data";
constexpr std::string_view kIconProperty = "Icon.Data";
constexpr std::string_view kAnimationProperty = "Image.Data";

} // namespace

pictures::PictureFrame FrameOfSlot(PictureSlot slot) {
    switch (slot) {
    case PictureSlot::Picture: return pictures::PictureFrame::ClassPrefixed;
    case PictureSlot::Bitmap:
    case PictureSlot::Glyph: return pictures::PictureFrame::SizePrefixed;
    case PictureSlot::Icon: return pictures::PictureFrame::Plain;
    }
    // A value outside the enum falls back to the size-prefixed frame.
    return pictures::PictureFrame::SizePrefixed;
}

QImage StoredImageOf(const objects::Component& object, std::string_view property) {
    if (!object.HasProperty(property))
        return {};
    const std::string& stored = object.GetText(property);
    if (stored.empty())
        return {};
    QImage image = pictures::qt::ImageOfStoredPicture(stored, FrameOfSlot(PictureSlotOf(object, property)));
    // An animation's GIF may be stored bare, so a failed framed read is retried as a plain graphic
    // file.
    if (image.isNull() && object.kind() == objects::kind::AniGif)
        image = pictures::qt::ImageOfGraphicFile(stored);
    return image;
}

std::string StoredAnimationOf(std::string_view gifFile) {
    // The GIF goes in as the picture's file bytes, framed with its size like the other
    // size-prefixed slots.
    return pictures::WriteStoredPicture({{}, std::string(gifFile)}, pictures::PictureFrame::SizePrefixed);
}

std::string StoredAnimationFileOf(const objects::Component& animation) {
    if (!animation.HasProperty(kAnimationProperty))
        return {};
    const std::string& stored = animation.GetText(kAnimationProperty);
    if (stored.empty())
        return {};
    // The framed reading is tried first and kept only if its bytes are a GIF. Otherwise the whole
    // stored string counts when it is a GIF itself.
    if (const auto graphic = pictures::ReadStoredPicture(stored, pictures::PictureFrame::SizePrefixed);
        graphic && pictures::GraphicKindOfFile(graphic->fileBytes) == pictures::GraphicKind::Gif)
        return graphic->fileBytes;
    return pictures::GraphicKindOfFile(stored) == pictures::GraphicKind::Gif ? stored : std::string();
}

QImage AnimationFrameOf(const objects::Component& animation) {
    const std::string file = StoredAnimationFileOf(animation);
    // Without a GIF, the property is read as a still picture through the usual path.
    if (file.empty())
        return StoredImageOf(animation, kAnimationProperty);
    // fromRawData does not copy, so `file` must outlive the buffer and the reader; all three end
    // in this scope.
    QByteArray bytes = QByteArray::fromRawData(file.data(), static_cast<qsizetype>(file.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "gif");
    // A negative FrameIndex reads as the first frame.
    const int wanted = std::max(0, IntegerOf(animation, "FrameIndex"));
    QImage frame;
    // Frames decode in order, so index 2 reads three frames. When the file ends early, the last
    // frame read is kept.
    for (int index = 0; index <= wanted && reader.canRead(); ++index) {
        QImage next = reader.read();
        if (next.isNull())
            break;
        frame = std::move(next);
    }
    return frame;
}

QPixmap GlyphOf(const objects::Component& object) {
    const QImage glyphs = StoredImageOf(object, kGlyphProperty);
    if (glyphs.isNull())
        return {};
    // Taking at least one glyph keeps the division defined. E.g. a 64-pixel strip with NumGlyphs 4
    // gives a 16-pixel first glyph, and the width stays at least 1 when NumGlyphs exceeds the
    // strip's width.
    const int count = std::max(1, IntegerOf(object, "NumGlyphs", 1));
    const QImage first = glyphs.copy(0, 0, std::max(1, glyphs.width() / count), glyphs.height());
    QPixmap glyph = QPixmap::fromImage(first);
    // Images with their own alpha keep it; only images without alpha get a mask built from the
    // colour of their lower-left pixel.
    if (!first.hasAlphaChannel()) {
        const QColor clear = first.pixelColor(0, first.height() - 1);
        glyph.setMask(QBitmap::fromImage(first.createMaskFromColor(clear.rgb(), Qt::MaskInColor)));
    }
    return glyph;
}

QIcon WindowIconOf(const objects::Component& window) {
    const QImage icon = StoredImageOf(window, kIconProperty);
    return icon.isNull() ? QIcon() : QIcon(QPixmap::fromImage(icon));
}

} // namespace hanu::components
