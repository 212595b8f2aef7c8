/*
 * Parses an uncompressed device-independent bitmap into BitmapRows. ReadDeviceIndependentBitmap
 * checks the header, the pixel limit, and that every padded row fits in the bytes before it reads
 * past the header. It then copies the colour table into the palette and takes the rows top first.
 * Rows at 1, 4, 8 or 24 bits are copied as stored; rows at 16 or 32 bits go through ToColourRow
 * into 24-bit blue, green, red.
 */
#include "pictures/device_independent_bitmap.h"

namespace hanu::pictures {

namespace {

constexpr std::uint32_t kUncompressed = 0;
constexpr std::size_t kColourTableEntryBytes = 4;
constexpr std::uint16_t kMaxIndexedBits = 8;
constexpr std::int64_t kRowAlignment = 4;
constexpr int kFiveBitMax = 31;

// Builds the value from the highest byte down, so the bytes 28 00 00 00 read as 40.
std::uint32_t Little32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

std::uint16_t Little16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                      (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
}

// Scales 0..31 to 0..255: 31 gives 255, 16 gives 4080 / 31 = 131.
std::uint8_t Widen5(int value) { return static_cast<std::uint8_t>(value * 255 / kFiveBitMax); }

// A 16- or 32-bit row as blue, green, red bytes.
std::vector<std::uint8_t> ToColourRow(const std::uint8_t* row, int width, std::uint16_t bitCount) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * 3);
    for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
        if (bitCount == 32) {
            // A 32-bit pixel keeps its first three bytes in stored order and drops the fourth.
            out[3 * x] = row[4 * x];
            out[3 * x + 1] = row[4 * x + 1];
            out[3 * x + 2] = row[4 * x + 2];
        } else {
            // A 16-bit pixel is a little-endian word holding blue in bits 0-4, green in 5-9 and
            // red in 10-14; 0x7FFF widens to 255, 255, 255.
            const int value = row[2 * x] | (row[2 * x + 1] << 8);
            out[3 * x] = Widen5(value & kFiveBitMax);
            out[3 * x + 1] = Widen5((value >> 5) & kFiveBitMax);
            out[3 * x + 2] = Widen5((value >> 10) & kFiveBitMax);
        }
    }
    return out;
}

bool KnownBitCount(std::uint16_t bitCount) {
    switch (bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        return true;
    default:
        return false;
    }
}

} // namespace

BitmapInfoHeader ReadBitmapInfoHeader(std::string_view bytes) {
    BitmapInfoHeader header;
    header.size = Little32(bytes, 0);
    header.width = static_cast<std::int32_t>(Little32(bytes, 4));
    header.height = static_cast<std::int32_t>(Little32(bytes, 8));
    header.planes = Little16(bytes, 12);
    header.bitCount = Little16(bytes, 14);
    header.compression = Little32(bytes, 16);
    return header;
}

std::size_t ColourTableBytes(std::uint16_t bitCount) {
    // 1 bit gives 2 × 4 = 8 bytes and 8 bits gives 256 × 4 = 1024; deeper pixels have no table.
    return bitCount <= kMaxIndexedBits ? (std::size_t{1} << bitCount) * kColourTableEntryBytes : 0;
}

std::int64_t PaddedRowBytes(std::int64_t width, std::uint16_t bitCount) {
    const std::int64_t bits = width * bitCount;
    // Rounds the bit count up to whole 32-bit units: width 5 at 24 bits is 120 bits, (120 + 31) /
    // 32 = 4 units, 16 bytes.
    return (bits + kRowAlignment * 8 - 1) / (kRowAlignment * 8) * kRowAlignment;
}

std::optional<BitmapRows> ReadDeviceIndependentBitmap(std::string_view bytes) {
    if (bytes.size() < kBitmapInfoHeaderSize)
        return std::nullopt;
    const BitmapInfoHeader header = ReadBitmapInfoHeader(bytes);
    // Only a 40-byte header without compression and with a known depth, positive width and
    // non-zero height is accepted.
    if (header.size != kBitmapInfoHeaderSize || header.compression != kUncompressed ||
        !KnownBitCount(header.bitCount) || header.width <= 0 || header.height == 0)
        return std::nullopt;
    const std::int64_t width = header.width;
    // A negative height marks rows stored top first; its magnitude is the row count.
    const std::int64_t height = header.height < 0 ? -std::int64_t{header.height} : header.height;
    if (width * height > kMaxPicturePixels)
        return std::nullopt;
    const std::size_t tableBytes = ColourTableBytes(header.bitCount);
    const std::int64_t rowBytes = PaddedRowBytes(width, header.bitCount);
    const std::size_t pixelsAt = kBitmapInfoHeaderSize + tableBytes;
    // The comparison is done in 64 bits, and a short buffer is rejected here so the row pointers
    // taken below stay inside bytes.
    if (static_cast<std::int64_t>(bytes.size()) < static_cast<std::int64_t>(pixelsAt) + rowBytes * height)
        return std::nullopt;

    BitmapRows bitmap;
    bitmap.width = static_cast<int>(width);
    bitmap.height = static_cast<int>(height);
    const bool indexed = header.bitCount <= kMaxIndexedBits;
    // 16- and 32-bit sources become 24-bit rows, since ToColourRow rewrites them.
    bitmap.bitsPerPixel = indexed || header.bitCount == 24 ? header.bitCount : 24;
    // The loop runs zero times above 8 bits, where tableBytes is 0.
    for (std::size_t i = 0; i < tableBytes / kColourTableEntryBytes; ++i) {
        const std::size_t entry = kBitmapInfoHeaderSize + i * kColourTableEntryBytes;
        // Table entries are stored blue, green, red, then one byte that is skipped.
        bitmap.palette[i] = {static_cast<std::uint8_t>(bytes[entry + 2]), static_cast<std::uint8_t>(bytes[entry + 1]),
                             static_cast<std::uint8_t>(bytes[entry])};
    }
    const bool bottomUp = header.height > 0;
    bitmap.rows.reserve(static_cast<std::size_t>(height));
    for (std::int64_t y = 0; y < height; ++y) {
        // A bottom-up bitmap fills the first output row from the last stored row.
        const std::int64_t stored = bottomUp ? height - 1 - y : y;
        const auto* row = reinterpret_cast<const std::uint8_t*>(bytes.data() + pixelsAt + stored * rowBytes);
        if (header.bitCount == 16 || header.bitCount == 32)
            bitmap.rows.push_back(ToColourRow(row, bitmap.width, header.bitCount));
        else
            bitmap.rows.emplace_back(row, row + rowBytes);
    }
    return bitmap;
}

} // namespace hanu::pictures
