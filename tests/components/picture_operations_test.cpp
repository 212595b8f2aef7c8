// The picture box's image operations on small pictures, pixel by pixel: every value below is
// worked out by hand from the rule the operation follows.
#include "components/picture_operations.h"

#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hanu {
namespace {

using namespace components;
using Rows = std::vector<std::vector<QRgb>>;

// Width comes from the first row, so rows must be non-empty and all of one length. ARGB32 keeps
// the alpha that each case gives.
QImage Picture(const Rows& rows) {
    QImage image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, rows[y][x]);
    return image;
}

// Turns a result back into rows, so whole pictures can be compared as nested vectors.
Rows PixelsOf(const QImage& image) {
    Rows rows(image.height(), std::vector<QRgb>(image.width()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            rows[y][x] = image.pixel(x, y);
    return rows;
}

// Prints each pixel as eight hex digits, alpha first, zero-padded so failure output lines up in
// columns.
std::string Shown(const Rows& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (QRgb pixel : row)
            text += QString::number(pixel, 16).rightJustified(8, '0').toStdString() + ' ';
        text += '\n';
    }
    return text;
}

void ExpectPixels(const QImage& image, const Rows& expected) {
    const Rows actual = PixelsOf(image);
    // A result of the wrong size also fails here, because the vectors differ in shape.
    EXPECT_EQ(actual, expected) << "got\n" << Shown(actual) << "expected\n" << Shown(expected);
}

QRgb Grey(int level) { return qRgb(level, level, level); }

// 2 × 2, one half-transparent pixel whose alpha every operation keeps.
const Rows kSmall = {{qRgb(10, 100, 250), qRgba(200, 50, 0, 128)}, {qRgb(0, 255, 128), qRgb(60, 70, 80)}};

TEST(PictureOperations, ChannelRulesKeepAlphaAndStayWithinRange) {
    const QImage picture = Picture(kSmall);
    struct Case {
        const char* name;
        QImage result;
        Rows expected;
    };
    // Worked values: 250 + 20 clamps to 255, and 10 − 60 clamps to 0. Inverting gives 255 − 10 =
    // 245. With AND, 100 & 0x0F = 4. With OR, 100 | 0x80 = 228. Shifting 250 left by 1 gives 500,
    // keeping the low 8 bits gives 244, and 128 becomes 0. Shifting right by 2 turns 250 into 62.
    // A shift of 9 clears every channel, while alpha stays 128.
    const Case cases[] = {
        {"brighter", Brightened(picture, 20),
         {{qRgb(30, 120, 255), qRgba(220, 70, 20, 128)}, {qRgb(20, 255, 148), qRgb(80, 90, 100)}}},
        {"darker", Brightened(picture, -60),
         {{qRgb(0, 40, 190), qRgba(140, 0, 0, 128)}, {qRgb(0, 195, 68), qRgb(0, 10, 20)}}},
        {"inverted", Inverted(picture),
         {{qRgb(245, 155, 5), qRgba(55, 205, 255, 128)}, {qRgb(255, 0, 127), qRgb(195, 185, 175)}}},
        {"and", WithColorLogic(picture, PixelLogic::And, qRgb(0xF0, 0x0F, 0xFF)),
         {{qRgb(0, 4, 250), qRgba(192, 2, 0, 128)}, {qRgb(0, 15, 128), qRgb(48, 6, 80)}}},
        {"or", WithColorLogic(picture, PixelLogic::Or, qRgb(0x01, 0x80, 0x00)),
         {{qRgb(11, 228, 250), qRgba(201, 178, 0, 128)}, {qRgb(1, 255, 128), qRgb(61, 198, 80)}}},
        {"xor", WithColorLogic(picture, PixelLogic::Xor, qRgb(0xFF, 0, 0x0F)),
         {{qRgb(245, 100, 245), qRgba(55, 50, 15, 128)}, {qRgb(255, 255, 143), qRgb(195, 70, 95)}}},
        {"shift left 1", BitsShifted(picture, 1, true),
         {{qRgb(20, 200, 244), qRgba(144, 100, 0, 128)}, {qRgb(0, 254, 0), qRgb(120, 140, 160)}}},
        {"shift right 2", BitsShifted(picture, 2, false),
         {{qRgb(2, 25, 62), qRgba(50, 12, 0, 128)}, {qRgb(0, 63, 32), qRgb(15, 17, 20)}}},
        {"negative left is right", BitsShifted(picture, -2, true), PixelsOf(BitsShifted(picture, 2, false))},
        {"eight bits clear", BitsShifted(picture, 9, true),
         {{qRgb(0, 0, 0), qRgba(0, 0, 0, 128)}, {qRgb(0, 0, 0), qRgb(0, 0, 0)}}},
    };
    for (const Case& c : cases) {
        // Labels each failure with its case name.
        SCOPED_TRACE(c.name);
        ExpectPixels(c.result, c.expected);
    }
}

TEST(PictureOperations, TwoPicturesCombineWhereTheyOverlap) {
    const QImage picture = Picture(kSmall);
    // One column: the right column of the picture has no partner and stays.
    const QImage other = Picture({{qRgb(250, 10, 10)}, {qRgb(128, 128, 128)}});
    struct Case {
        const char* name;
        QImage result;
        Rows expected;
    };
    // Only column 0 has a partner. Add clamps at 255 (10 + 250 = 260 → 255), and Subtract clamps
    // at 0 (10 − 250 → 0). The unpaired column keeps kSmall's pixels, its alpha included.
    const Case cases[] = {
        {"add", Blended(picture, other, PictureBlend::Add),
         {{qRgb(255, 110, 255), kSmall[0][1]}, {qRgb(128, 255, 255), kSmall[1][1]}}},
        {"subtract", Blended(picture, other, PictureBlend::Subtract),
         {{qRgb(0, 90, 240), kSmall[0][1]}, {qRgb(0, 127, 0), kSmall[1][1]}}},
        // 10·250/255 = 9.8 → 10; 100·10/255 = 3.9 → 4; 250·10/255 = 9.8 → 10; 255·128/255 = 128;
        // 128·128/255 = 64.25 → 64.
        {"multiply", Blended(picture, other, PictureBlend::Multiply),
         {{qRgb(10, 4, 10), kSmall[0][1]}, {qRgb(0, 128, 64), kSmall[1][1]}}},
        {"and", WithPictureLogic(picture, other, PixelLogic::And),
         {{qRgb(10 & 250, 100 & 10, 250 & 10), kSmall[0][1]}, {qRgb(0, 128, 128), kSmall[1][1]}}},
        {"or", WithPictureLogic(picture, other, PixelLogic::Or),
         {{qRgb(10 | 250, 100 | 10, 250 | 10), kSmall[0][1]}, {qRgb(128, 255, 128), kSmall[1][1]}}},
        {"xor", WithPictureLogic(picture, other, PixelLogic::Xor),
         {{qRgb(10 ^ 250, 100 ^ 10, 250 ^ 10), kSmall[0][1]}, {qRgb(128, 127, 0), kSmall[1][1]}}},
        {"no partner", Blended(picture, QImage(), PictureBlend::Add), kSmall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPixels(c.result, c.expected);
    }
}

// A white dot in the middle of a black 5 × 3 picture, and a grey ramp.
const QRgb B = Grey(0);
const QRgb W = Grey(255);
const Rows kDot = {{B, B, B, B, B}, {B, B, W, B, B}, {B, B, B, B, B}};

TEST(PictureOperations, ErosionAndDilationTakeTheSquareAroundEachPixel) {
    // Dilation takes the largest value in the square around each pixel, clipped at the edges. With
    // radius 1, the white pixel at column 2 reaches columns 1 to 3 of all three rows.
    ExpectPixels(Dilated(Picture(kDot), 1), {{B, W, W, W, B}, {B, W, W, W, B}, {B, W, W, W, B}});
    // Erosion takes the smallest value instead, so a single white pixel disappears.
    ExpectPixels(Eroded(Picture(kDot), 1), {{B, B, B, B, B}, {B, B, B, B, B}, {B, B, B, B, B}});
    // Erosion of a white picture with one black dot spreads the dot; radius 2 reaches the edges.
    const Rows hole = {{W, W, W, W, W}, {W, W, B, W, W}, {W, W, W, W, W}};
    ExpectPixels(Eroded(Picture(hole), 1), {{W, B, B, B, W}, {W, B, B, B, W}, {W, B, B, B, W}});
    // Radius 2 from column 2 covers columns 0 to 4, so the whole picture turns black.
    ExpectPixels(Eroded(Picture(hole), 2), {{B, B, B, B, B}, {B, B, B, B, B}, {B, B, B, B, B}});
    // Channels are taken apart: the least red and the least green may come from two pixels.
    const Rows mixed = {{qRgb(10, 200, 5), qRgb(200, 10, 5)}};
    ExpectPixels(Eroded(Picture(mixed), 1), {{qRgb(10, 10, 5), qRgb(10, 10, 5)}});
    // Radius 0 leaves every pixel unchanged.
    ExpectPixels(Dilated(Picture(mixed), 0), mixed);
}

TEST(PictureOperations, MirrorsFlipOrTurnOnTheDiagonal) {
    const Rows picture = {{Grey(1), Grey(2), Grey(3)}, {Grey(4), Grey(5), Grey(6)}};
    ExpectPixels(Mirrored(Picture(picture), MirrorDirection::LeftRight),
                 {{Grey(3), Grey(2), Grey(1)}, {Grey(6), Grey(5), Grey(4)}});
    ExpectPixels(Mirrored(Picture(picture), MirrorDirection::UpDown),
                 {{Grey(4), Grey(5), Grey(6)}, {Grey(1), Grey(2), Grey(3)}});
    // The diagonal swaps x and y, turning 2 × 3 into 3 × 2.
    ExpectPixels(Mirrored(Picture(picture), MirrorDirection::Diagonal),
                 {{Grey(1), Grey(4)}, {Grey(2), Grey(5)}, {Grey(3), Grey(6)}});
}

TEST(PictureOperations, EmbossLightsTheEdgesFacingTheDirection) {
    // A bright column in the middle: facing west it is lit on its west side.
    const Rows bar = {{Grey(0), Grey(100), Grey(0)}};
    // The expected values follow 128 plus the pixel minus its neighbour in the given direction.
    // Pixel 1 gives 128 + 100 − 0 = 228, and pixel 2 gives 128 + 0 − 100 = 28.
    ExpectPixels(Embossed(Picture(bar), Compass::West), {{Grey(128), Grey(228), Grey(28)}});
    ExpectPixels(Embossed(Picture(bar), Compass::East), {{Grey(28), Grey(228), Grey(128)}});
    // North on one row: every neighbour is the pixel itself (the edge repeats).
    ExpectPixels(Embossed(Picture(bar), Compass::North), {{Grey(128), Grey(128), Grey(128)}});
    // Diagonal: north-east of (0, 1) is (1, 0); of (1, 1), beyond the right edge, (1, 0) too.
    const Rows square = {{Grey(0), Grey(200)}, {Grey(50), Grey(0)}};
    // Results below 0 clamp. At (0, 1), 128 + 50 − 200 = −22 → 0. At (1, 0) the neighbour is the
    // pixel itself, so 128.
    ExpectPixels(Embossed(Picture(square), Compass::NorthEast), {{Grey(0), Grey(128)}, {Grey(0), Grey(0)}});
}

TEST(PictureOperations, MotionBlurAveragesThePixelsAheadWithinThePicture) {
    const Rows line = {{Grey(0), Grey(0), Grey(90), Grey(0)}};
    // East, length 3: (0+0+90)/3 = 30, (0+90+0)/3 = 30, (90+0)/2 = 45, 0.
    ExpectPixels(MotionBlurred(Picture(line), Compass::East, 3), {{Grey(30), Grey(30), Grey(45), Grey(0)}});
    // West, length 2: pixel 2 gives (90 + 0) / 2 = 45, pixel 3 gives (0 + 90) / 2 = 45, and pixel
    // 0 averages only itself.
    ExpectPixels(MotionBlurred(Picture(line), Compass::West, 2), {{Grey(0), Grey(0), Grey(45), Grey(45)}});
    // Length 1 averages each pixel with nothing else.
    ExpectPixels(MotionBlurred(Picture(line), Compass::East, 1), line);
    const Rows column = {{Grey(9)}, {Grey(0)}, {Grey(0)}};
    // Only three pixels lie within the picture, so the top pixel is (9 + 0 + 0) / 3 = 3.
    ExpectPixels(MotionBlurred(Picture(column), Compass::South, 5), {{Grey(3)}, {Grey(0)}, {Grey(0)}});
}

TEST(PictureOperations, MosaicFillsEachCellWithItsMean) {
    const Rows picture = {{Grey(0), Grey(10), Grey(20)}, {Grey(30), Grey(41), Grey(50)}, {Grey(60), Grey(70), Grey(80)}};
    // Cells of 2: (0+10+30+41)/4 = 20.25 → 20; (20+50)/2 = 35; (60+70)/2 = 65; 80.
    ExpectPixels(Pixelated(Picture(picture), 2),
                 {{Grey(20), Grey(20), Grey(35)}, {Grey(20), Grey(20), Grey(35)}, {Grey(65), Grey(65), Grey(80)}});
    // Cells of 1 leave the picture as it was.
    ExpectPixels(Pixelated(Picture(picture), 1), picture);
    // One cell larger than the picture: (0+10+20+30+41+50+60+70+80)/9 = 40.1 → 40.
    const QImage whole = Pixelated(Picture(picture), 10);
    ExpectPixels(whole, Rows(3, std::vector<QRgb>(3, Grey(40))));
}

TEST(PictureOperations, AnEmptyPictureStaysEmpty) {
    // A null input gives a null result, with no error.
    EXPECT_TRUE(Inverted(QImage()).isNull());
    EXPECT_TRUE(Eroded(QImage(), 2).isNull());
    EXPECT_TRUE(Mirrored(QImage(), MirrorDirection::Diagonal).isNull());
    // A null first picture stays null even when the second has pixels.
    EXPECT_TRUE(Blended(QImage(), Picture(kSmall), PictureBlend::Add).isNull());
    EXPECT_TRUE(Pixelated(QImage(), 4).isNull());
}

} // namespace
} // namespace hanu
