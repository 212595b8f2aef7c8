/*
 * Decodes a whole PCX file into a Picture, throwing EPcxException with one of the three message
 * texts on failure. DecodePcx reads the header, and LayoutOf chooses how a line's planes map onto
 * a BitmapRows depth. Each line is then run-length decoded by DecodeLine from a running offset and
 * rebuilt by Regroup into a row at that depth. The palette comes from the 16 header colours,
 * replaced by black and white at 1 bit or by the 256-colour table at the end of version 5 or later
 * 8-bit files.
 */
#include "pictures/pcx_reader.h"

#include "pictures/bitmap_rows.h"

#include <cstdint>
#include <vector>

namespace hanu::pictures {

namespace {

// The 128-byte header.
constexpr std::size_t kHeaderSize = 128;
constexpr std::size_t kManufacturerAt = 0;
constexpr std::size_t kVersionAt = 1;
constexpr std::size_t kBitsPerPlaneAt = 3;
constexpr std::size_t kXMinAt = 4;
constexpr std::size_t kYMinAt = 6;
constexpr std::size_t kXMaxAt = 8;
constexpr std::size_t kYMaxAt = 10;
constexpr std::size_t kHeaderColoursAt = 16;
constexpr std::size_t kPlanesAt = 65;
constexpr std::size_t kBytesPerLineAt = 66;

constexpr std::uint8_t kManufacturer = 10;
constexpr int kHeaderColours = 16;
// A line decodes into a buffer of this many bytes.
constexpr std::size_t kLineBufferSize = 3072;
// Two top bits set: a run of the low six bits' count.
constexpr std::uint8_t kRunMarker = 0xC0;
constexpr std::uint8_t kRunCountMask = 0x3F;
// Version 5 files of 8 bits keep 256 colours at the end, after this marker byte.
constexpr std::uint8_t kFirstVersionWithColourTable = 5;
constexpr std::uint8_t kColourTableMarker = 12;
constexpr std::size_t kColourTableBytes = kPaletteSize * 3;

[[noreturn]] void Fail(std::string_view message) { throw EPcxException(std::string(message)); }

// No bounds check here; each caller checks the offset against bytes.size() first.
std::uint8_t Byte(std::string_view bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); }

// Little-endian 16-bit word.
int Word(std::string_view bytes, std::size_t at) { return Byte(bytes, at) | (Byte(bytes, at + 1) << 8); }

// How the file lays out one line, and what the picture makes of it.
enum class LineLayout {
    Packed,      // the decoded bytes are the row (1 bit, 4 bits in one plane, 8 bits)
    BitPlanes,   // 2 to 4 planes of 1 bit, regrouped into 4-bit pixels
    TwoBitPixels, // one plane of 2-bit pixels, widened into 4-bit pixels
    ColourPlanes, // red, green and blue planes of 8 bits
};

struct Layout {
    LineLayout line = LineLayout::Packed;
    int imageBits = 0;        // depth of the picture's rows
    std::size_t lineBytes = 0; // bytes to decode per line
};

// Bytes a plane's line needs for the width.
std::size_t PlaneBytesNeeded(const Layout& layout, int width) {
    const auto pixels = static_cast<std::size_t>(width);
    switch (layout.line) {
    case LineLayout::ColourPlanes:
        return pixels;
    case LineLayout::BitPlanes:
        return (pixels + 7) / 8;
    case LineLayout::TwoBitPixels:
        return (pixels + 3) / 4;
    case LineLayout::Packed:
        break;
    }
    return RowBytes(width, layout.imageBits);
}

// The first matching case wins, so 8 bits in 3 planes become colour planes, and 8 bits with any
// other plane count are read as one packed plane of bytesPerLine bytes.
Layout LayoutOf(int bitsPerPlane, int planes, std::size_t bytesPerLine) {
    if (bitsPerPlane == 8 && planes == 3)
        return {LineLayout::ColourPlanes, 24, 3 * bytesPerLine};
    if (bitsPerPlane == 1 && planes == 1)
        return {LineLayout::Packed, 1, bytesPerLine};
    if (bitsPerPlane == 1 && planes >= 2 && planes <= 4)
        return {LineLayout::BitPlanes, 4, static_cast<std::size_t>(planes) * bytesPerLine};
    if (bitsPerPlane == 2 && planes == 1)
        return {LineLayout::TwoBitPixels, 4, bytesPerLine};
    if (bitsPerPlane == 4 && planes == 1)
        return {LineLayout::Packed, 4, bytesPerLine};
    if (bitsPerPlane == 8)
        return {LineLayout::Packed, 8, bytesPerLine};
    // Fail never returns, so no value is needed after it.
    Fail(kPcxBadData); // a layout no picture can be made of
}

// Run-length decodes exactly `count` bytes from `at` into `line`.
void DecodeLine(std::string_view bytes, std::size_t& at, std::size_t count, std::vector<std::uint8_t>& line) {
    line.clear();
    while (line.size() < count) {
        if (at >= bytes.size())
            Fail(kPcxBadData);
        const std::uint8_t code = Byte(bytes, at++);
        if (code < kRunMarker) {
            line.push_back(code);
            continue;
        }
        if (at >= bytes.size())
            Fail(kPcxBadData);
        const std::uint8_t value = Byte(bytes, at++);
        const std::size_t run = code & kRunCountMask;
        if (line.size() + run > count)
            Fail(kPcxBadData);
        line.insert(line.end(), run, value);
    }
}

std::vector<std::uint8_t> Regroup(const std::vector<std::uint8_t>& line, const Layout& layout, int width,
                                  int planes, std::size_t bytesPerLine) {
    const auto pixels = static_cast<std::size_t>(width);
    // Reads past the decoded line give zero.
    const auto byteAt = [&](std::size_t index) -> std::uint8_t { return index < line.size() ? line[index] : 0; };
    std::vector<std::uint8_t> row(RowBytes(width, layout.imageBits), 0);
    switch (layout.line) {
    case LineLayout::Packed:
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = byteAt(i);
        break;
    case LineLayout::ColourPlanes:
        for (std::size_t x = 0; x < pixels; ++x) {
            // Planes are stored red, green, blue; the row wants blue, green, red.
            row[3 * x] = byteAt(2 * bytesPerLine + x);
            row[3 * x + 1] = byteAt(bytesPerLine + x);
            row[3 * x + 2] = byteAt(x);
        }
        break;
    case LineLayout::BitPlanes:
        for (std::size_t x = 0; x < pixels; ++x) {
            int value = 0;
            for (int plane = 0; plane < planes; ++plane) {
                const std::uint8_t bits = byteAt(static_cast<std::size_t>(plane) * bytesPerLine + x / 8);
                // Plane p gives bit p of the pixel, taken from bit 7 - x % 8 of byte x / 8 of that
                // plane; plane bits 1, 0, 1, 1 give 1 + 4 + 8 = 13.
                value |= ((bits >> (7 - x % 8)) & 1) << plane;
            }
            // An even pixel goes in the high four bits, matching the 4-bit row layout.
            row[x / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? value << 4 : value);
        }
        break;
    case LineLayout::TwoBitPixels:
        for (std::size_t x = 0; x < pixels; ++x) {
            // Pixel x sits in byte x / 4 at shift 6 - 2 × (x % 4); x = 5 reads byte 1 shifted
            // right by 4.
            const int value = (byteAt(x / 4) >> (6 - 2 * (x % 4))) & 0x03;
            row[x / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? value << 4 : value);
        }
        break;
    }
    return row;
}

} // namespace

Picture DecodePcx(std::string_view bytes) {
    if (bytes.size() < kHeaderSize)
        Fail(kPcxBadData);
    // The bounds are inclusive, so 0 to 639 gives a width of 640.
    const int width = Word(bytes, kXMaxAt) - Word(bytes, kXMinAt) + 1;
    const int height = Word(bytes, kYMaxAt) - Word(bytes, kYMinAt) + 1;
    if (Byte(bytes, kManufacturerAt) != kManufacturer)
        Fail(kPcxNotPcx);
    if (width <= 0 || height <= 0)
        Fail(kPcxBadData);

    const int bitsPerPlane = Byte(bytes, kBitsPerPlaneAt);
    const int planes = Byte(bytes, kPlanesAt);
    const auto bytesPerLine = static_cast<std::size_t>(Word(bytes, kBytesPerLineAt));
    const Layout layout = LayoutOf(bitsPerPlane, planes, bytesPerLine);
    // Lines whose decoded size passes the 3072-byte buffer are refused as too big.
    if (layout.lineBytes > kLineBufferSize)
        Fail(kPcxTooBig);
    // A line must hold every pixel of the width.
    if (bytesPerLine < PlaneBytesNeeded(layout, width))
        Fail(kPcxBadData);
    // Multiplied in 64 bits so a large width times a large height cannot overflow int.
    if (std::int64_t{width} * height > kMaxPicturePixels)
        Fail(kPcxTooBig);

    BitmapRows bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.bitsPerPixel = layout.imageBits;
    bitmap.rows.reserve(static_cast<std::size_t>(height));
    std::size_t at = kHeaderSize;
    std::vector<std::uint8_t> line;
    line.reserve(kLineBufferSize);
    // Lines are decoded one after another starting right after the 128-byte header.
    for (int y = 0; y < height; ++y) {
        DecodeLine(bytes, at, layout.lineBytes, line);
        bitmap.rows.push_back(Regroup(line, layout, width, planes, bytesPerLine));
    }

    for (int i = 0; i < kHeaderColours; ++i) {
        const std::size_t colour = kHeaderColoursAt + 3 * static_cast<std::size_t>(i);
        // Header colours are stored red, green, blue, 3 bytes each.
        bitmap.palette[static_cast<std::size_t>(i)] = {Byte(bytes, colour), Byte(bytes, colour + 1), Byte(bytes, colour + 2)};
    }
    if (layout.imageBits == 1) {
        // Black and white, whatever the header's colours say.
        bitmap.palette[0] = {0, 0, 0};
        bitmap.palette[1] = {0xFF, 0xFF, 0xFF};
    }
    if (layout.imageBits == 8 && Byte(bytes, kVersionAt) >= kFirstVersionWithColourTable) {
        if (bytes.size() < kColourTableBytes + 1)
            Fail(kPcxBadData);
        // The table is the last 768 bytes of the file, and the byte just before it must be the
        // marker 12.
        const std::size_t marker = bytes.size() - kColourTableBytes - 1;
        if (Byte(bytes, marker) != kColourTableMarker)
            Fail(kPcxBadData);
        for (std::size_t i = 0; i < kPaletteSize; ++i) {
            const std::size_t colour = marker + 1 + 3 * i;
            bitmap.palette[i] = {Byte(bytes, colour), Byte(bytes, colour + 1), Byte(bytes, colour + 2)};
        }
    }
    return ToPicture(bitmap);
}

void TPcxmap::LoadFromStream(std::string_view bytes) { SetPicture(DecodePcx(bytes)); }

} // namespace hanu::pictures
