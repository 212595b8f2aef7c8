/*
 * Converts a 256-colour icon image into an ARGB QImage: a 40-byte info header, a 256-entry
 * palette, 8-bit colour rows and 1-bit mask rows, all stored bottom-up. Any other layout or a
 * short buffer gives a null image.
 */
#include "runtime/icon_image.h"

#include <cstdint>

namespace hanu::runtime {
namespace {

constexpr std::size_t kHeaderSize = 40;
constexpr int kPaletteEntries = 256;
constexpr int kBytesPerPaletteEntry = 4;
constexpr int kBitsPerPixel = 8;

// Reads a little-endian value, from the highest byte down; the bytes 28 00 00 00 give 40.
std::uint32_t Word(std::span<const unsigned char> bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// Rows of a bitmap are padded to whole 32-bit words.
std::size_t RowBytes(int width, int bits) { return static_cast<std::size_t>((width * bits + 31) / 32 * 4); }

} // namespace

QImage IconImageToQImage(std::span<const unsigned char> image) {
    if (image.size() < kHeaderSize || Word(image, 0, 4) != kHeaderSize)
        return {};
    const int width = static_cast<int>(Word(image, 4, 4));
    // The header height counts the colour rows and the mask rows together, so it is halved.
    const int height = static_cast<int>(Word(image, 8, 4)) / 2;
    // The bit count sits at offset 14 in the header; only 8-bit images from 1 to 256 pixels per
    // side are accepted.
    if (Word(image, 14, 2) != kBitsPerPixel || width <= 0 || height <= 0 || width > 256 || height > 256)
        return {};
    const std::size_t palette = kHeaderSize;
    const std::size_t colours = palette + kPaletteEntries * kBytesPerPaletteEntry;
    const std::size_t colourRow = RowBytes(width, kBitsPerPixel);
    // For 32 by 32: the colours start at 40 + 1024 = 1064, a colour row is 32 bytes and the mask
    // starts at 2088. With 4-byte mask rows the image needs 2216 bytes.
    const std::size_t mask = colours + colourRow * static_cast<std::size_t>(height);
    const std::size_t maskRow = RowBytes(width, 1);
    if (image.size() < mask + maskRow * static_cast<std::size_t>(height))
        return {};
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom-up, so output row y reads stored row height - 1 - y.
        const std::size_t row = static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::size_t index = image[colours + row * colourRow + static_cast<std::size_t>(x)];
            const std::size_t entry = palette + index * kBytesPerPaletteEntry;
            const bool transparent =
                (image[mask + row * maskRow + static_cast<std::size_t>(x / 8)] >> (7 - x % 8)) & 1;
            // Palette entries are stored blue, green, red, then one unused byte. Mask bits run
            // from the highest bit of each byte, and a set bit makes the pixel fully transparent.
            picture.setPixel(x, y, qRgba(image[entry + 2], image[entry + 1], image[entry], transparent ? 0 : 255));
        }
    }
    return picture;
}

} // namespace hanu::runtime
