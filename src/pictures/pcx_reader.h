// The PCX reader: a bitmap that loads itself from a PCX file (1-bit, 2 to 4 planes of 1 bit,
// 4-bit, 8-bit with or without the 256-colour table at the end, and 24-bit in three planes).
#pragma once

#include "pictures/picture_bitmap.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace hanu::pictures {

// A PCX file that cannot be read; the message is one of the texts below.
class EPcxException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view kPcxNotPcx = "Not a PCX file";
inline constexpr std::string_view kPcxTooBig = "File Too big";
inline constexpr std::string_view kPcxBadData = "Bad data";

class TPcxmap : public PictureBitmap {
public:
    // Decodes a whole PCX file. On failure throws EPcxException and keeps the picture it had.
    void LoadFromStream(std::string_view bytes) override;
};

// The picture of a whole PCX file; throws EPcxException.
Picture DecodePcx(std::string_view bytes);

} // namespace hanu::pictures
