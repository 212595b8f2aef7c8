/*
 * Bridges stored picture bytes and Qt images. Reading unwraps the property frame with
 * ReadStoredPicture, identifies the graphic file's kind by its signature, and hands it to Qt's
 * reader for that format or to a metafile drawer. Any failure yields a null image. Writing goes
 * the other way: the image is encoded through QImageWriter and then framed by WriteStoredPicture.
 */
#include "pictures/qt/stored_image.h"

#include "pictures/qt/metafiles.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace hanu::pictures::qt {
namespace {

QByteArray Bytes(std::string_view bytes) { return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())); }

QImage ReadWithQt(std::string_view fileBytes, const char* format) {
    QByteArray bytes = Bytes(fileBytes);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    // Every format except icons takes a single read, which for GIF is the first frame.
    if (std::string_view(format) != "ico")
        return reader.read();
    // An icon file holds several images; the largest stands for the icon.
    QImage largest;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i))
            break;
        QImage image = reader.read();
        // Compares areas; on a tie the earlier image is kept.
        if (!image.isNull() && (largest.isNull() || image.width() * image.height() > largest.width() * largest.height()))
            largest = std::move(image);
    }
    // If no image could be read one at a time, a plain read is the last try.
    return largest.isNull() ? reader.read() : largest;
}

std::string WriteWithQt(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A failed write gives an empty string, which later framing treats as an empty picture.
    if (!writer.write(image))
        return {};
    return bytes.toStdString();
}

} // namespace

QImage ImageOfGraphicFile(std::string_view fileBytes) {
    switch (GraphicKindOfFile(fileBytes)) {
    case GraphicKind::Bitmap: return ReadWithQt(fileBytes, "bmp");
    case GraphicKind::Icon: return ReadWithQt(fileBytes, "ico");
    case GraphicKind::Gif: return ReadWithQt(fileBytes, "gif");
    case GraphicKind::Jpeg: return ReadWithQt(fileBytes, "jpeg");
    case GraphicKind::EnhancedMetafile: return DrawEnhancedMetafile(Bytes(fileBytes)).image;
    case GraphicKind::WindowsMetafile: return DrawWindowsMetafile(Bytes(fileBytes)).image;
    // Unrecognised signatures fall through to a null image.
    case GraphicKind::Unknown: break;
    }
    return {};
}

QImage ImageOfStoredPicture(std::string_view stored, PictureFrame frame) {
    const std::optional<StoredGraphic> graphic = ReadStoredPicture(stored, frame);
    // Damaged framing and an empty picture both give a null image.
    if (!graphic || graphic->empty())
        return {};
    return ImageOfGraphicFile(graphic->fileBytes);
}

std::string BitmapFileOfImage(const QImage& image) {
    if (image.isNull())
        return {};
    // RGB32 keeps no alpha, so the image is painted over black: fully transparent pixels become
    // black and partly transparent ones are blended onto black.
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::black);
    {
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    return WriteWithQt(opaque, "bmp");
}

std::string IconFileOfImage(const QImage& image) {
    if (image.isNull())
        return {};
    return WriteWithQt(image.convertToFormat(QImage::Format_ARGB32), "ico");
}

std::string StoreImageAsBitmap(const QImage& image, PictureFrame frame) {
    // Only the class-prefixed frame gets "TBitmap"; the other frames store no class name. A null
    // image gives empty file bytes, so nothing is stored.
    return WriteStoredPicture({frame == PictureFrame::ClassPrefixed ? "TBitmap" : "", BitmapFileOfImage(image)}, frame);
}

} // namespace hanu::pictures::qt
