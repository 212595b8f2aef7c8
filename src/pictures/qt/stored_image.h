// Stored picture bytes (pictures/stored_picture.h) as Qt images and back.
#pragma once

#include "pictures/stored_picture.h"

#include <QImage>

#include <string>
#include <string_view>

namespace hanu::pictures::qt {

// The image of a graphic file: bitmaps, icons (the largest image), GIF (the first frame) and
// JPEG through Qt's readers, metafiles drawn at their own size. Null when unreadable.
QImage ImageOfGraphicFile(std::string_view fileBytes);
// The image stored bytes in `frame` show; null for an empty picture or damaged bytes.
QImage ImageOfStoredPicture(std::string_view stored, PictureFrame frame);

// A BMP file of the image (24 bits a pixel, any transparency laid over black).
std::string BitmapFileOfImage(const QImage& image);
// An ICO file of the image.
std::string IconFileOfImage(const QImage& image);
// The stored bytes of the image kept as a bitmap in `frame`; empty for a null image.
std::string StoreImageAsBitmap(const QImage& image, PictureFrame frame);

} // namespace hanu::pictures::qt
