// The PCX reader: every layout it decodes, the colours each takes, and the failure texts of
// damaged files.
#include "pictures/pcx_reader.h"
#include "pictures/picture_builders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hanu::pictures {
namespace {

using test::pictures::Bytes;
using test::pictures::Colour;
using test::pictures::PcxFile;
using test::pictures::PcxLayout;

constexpr std::uint32_t kBlack = OpaquePixel(0, 0, 0);
constexpr std::uint32_t kWhite = OpaquePixel(255, 255, 255);

// Sixteen colours that differ in every channel, entry i being (i * 16, 255 - i, i), so an index
// mix-up shows in the pixel; entry 9 is (144, 246, 9).
std::array<Colour, 16> SixteenColours() {
    std::array<Colour, 16> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = {static_cast<std::uint8_t>(i * 16), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i)};
    return colours;
}

std::uint32_t PixelOf(const Colour& colour) { return OpaquePixel(colour.red, colour.green, colour.blue); }

// Copies row y out of pixels stored top row first, width to a row; y must be below the height.
std::vector<std::uint32_t> Row(const Picture& picture, int y) {
    return {picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width,
            picture.pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * picture.width};
}

// The header's red and blue are set only to show they go unused: bit 1 gives white and bit 0
// black, most significant bit first, so 0b10100000 starts white, black, white and the tenth pixel,
// bit 1 of 0b01000000, is white. Bits of 0xFF past the width are dropped.
TEST(PcxReader, OneBitIsBlackAndWhiteWhateverTheHeaderSays) {
    PcxLayout layout{.bitsPerPlane = 1, .planes = 1, .width = 10, .height = 2, .bytesPerLine = 2};
    layout.headerColours[0] = {255, 0, 0};
    layout.headerColours[1] = {0, 0, 255};
    const Picture picture = DecodePcx(PcxFile(layout, {{0b10100000, 0b01000000}, {0xFF, 0xFF}}));
    ASSERT_EQ(picture.width, 10);
    ASSERT_EQ(picture.height, 2);
    EXPECT_EQ(Row(picture, 0), (std::vector<std::uint32_t>{kWhite, kBlack, kWhite, kBlack, kBlack, kBlack, kBlack,
                                                           kBlack, kBlack, kWhite}));
    EXPECT_EQ(Row(picture, 1), std::vector<std::uint32_t>(10, kWhite));
}

TEST(PcxReader, BitPlanesMakeFourBitPixelsUpToAnOddWidth) {
    // Three pixels in four planes: pixel x takes bit x of plane p as its bit p.
    PcxLayout layout{.bitsPerPlane = 1, .planes = 4, .width = 3, .height = 1, .bytesPerLine = 2};
    layout.headerColours = SixteenColours();
    // Each plane takes bytesPerLine, 2 bytes, of the line in turn. Pixel 0 is set in planes 0 and
    // 3, giving 0b1001; pixel 1 only in plane 1, 0b0010; pixel 2 in all four.
    const Bytes planes{0b10100000, 0, 0b01100000, 0, 0b00100000, 0, 0b10100000, 0};
    const Picture picture = DecodePcx(PcxFile(layout, {planes}));
    ASSERT_EQ(picture.width, 3);
    EXPECT_EQ(picture.at(0, 0), PixelOf(layout.headerColours[0b1001]));
    EXPECT_EQ(picture.at(1, 0), PixelOf(layout.headerColours[0b0010]));
    // The last pixel of the odd row sits in the high four bits of its byte.
    EXPECT_EQ(picture.at(2, 0), PixelOf(layout.headerColours[0b1111]));
}

TEST(PcxReader, TwoAndThreeBitPlanesUseTheFirstHeaderColours) {
    PcxLayout layout{.bitsPerPlane = 1, .planes = 2, .width = 2, .height = 1, .bytesPerLine = 1};
    layout.headerColours = SixteenColours();
    // With one byte a plane, pixel 0 is set in both planes, index 3, and pixel 1 only in plane 1,
    // index 2.
    const Picture picture = DecodePcx(PcxFile(layout, {{0b10000000, 0b11000000}}));
    EXPECT_EQ(picture.at(0, 0), PixelOf(layout.headerColours[3]));
    EXPECT_EQ(picture.at(1, 0), PixelOf(layout.headerColours[2]));
}

TEST(PcxReader, FourAndTwoBitPixelsInOnePlane) {
    PcxLayout four{.bitsPerPlane = 4, .planes = 1, .width = 3, .height = 1, .bytesPerLine = 2};
    four.headerColours = SixteenColours();
    // High nibble first: 0x5A gives indices 5 and 10, and 0xF0 gives 15, its low half lying past
    // the width.
    const Picture nibbles = DecodePcx(PcxFile(four, {{0x5A, 0xF0}}));
    EXPECT_EQ(Row(nibbles, 0), (std::vector<std::uint32_t>{PixelOf(four.headerColours[5]),
                                                           PixelOf(four.headerColours[10]),
                                                           PixelOf(four.headerColours[15])}));

    PcxLayout two{.bitsPerPlane = 2, .planes = 1, .width = 5, .height = 1, .bytesPerLine = 2};
    two.headerColours = SixteenColours();
    // Two bits a pixel from the top: 0b00011011 gives 0, 1, 2, 3, and the top pair of 0b10000000
    // gives 2.
    const Picture pairs = DecodePcx(PcxFile(two, {{0b00011011, 0b10000000}}));
    EXPECT_EQ(Row(pairs, 0), (std::vector<std::uint32_t>{
                                 PixelOf(two.headerColours[0]), PixelOf(two.headerColours[1]),
                                 PixelOf(two.headerColours[2]), PixelOf(two.headerColours[3]),
                                 PixelOf(two.headerColours[2])}));
}

TEST(PcxReader, EightBitsTakeTheColourTableAtTheEndFromVersionFive) {
    std::vector<Colour> table(256);
    table[7] = {1, 2, 3};
    table[200] = {200, 100, 50};
    // The default layout is 8 bits in one plane; the header colours are set but must lose to the
    // 256-colour table appended after the lines, and the fourth byte of each 4-byte line lies past
    // the width of 3.
    PcxLayout layout{.version = 5, .width = 3, .height = 2, .bytesPerLine = 4};
    layout.headerColours = SixteenColours();
    const Picture picture = DecodePcx(PcxFile(layout, {{7, 200, 200, 0}, {200, 200, 200, 0}}, table));
    EXPECT_EQ(Row(picture, 0), (std::vector<std::uint32_t>{OpaquePixel(1, 2, 3), OpaquePixel(200, 100, 50),
                                                           OpaquePixel(200, 100, 50)}));
    EXPECT_EQ(Row(picture, 1), std::vector<std::uint32_t>(3, OpaquePixel(200, 100, 50)));
}

TEST(PcxReader, EightBitsBeforeVersionFiveUseTheHeaderColoursAndBlackBeyond) {
    PcxLayout layout{.version = 3, .width = 2, .height = 1, .bytesPerLine = 2};
    layout.headerColours = SixteenColours();
    // No table follows, so index 15 takes the last header colour, and 16, one past the sixteen,
    // comes out black.
    const Picture picture = DecodePcx(PcxFile(layout, {{15, 16}}));
    EXPECT_EQ(picture.at(0, 0), PixelOf(layout.headerColours[15]));
    EXPECT_EQ(picture.at(1, 0), kBlack);
}

TEST(PcxReader, TwentyFourBitsKeepEveryPlaneOverAWideRow) {
    // 700 pixels: wider than a third of the line buffer.
    constexpr int kWidth = 700;
    // Three planes of 700 bytes make a line of 2,100: plane 0 is red x % 256, plane 1 green 7,
    // plane 2 blue 255 - x % 256.
    PcxLayout layout{.bitsPerPlane = 8, .planes = 3, .width = kWidth, .height = 2, .bytesPerLine = kWidth};
    Bytes line;
    for (int plane = 0; plane < 3; ++plane)
        for (int x = 0; x < kWidth; ++x)
            line.push_back(static_cast<std::uint8_t>(plane == 0 ? x % 256 : plane == 1 ? 7 : 255 - x % 256));
    const Picture picture = DecodePcx(PcxFile(layout, {line, line}));
    ASSERT_EQ(picture.width, kWidth);
    // Checks the second line at both ends and around x = 682; pixel 683, for example, must be
    // (171, 7, 84).
    for (const int x : {0, 1, 681, 682, 683, kWidth - 1})
        EXPECT_EQ(picture.at(x, 1), OpaquePixel(x % 256, 7, 255 - x % 256)) << "pixel " << x;
}

struct Damage {
    const char* name;
    std::string bytes;
    std::string_view message;
};

// Takes the bytes by value, so the caller's string is left unchanged.
std::string Replaced(std::string bytes, std::size_t at, char value) {
    bytes[at] = value;
    return bytes;
}

std::vector<Damage> Damages() {
    const PcxLayout eight{.version = 3, .width = 2, .height = 2, .bytesPerLine = 2};
    const std::string good = PcxFile(eight, {{1, 2}, {3, 4}});
    std::vector<Colour> table(256);
    const std::string withTable = PcxFile(PcxLayout{.version = 5, .width = 2, .height = 1, .bytesPerLine = 2}, {{1, 2}}, table);
    // One bit on 24,576 pixels fills exactly 3,072 bytes a line, so only the pixel count, 24,576 ×
    // 65,536 = 1,610,612,736, is too big; height - 1 = 65,535 still fits the header's 16 bits.
    PcxLayout huge{.bitsPerPlane = 1, .planes = 1, .width = 24576, .height = 65536, .bytesPerLine = 3072};
    PcxLayout backwards = eight;
    std::string backwardsFile = PcxFile(backwards, {{1, 2}, {3, 4}});
    // Byte 4 is the low byte of x-min, which PcxHeader writes as 0, beside an x-max of width - 1 =
    // 1.
    backwardsFile[4] = 5; // x-min beyond x-max
    // 0xC2 asks for two bytes and gets no value byte, while 0xC3 0x01 puts three bytes into a line
    // of 2. The table takes 769 bytes, its marker and 768 colour bytes, so size() - 769 is the
    // marker 12. The last three cases give lines too short for their width: 3 pixels in 2 bytes,
    // planes of 2 bytes for width 3, and 8 pixels in a 1-byte plane for width 9.
    return {
        {"short header", good.substr(0, 127), kPcxBadData},
        {"wrong manufacturer", Replaced(good, 0, 11), kPcxNotPcx},
        {"line of 3,073 bytes", PcxHeader(PcxLayout{.bytesPerLine = 3073}), kPcxTooBig},
        {"colour planes of 3,075 bytes", PcxHeader(PcxLayout{.planes = 3, .bytesPerLine = 1025}), kPcxTooBig},
        {"more pixels than memory allows", PcxHeader(huge), kPcxTooBig},
        {"data ends inside a line", good.substr(0, good.size() - 1), kPcxBadData},
        {"data ends inside a run", PcxHeader(eight) + std::string("\xC2", 1), kPcxBadData},
        {"run beyond the line", PcxHeader(eight) + std::string("\xC3\x01\xC1\x01", 4), kPcxBadData},
        {"colour table marker missing", Replaced(withTable, withTable.size() - 769, 11), kPcxBadData},
        {"colour table missing", PcxFile(PcxLayout{.version = 5, .width = 2, .height = 1, .bytesPerLine = 2}, {{1, 2}}),
         kPcxBadData},
        {"two planes of two bits", PcxHeader(PcxLayout{.bitsPerPlane = 2, .planes = 2}) + std::string(8, '\0'),
         kPcxBadData},
        {"window ends before it starts", backwardsFile, kPcxBadData},
        {"lines shorter than the width", PcxHeader(PcxLayout{.width = 3, .bytesPerLine = 2}) + std::string(3, '\0'),
         kPcxBadData},
        {"colour planes shorter than the width",
         PcxHeader(PcxLayout{.planes = 3, .width = 3, .bytesPerLine = 2}) + std::string(6, '\0'), kPcxBadData},
        {"bit planes shorter than the width",
         PcxHeader(PcxLayout{.bitsPerPlane = 1, .planes = 4, .width = 9, .bytesPerLine = 1}) + std::string(4, '\0'),
         kPcxBadData},
    };
}

// A file that decodes counts as a failure; the text must match exactly, and an exception of any
// other type escapes the loop and fails the test.
TEST(PcxReader, DamagedFilesRaiseTheirTexts) {
    for (const Damage& damage : Damages()) {
        try {
            DecodePcx(damage.bytes);
            ADD_FAILURE() << damage.name << ": read";
        } catch (const EPcxException& failure) {
            EXPECT_EQ(failure.what(), std::string(damage.message)) << damage.name;
        }
    }
}

TEST(PcxReader, AFailedLoadKeepsThePreviousPicture) {
    // A good 2-pixel-wide picture comes first, so the width afterwards shows whether the failed
    // loads changed it; a missing file raises std::runtime_error rather than EPcxException.
    TPcxmap bitmap;
    bitmap.LoadFromStream(PcxFile(PcxLayout{.version = 3, .width = 2, .height = 1, .bytesPerLine = 2}, {{0, 0}}));
    EXPECT_THROW(bitmap.LoadFromStream("not a picture"), EPcxException);
    EXPECT_EQ(bitmap.picture().width, 2);
    EXPECT_THROW(bitmap.LoadFromFile("/nonexistent/picture.pcx"), std::runtime_error);
    EXPECT_EQ(bitmap.picture().width, 2);
}

} // namespace
} // namespace hanu::pictures
