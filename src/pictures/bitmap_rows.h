// A decoded bitmap before it becomes a picture: rows of packed pixels at one of the depths
// a classic bitmap holds, with the colour table the indexed depths look up.
//   1 bit:  8 pixels a byte, the first in the top bit; 2 colours.
//   4 bits: 2 pixels a byte, the first in the high four bits; 16 colours.
//   8 bits: 1 pixel a byte; 256 colours.
//   24 bits: blue, green, red bytes per pixel; no colour table.
#pragma once

#include "pictures/picture.h"

#include <array>
#include <cstdint>
#include <vector>

namespace hanu::pictures {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr int kPaletteSize = 256;

struct BitmapRows {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0; // 1, 4, 8 or 24
    std::array<Rgb, kPaletteSize> palette{};
    std::vector<std::vector<std::uint8_t>> rows; // top row first; each at least RowBytes long
};

// Bytes one row of `width` pixels takes at the depth, without padding.
std::size_t RowBytes(int width, int bitsPerPixel);

// The picture the rows show. Rows shorter than RowBytes read as zero bytes past their end.
Picture ToPicture(const BitmapRows& bitmap);

} // namespace hanu::pictures
