// Program icons: the default icon, icon files read and written.
#include "executable/icon.h"
#include "executable/format/icon_default_data.h"
#include "executable/format/icon_section.h"
#include "support/paths.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace hanu::executable {
namespace {

// Reads `width` bytes little-endian from `at`; for example, width 2 over 08 00 gives 8.
std::uint32_t Le(const std::string& bytes, std::size_t at, unsigned width) {
    std::uint32_t value = 0;
    for (unsigned i = width; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// A bitmap image of the given side and colour depth, its first pixel byte `mark`.
std::string BitmapImage(std::uint32_t side, std::uint16_t bits, char mark) {
    // The image is a 40-byte header, then a colour table of 2^bits four-byte entries, then the
    // pixel rows and the mask rows.
    std::string image(40, '\0');
    const auto put = [&](std::size_t at, std::uint32_t value, unsigned width) {
        for (unsigned i = 0; i < width; ++i)
            image[at + i] = static_cast<char>(value >> (8 * i));
    };
    // The height is set to twice the side to cover both the colour rows and the mask rows. For
    // side 32 at 8 bits this gives a 1024-byte table and 1024 + 128 pixel and mask bytes.
    put(0, 40, 4), put(4, side, 4), put(8, 2 * side, 4), put(12, 1, 2), put(14, bits, 2);
    image += std::string((std::size_t{1} << bits) * 4, '\0');
    image += std::string(side * side * bits / 8 + side * 4, mark);
    return image;
}

// An icon file holding `images` in order, each with its entry's width and bit count.
std::string IconFile(const std::vector<std::pair<IconFormat, std::string>>& images) {
    // The 6-byte header holds a reserved 0, type 1 and the image count.
    std::string header;
    header += std::string("\0\0\1\0", 4);
    header += static_cast<char>(images.size()), header += '\0';
    std::string data;
    // The first image starts after the header and 16 bytes for each entry.
    std::size_t offset = 6 + 16 * images.size();
    for (const auto& [format, image] : images) {
        header += static_cast<char>(format.width), header += static_cast<char>(format.height);
        header += static_cast<char>(format.colourCount), header += '\0';
        header += std::string("\1\0", 2), header += static_cast<char>(format.bitCount), header += '\0';
        // Each entry ends with its image's size and its offset, both as little-endian 32-bit
        // words.
        for (const std::uint32_t value : {static_cast<std::uint32_t>(image.size()), static_cast<std::uint32_t>(offset)})
            for (int i = 0; i < 4; ++i)
                header += static_cast<char>(value >> (8 * i));
        offset += image.size();
        data += image;
    }
    return header + data;
}

TEST(DefaultIcon, IsA32By32ImageOf256Colours) {
    const Icon icon = DefaultProgramIcon();
    const std::string& image = icon.image();
    ASSERT_EQ(image.size(), format::kIconImageSize);
    EXPECT_EQ(image, std::string(format::kDefaultIconImage.begin(), format::kDefaultIconImage.end()));
    EXPECT_EQ(Le(image, 0, 4), 40u);
    EXPECT_EQ(Le(image, 4, 4), 32u);
    EXPECT_EQ(Le(image, 8, 4), 64u) << "colour rows and mask rows";
    EXPECT_EQ(Le(image, 12, 2), 1u);
    EXPECT_EQ(Le(image, 14, 2), 8u);
    EXPECT_EQ(icon.format().width, 32);
    EXPECT_EQ(icon.format().height, 32);
    EXPECT_EQ(icon.format().colourCount, 0) << "256 colours";
    EXPECT_EQ(icon.format().bitCount, 8);
}

TEST(IconFileForm, HeaderOneEntryThenTheImage) {
    const std::string form = DefaultProgramIcon().SaveToIconFileForm();
    ASSERT_EQ(form.size(), kIconFileImageOffset + format::kIconImageSize);
    // The header declares type 1 and one image, and the entry describes a 32 x 32, 8-bit image.
    EXPECT_EQ(form.substr(0, 6), std::string("\0\0\1\0\1\0", 6));
    EXPECT_EQ(form.substr(6, 8), std::string("\x20\x20\0\0\1\0\x08\0", 8));
    EXPECT_EQ(Le(form, 14, 4), format::kIconImageSize);
    // The image offset is 22, which is 6 bytes of header plus one 16-byte entry.
    EXPECT_EQ(Le(form, 18, 4), 22u);
    EXPECT_EQ(form.substr(22), DefaultProgramIcon().image());

    const Icon back = Icon::FromIconFile(form);
    EXPECT_EQ(back.image(), DefaultProgramIcon().image());
    EXPECT_EQ(back.SaveToIconFileForm(), form);
}

TEST(IconFile, OfSeveralImagesTheProgramIconFormatIsTaken) {
    // The small format is a 16 x 16 image of 16 colours at 4 bits; IconFormat{} is the program
    // icon's format.
    const IconFormat small{16, 16, 16, 0, 1, 4};
    const std::string small4 = BitmapImage(16, 4, 'a'), big8 = BitmapImage(32, 8, 'b'), big4 = BitmapImage(32, 4, 'c');
    const Icon chosen = Icon::FromIconFile(IconFile({{small, small4}, {IconFormat{}, big8}}));
    EXPECT_EQ(chosen.image(), big8);
    EXPECT_EQ(chosen.format().bitCount, 8);

    const Icon first = Icon::FromIconFile(IconFile({{small, small4}, {IconFormat{32, 32, 16, 0, 1, 4}, big4}}));
    EXPECT_EQ(first.image(), small4) << "without a 32 x 32, 256-colour image the first is taken";
    EXPECT_EQ(first.format().width, 16);
    EXPECT_EQ(first.format().colourCount, 16);
}

// Each variant is rejected: an empty file, cut files, type 2 in place of 1, a count of 0, an
// offset past the end, and a size of 0.
TEST(IconFile, DamagedOrForeignFilesAreRefused) {
    const std::string good = DefaultProgramIcon().SaveToIconFileForm();
    std::string cursor = good, noImages = good, outside = good, empty = good;
    cursor[2] = 2;
    noImages[4] = 0;
    // Setting offset bytes 18 and 19 gives 0x3030, that is 12336, which lies far beyond the file's
    // end.
    outside[18] = '\x30', outside[19] = '\x30';
    empty[14] = empty[15] = empty[16] = empty[17] = 0;
    for (const std::string& bytes : {std::string(), good.substr(0, 5), good.substr(0, 21), good.substr(0, 100), cursor,
                                     noImages, outside, empty})
        EXPECT_THROW(Icon::FromIconFile(bytes), IconFileError) << bytes.size();
}

// Both error messages end with the path of the file that failed.
TEST(IconFile, LoadsFromDiskAndNamesTheFileItCannotRead) {
    test::TempDir dir;
    test::writeFileBytes(dir.file("program.ico"), DefaultProgramIcon().SaveToIconFileForm());
    EXPECT_EQ(Icon::LoadFromFile(dir.file("program.ico")).image(), DefaultProgramIcon().image());

    try {
        Icon::LoadFromFile(dir.file("missing.ico"));
        FAIL() << "a missing file was read";
    } catch (const IconFileError& error) {
        EXPECT_EQ(error.what(), "Couldn't read the icon file: " + dir.file("missing.ico"));
    }
    test::writeFileBytes(dir.file("text.ico"), "not an icon");
    try {
        Icon::LoadFromFile(dir.file("text.ico"));
        FAIL() << "a text file was taken for an icon";
    } catch (const IconFileError& error) {
        EXPECT_EQ(error.what(), "Not a valid icon file: " + dir.file("text.ico"));
    }
}

} // namespace
} // namespace hanu::executable
