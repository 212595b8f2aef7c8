// Loading a picture file by its extension, as the picture dialog does: every format gives
// its picture, and every damaged file an error text (or, for a CDR drawing, nothing at all)
// instead of a crash.
#include "pictures/qt/picture_files.h"
#include "pictures/picture_builders.h"
#include "support/paths.h"
#include "support/qt_application.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace hanu::pictures::qt {
namespace {

namespace builders = test::pictures;
using builders::Colour;

// Every sample is filled with this colour, and each loaded picture's middle pixel is checked
// against it.
constexpr Colour kFill{200, 40, 120};
// JPEG keeps colours only nearly.
constexpr int kTolerance = 8;

// True only when each of red, green and blue is within kTolerance of the colour and the pixel is
// fully opaque. For example, a red of 207 against 200 passes, but 209 fails.
bool Near(QRgb pixel, Colour colour) {
    return std::abs(qRed(pixel) - colour.red) <= kTolerance && std::abs(qGreen(pixel) - colour.green) <= kTolerance &&
           std::abs(qBlue(pixel) - colour.blue) <= kTolerance && qAlpha(pixel) == 255;
}

// Writes the image in the named format into an in-memory buffer with Qt's own writer and returns
// the bytes as a string. A failed save is reported as a test failure that names the format.
std::string Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes.toStdString();
}

// The ARGB32 image gets an opaque fill, because qRgb sets alpha to 255, so Near's alpha check can
// pass for formats that keep alpha.
QImage Filled(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(qRgb(kFill.red, kFill.green, kFill.blue));
    return image;
}

class PictureFiles : public ::testing::Test {
protected:
    // Every test makes sure the test support's application object exists before any picture is
    // loaded.
    void SetUp() override { test::EnsureApplication(); }

    // Stores the bytes under the given name in this test's temporary folder and returns the full
    // path. The name's extension is what picks the loader.
    QString Write(const std::string& name, const std::string& bytes) const {
        test::writeFileBytes(folder_.file(name), bytes);
        return QString::fromStdString(folder_.file(name));
    }

    test::TempDir folder_;
};

// A file name whose extension selects the format, the bytes to write, and the size the loaded
// picture must have.
struct Sample {
    const char* file;
    std::string bytes;
    QSize size;
};

TEST_F(PictureFiles, EachFormatGivesItsPicture) {
    // Two RGB pixels of the fill colour, three samples each, shared by both TIFF samples.
    const builders::Bytes redGreenBlue{kFill.red, kFill.green, kFill.blue, kFill.red, kFill.green, kFill.blue};
    // A 256-entry palette in which only index 9 holds the fill colour. The PCX rows below use
    // index 9 for every pixel, so only a correct palette lookup gives the fill.
    std::vector<Colour> table(256);
    table[9] = kFill;
    // The uppercase ".BMP" must load too. The CDR preview's pixel bytes are listed blue, green,
    // red, followed by two zero bytes.
    const std::vector<Sample> samples{
        {"one.gif", builders::GifFile(kFill), {1, 1}},
        {"two.jpg", Encoded(Filled(8, 8), "JPEG"), {8, 8}},
        {"two.jpeg", Encoded(Filled(8, 8), "JPEG"), {8, 8}},
        {"three.BMP", Encoded(Filled(5, 3), "BMP"), {5, 3}},
        {"four.ico", Encoded(Filled(16, 16), "ICO"), {16, 16}},
        {"little.tif", builders::TiffFile({.width = 2, .height = 1, .samplesPerPixel = 3, .photometric = 2}, redGreenBlue),
         {2, 1}},
        {"big.tiff",
         builders::TiffFile({.bigEndian = true, .width = 2, .height = 1, .samplesPerPixel = 3, .photometric = 2},
                            redGreenBlue),
         {2, 1}},
        {"five.pcx",
         builders::PcxFile({.version = 5, .width = 2, .height = 2, .bytesPerLine = 2}, {{9, 9}, {9, 9}}, table), {2, 2}},
        {"six.cdr", builders::CdrFile(2, 1, 24, {}, {kFill.blue, kFill.green, kFill.red, kFill.blue, kFill.green, kFill.red, 0, 0}),
         {2, 1}},
        {"seven.wmf", builders::WmfFile(40, 20, kFill), {40, 20}},
        {"eight.emf", builders::EmfFile(40, 20, kFill), {40, 20}},
    };
    // For each sample the error text must be empty, the image non-null and of the expected size,
    // and the middle pixel near the fill. For the 5×3 bitmap the middle is (2, 1). ASSERT_FALSE
    // stops the whole test at the first null image.
    for (const Sample& sample : samples) {
        const PictureFile loaded = LoadPictureFile(Write(sample.file, sample.bytes));
        EXPECT_TRUE(loaded.error.isEmpty()) << sample.file << ": " << loaded.error.toStdString();
        ASSERT_FALSE(loaded.image.isNull()) << sample.file;
        EXPECT_EQ(loaded.image.size(), sample.size) << sample.file;
        const QPoint middle(sample.size.width() / 2, sample.size.height() / 2);
        EXPECT_TRUE(Near(loaded.image.pixel(middle), kFill))
            << sample.file << ": " << std::hex << loaded.image.pixel(middle);
    }
}

TEST_F(PictureFiles, DamagedFilesTellWhy) {
    // A one-pixel TIFF with sample value 7, from which the damaged TIFF entries are derived.
    const std::string tiff = builders::TiffFile({.width = 1, .height = 1}, {7});
    const std::string jpeg = Encoded(Filled(8, 8), "JPEG");
    struct Damage {
        const char* file;
        std::string bytes;
        const char* error; // exact text, or nullptr for any
    };
    // The first two bytes replaced, a 12-byte cut and a different compression value all damage the
    // TIFF. Only four entries demand an exact text; the rest need any non-empty one.
    const std::vector<Damage> damages{
        {"notes.tif", "XX" + tiff.substr(2), "Not a TIF file"},
        {"cut.tif", tiff.substr(0, 12), nullptr},
        {"crushed.tif", builders::TiffFile({.width = 1, .height = 1, .compression = 2}, {7}), nullptr},
        {"wrong.pcx", "\x0B" + std::string(200, '\0'), "Not a PCX file"},
        {"short.pcx", std::string(100, '\x0A'), "Bad data"},
        {"cut.jpg", jpeg.substr(0, 20), nullptr},
        {"cut.gif", builders::GifFile(kFill).substr(0, 12), nullptr},
        {"cut.wmf", builders::WmfFile(40, 20, kFill).substr(0, 30), nullptr},
        {"noise.wmf", std::string(300, '\x55'), nullptr},
        {"cut.emf", builders::EmfFile(40, 20, kFill).substr(0, 40), nullptr},
        {"noise.emf", std::string(300, '\x55'), nullptr},
        {"picture.xyz", "anything", "Unknown picture file extension (.xyz)"},
    };
    // Each damaged file must give no image, plus either its exact error text or, when none is
    // listed, some error text.
    for (const Damage& damage : damages) {
        const PictureFile loaded = LoadPictureFile(Write(damage.file, damage.bytes));
        EXPECT_TRUE(loaded.image.isNull()) << damage.file;
        if (damage.error != nullptr)
            EXPECT_EQ(loaded.error.toStdString(), damage.error) << damage.file;
        else
            EXPECT_FALSE(loaded.error.isEmpty()) << damage.file;
    }
}

// A CDR file of 500 bytes of 0x01 yields neither an image nor an error text: the one failure that
// stays silent.
TEST_F(PictureFiles, ADrawingWithoutPreviewGivesNothingWithoutAWord) {
    const PictureFile loaded = LoadPictureFile(Write("drawing.cdr", std::string(500, '\x01')));
    EXPECT_TRUE(loaded.image.isNull());
    EXPECT_TRUE(loaded.error.isEmpty());
}

TEST_F(PictureFiles, AMissingFileNamesItself) {
    const QString path = QString::fromStdString(folder_.file("missing.bmp"));
    // The file is never written, so opening it fails.
    const PictureFile loaded = LoadPictureFile(path);
    EXPECT_TRUE(loaded.image.isNull());
    // Only the start of the message is fixed, "Cannot open file" followed by the quoted path, so
    // more text may follow.
    EXPECT_TRUE(loaded.error.startsWith(QStringLiteral("Cannot open file \"%1\"").arg(path))) << loaded.error.toStdString();
}

TEST(PictureNameFilters, OfferEveryFormatReadAtOnceAndEachAlone) {
    // The first filter must cover every extension in one pattern. The rest are each checked for
    // presence only, not order: JPEG appears as two separate entries, while TIFF is one entry with
    // both extensions.
    const QStringList filters = PictureNameFilters();
    ASSERT_FALSE(filters.isEmpty());
    EXPECT_EQ(filters.first(),
              "All (*.gif *.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.tif *.tiff *.pcx *.cdr)");
    for (const char* filter : {"GIF-Format (*.gif)", "JPEG Image File (*.jpg)", "JPEG Image File (*.jpeg)",
                               "Bitmaps (*.bmp)", "Icons (*.ico)", "Enhanced Metafiles (*.emf)", "Metafiles (*.wmf)",
                               "TIFF (*.tif *.tiff)", "PCX (*.pcx)", "CDR (*.cdr)"})
        EXPECT_TRUE(filters.contains(QString::fromLatin1(filter))) << filter;
}

} // namespace
} // namespace hanu::pictures::qt
