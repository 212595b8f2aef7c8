// An ordinary picture as every reader hands it on: width × height pixels, top row first,
// each pixel 0xAARRGGBB (the readers here make opaque pixels only). The views turn it into
// their own image type.
#pragma once

#include <cstdint>
#include <vector>

namespace hanu::pictures {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // width × height, row after row

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// An opaque pixel of the given colour.
constexpr std::uint32_t OpaquePixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return 0xFF000000u | (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue;
}

// The readers refuse to make more pixels than this (a header may claim any size; the
// decoded picture must still fit in memory).
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 26;

} // namespace hanu::pictures
