// Reading a device-independent bitmap: a 40-byte information header, its colour table and
// the pixel rows (bottom row first unless the height is negative, each row padded to four
// bytes), uncompressed, at 1, 4, 8, 16 (5 bits a colour), 24 or 32 bits a pixel.
#pragma once

#include "pictures/bitmap_rows.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace hanu::pictures {

inline constexpr std::size_t kBitmapInfoHeaderSize = 40;

struct BitmapInfoHeader {
    std::uint32_t size = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
};

// The header at the start of `bytes` (which must hold kBitmapInfoHeaderSize bytes).
BitmapInfoHeader ReadBitmapInfoHeader(std::string_view bytes);

// Bytes of the colour table that follows the header: 4 a colour, 2^bit count colours up to 8
// bits a pixel, none above.
std::size_t ColourTableBytes(std::uint16_t bitCount);

// Bytes of one padded pixel row.
std::int64_t PaddedRowBytes(std::int64_t width, std::uint16_t bitCount);

// The rows of header + colour table + pixels, or nothing when the header names a bitmap this
// reader does not know or the bytes end before its last row.
std::optional<BitmapRows> ReadDeviceIndependentBitmap(std::string_view bytes);

} // namespace hanu::pictures
