/*
 * Copies a Picture into an ARGB32 QImage, which holds each pixel as the same 32-bit 0xAARRGGBB
 * word, one row at a time.
 */
#include "pictures/qt/picture_image.h"

#include <cstring>

namespace hanu::pictures::qt {

QImage ToQImage(const Picture& picture) {
    if (picture.empty())
        return {};
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    // A null image here means the image memory could not be allocated.
    if (image.isNull())
        return {};
    const auto rowBytes = static_cast<std::size_t>(picture.width) * sizeof(std::uint32_t);
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(image.scanLine(y), &picture.pixels[static_cast<std::size_t>(y) * picture.width], rowBytes);
    return image;
}

} // namespace hanu::pictures::qt
