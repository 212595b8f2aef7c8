/*
 * Loading from a file reads the whole file first, so a read failure throws before LoadFromStream
 * can change the picture.
 */
#include "pictures/picture_bitmap.h"

#include "storage/file_bytes.h"

#include <stdexcept>

namespace hanu::pictures {

void PictureBitmap::LoadFromFile(const std::string& path) {
    std::string bytes;
    if (const int error = storage::ReadWholeFile(path, bytes); error != 0)
        throw std::runtime_error(storage::OpenErrorMessage(path, error));
    LoadFromStream(bytes);
}

} // namespace hanu::pictures
