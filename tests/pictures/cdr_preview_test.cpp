// The preview inside a CDR drawing: each depth a device-independent bitmap holds, rows
// bottom-up and padded, and an empty picture without a word for whatever cannot be read.
#include "pictures/cdr_preview.h"
#include "pictures/picture_builders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hanu::pictures {
namespace {

using test::pictures::Bytes;
using test::pictures::CdrFile;
using test::pictures::Colour;

// Entry i is (i, i * 2, 255 - i) cut to bytes, so each of the 256 indices has its own red and a
// test can tell which index was read; entry 20, for example, is (20, 40, 235).
std::vector<Colour> Table(std::size_t size) {
    std::vector<Colour> table(size);
    for (std::size_t i = 0; i < size; ++i)
        table[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 2), static_cast<std::uint8_t>(255 - i)};
    return table;
}

// Gives the expected pixel for table index i by the same formula as Table, so the two have to
// change together.
std::uint32_t TablePixel(std::size_t i) {
    return OpaquePixel(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 2), static_cast<std::uint8_t>(255 - i));
}

// One decoding case: the name goes into failure messages, and width, height and pixels are what
// DecodeCdrPreview must return.
struct Preview {
    const char* name;
    std::string file;
    int width;
    int height;
    std::vector<std::uint32_t> pixels; // top row first
};

std::vector<Preview> Previews() {
    // Traced: at 8 bits, bytes 20, 21, 22 are the second stored row and so the top row; 24- and
    // 32-bit bytes run blue, green, red, so 1, 2, 3 gives OpaquePixel(3, 2, 1); at 16 bits 0x001F
    // is full blue and 0x7C00 full red; 4 and 1 bit read the high bits first.
    return {
        // 3 × 2 at 8 bits: rows of 4 bytes, the bottom row stored first.
        {"8 bits", CdrFile(3, 2, 8, Table(256), {10, 11, 12, 0, 20, 21, 22, 0}), 3, 2,
         {TablePixel(20), TablePixel(21), TablePixel(22), TablePixel(10), TablePixel(11), TablePixel(12)}},
        // 3 × 2 at 24 bits: rows of 12 bytes (9 of pixels and 3 of padding).
        {"24 bits",
         CdrFile(3, 2, 24, {},
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 0, 0}),
         3, 2,
         {OpaquePixel(13, 12, 11), OpaquePixel(16, 15, 14), OpaquePixel(19, 18, 17), OpaquePixel(3, 2, 1),
          OpaquePixel(6, 5, 4), OpaquePixel(9, 8, 7)}},
        // A negative height stores the top row first.
        {"top-down 4 bits", CdrFile(3, -2, 4, Table(16), {0x12, 0x30, 0, 0, 0xF0, 0x00, 0, 0}), 3, 2,
         {TablePixel(1), TablePixel(2), TablePixel(3), TablePixel(15), TablePixel(0), TablePixel(0)}},
        {"1 bit takes its two colours", CdrFile(2, 1, 1, Table(2), {0b01000000, 0, 0, 0}), 2, 1,
         {TablePixel(0), TablePixel(1)}},
        {"16 bits", CdrFile(2, 1, 16, {}, {0x1F, 0x00, 0x00, 0x7C}), 2, 1,
         {OpaquePixel(0, 0, 255), OpaquePixel(255, 0, 0)}},
        {"32 bits", CdrFile(1, 1, 32, {}, {1, 2, 3, 4}), 1, 1, {OpaquePixel(3, 2, 1)}},
    };
}

TEST(CdrPreview, ReadsEachDepth) {
    for (const Preview& preview : Previews()) {
        const Picture picture = DecodeCdrPreview(preview.file);
        EXPECT_EQ(picture.width, preview.width) << preview.name;
        EXPECT_EQ(picture.height, preview.height) << preview.name;
        EXPECT_EQ(picture.pixels, preview.pixels) << preview.name;
    }
}

TEST(CdrPreview, WhatCannotBeReadGivesAnEmptyPicture) {
    const std::string good = CdrFile(3, 2, 8, Table(256), {10, 11, 12, 0, 20, 21, 22, 0});
    std::string wrongHeaderSize = good;
    // Byte 34 follows the 20-byte drawing header and the 14-byte file header, so it is the low
    // byte of the information header's size, 40, which becomes 12.
    wrongHeaderSize[34] = 12;
    // The short table is cut 100 bytes into its 1,024 (256 colours of 4 bytes), and the huge case
    // claims 0x7FFFFFFF by 2^31 rows top-down with only 4 pixel bytes.
    const std::vector<std::pair<const char*, std::string>> damaged{
        {"no preview at all", std::string(60, 'x')},
        {"pixels end early", good.substr(0, good.size() - 1)},
        {"colour table ends early", good.substr(0, 34 + 40 + 100)},
        {"run-length compressed", CdrFile(3, 2, 8, Table(256), {10, 11, 12, 0, 20, 21, 22, 0}, 1)},
        {"2 bits a pixel", CdrFile(4, 1, 2, Table(4), {0, 0, 0, 0})},
        {"no width", CdrFile(0, 2, 24, {}, {})},
        {"no height", CdrFile(2, 0, 24, {}, {})},
        {"header of another size", wrongHeaderSize},
        {"huge size claimed", CdrFile(0x7FFFFFFF, -0x7FFFFFFF - 1, 32, {}, {1, 2, 3, 4})},
    };
    for (const auto& [name, file] : damaged)
        EXPECT_TRUE(DecodeCdrPreview(file).empty()) << name;
}

// A good load comes first, so an empty picture afterwards shows that the failed load cleared it;
// unlike the PCX bitmap, failure here neither throws nor keeps the old picture.
TEST(CdrPreview, AFailedLoadLeavesTheBitmapEmpty) {
    TCdrMap bitmap;
    bitmap.LoadFromStream(CdrFile(1, 1, 32, {}, {1, 2, 3, 4}));
    ASSERT_FALSE(bitmap.picture().empty());
    EXPECT_NO_THROW(bitmap.LoadFromStream("short"));
    EXPECT_TRUE(bitmap.picture().empty());
}

} // namespace
} // namespace hanu::pictures
