#include "pictures/bitmap_rows.h"

namespace hanu::pictures {

namespace {

constexpr int kBitsPerByte = 8;

std::uint8_t ByteAt(const std::vector<std::uint8_t>& row, std::size_t index) {
    return index < row.size() ? row[index] : 0;
}

std::uint32_t FromPalette(const BitmapRows& bitmap, std::size_t index) {
    const Rgb& colour = bitmap.palette[index];
    return OpaquePixel(colour.red, colour.green, colour.blue);
}

std::uint32_t PixelOf(const BitmapRows& bitmap, const std::vector<std::uint8_t>& row, int x) {
    const auto column = static_cast<std::size_t>(x);
    switch (bitmap.bitsPerPixel) {
    case 1: {
        // At 1 bit, column 10 reads byte 1, bit 7 - 2 = 5, counting from the lowest bit.
        return FromPalette(bitmap, (ByteAt(row, column / kBitsPerByte) >> (7 - column % kBitsPerByte)) & 1);
    }
    case 4: {
        const std::uint8_t pair = ByteAt(row, column / 2);
        return FromPalette(bitmap, column % 2 == 0 ? pair >> 4 : pair & 0x0F);
    }
    case 8:
        return FromPalette(bitmap, ByteAt(row, column));
    // Any depth other than 1, 4 or 8 is read as 3 bytes a pixel in blue, green, red order.
    default:
        return OpaquePixel(ByteAt(row, column * 3 + 2), ByteAt(row, column * 3 + 1), ByteAt(row, column * 3));
    }
}

} // namespace

std::size_t RowBytes(int width, int bitsPerPixel) {
    const auto pixels = static_cast<std::size_t>(width);
    switch (bitsPerPixel) {
    case 1:
        return (pixels + 7) / kBitsPerByte;
    case 4:
        return (pixels + 1) / 2;
    case 8:
        return pixels;
    default:
        return pixels * 3;
    }
}

Picture ToPicture(const BitmapRows& bitmap) {
    Picture picture;
    // A zero or negative size gives an empty picture.
    if (bitmap.width <= 0 || bitmap.height <= 0)
        return picture;
    picture.width = bitmap.width;
    picture.height = bitmap.height;
    picture.pixels.reserve(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
    // Rows past the end of bitmap.rows read through this empty row, so every pixel of them comes
    // from zero bytes.
    const std::vector<std::uint8_t> missingRow;
    for (int y = 0; y < bitmap.height; ++y) {
        const auto index = static_cast<std::size_t>(y);
        const std::vector<std::uint8_t>& row = index < bitmap.rows.size() ? bitmap.rows[index] : missingRow;
        for (int x = 0; x < bitmap.width; ++x)
            picture.pixels.push_back(PixelOf(bitmap, row, x));
    }
    return picture;
}

} // namespace hanu::pictures
