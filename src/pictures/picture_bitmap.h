// A bitmap that a reader of one picture format fills: each reader decodes a whole file's
// bytes in LoadFromStream; loading from a file reads the file and hands its bytes on.
#pragma once

#include "pictures/picture.h"

#include <string>
#include <string_view>
#include <utility>

namespace hanu::pictures {

class PictureBitmap {
public:
    virtual ~PictureBitmap() = default;

    // Decodes the bytes of a whole file into the picture.
    virtual void LoadFromStream(std::string_view bytes) = 0;
    // Reads the file and decodes it; a file that cannot be read throws std::runtime_error
    // with the platform's "Cannot open file" text and leaves the picture as it was.
    void LoadFromFile(const std::string& path);

    const Picture& picture() const { return picture_; }

protected:
    PictureBitmap() = default;
    PictureBitmap(const PictureBitmap&) = default;
    PictureBitmap& operator=(const PictureBitmap&) = default;

    void SetPicture(Picture picture) { picture_ = std::move(picture); }

private:
    Picture picture_;
};

} // namespace hanu::pictures
