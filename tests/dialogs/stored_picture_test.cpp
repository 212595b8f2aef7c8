// The byte forms pictures are kept in by window files: written by hand here, read, written
// back byte for byte, shown as images, and carried through a window file unchanged.
#include "components/stored_pictures.h"
#include "objects/creation.h"
#include "objects/window_stream.h"
#include "pictures/qt/stored_image.h"
#include "pictures/stored_picture.h"
#include "platform/stream/component_text.h"
#include "support/qt_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using hanu::pictures::PictureFrame;
using hanu::pictures::ReadStoredPicture;
using hanu::pictures::StoredGraphic;
using hanu::pictures::WriteStoredPicture;

std::string FromHex(std::string_view hex) {
    std::string bytes;
    std::string digits;
    for (char c : hex)
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits.push_back(c);
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

// A 2 × 1 bitmap file, 24 bits a pixel: red, then blue (rows padded to four bytes).
const std::string kBmp = FromHex("424D 3E000000 0000 0000 36000000"
                                 "28000000 02000000 01000000 0100 1800 00000000 08000000"
                                 "00000000 00000000 00000000 00000000"
                                 "0000FF FF0000 0000");
// The same bitmap as a picture property keeps it: class name, size, file.
const std::string kPictureData = FromHex("07 54 42 69 74 6D 61 70") + FromHex("3E000000") + kBmp;
// As a bitmap or glyph property keeps it: size, file.
const std::string kBitmapData = FromHex("3E000000") + kBmp;

TEST(StoredPicture, ClassicFormsReadAndWriteBackByteForByte) {
    const auto picture = ReadStoredPicture(kPictureData, PictureFrame::ClassPrefixed);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->className, "TBitmap");
    EXPECT_EQ(picture->fileBytes, kBmp);
    EXPECT_EQ(WriteStoredPicture(*picture, PictureFrame::ClassPrefixed), kPictureData);
    // Without a class name, the class is chosen by the file's contents.
    EXPECT_EQ(WriteStoredPicture({{}, kBmp}, PictureFrame::ClassPrefixed), kPictureData);

    const auto bitmap = ReadStoredPicture(kBitmapData, PictureFrame::SizePrefixed);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->fileBytes, kBmp);
    EXPECT_EQ(WriteStoredPicture(*bitmap, PictureFrame::SizePrefixed), kBitmapData);
}

TEST(StoredPicture, EachGraphicClassFramesItsOwnData) {
    const std::string icon = FromHex("0000 0100 0000");
    const std::string gif = "GIF89a" + FromHex("0100 0100 00 00 00 3B"); // 14 bytes
    const std::string jpeg = FromHex("FFD8FFE0 0000");
    const std::string emf = FromHex("01000000") + std::string(36, '\0') + " EMF" + std::string(8, '\0');
    struct Case {
        const char* name;
        std::string stored;
        std::string file;
    } cases[] = {
        {"icon: bare", FromHex("05") + "TIcon" + icon, icon},
        {"gif: size first", FromHex("09") + "TGIFImage" + FromHex("0E000000") + gif, gif},
        {"jpeg: size first", FromHex("0A") + "TJPEGImage" + FromHex("06000000") + jpeg, jpeg},
        {"metafile: size counts itself", FromHex("09") + "TMetafile" + FromHex("38000000") + emf, emf},
    };
    for (const Case& c : cases) {
        const auto read = ReadStoredPicture(c.stored, PictureFrame::ClassPrefixed);
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->fileBytes, c.file) << c.name;
        EXPECT_EQ(WriteStoredPicture(*read, PictureFrame::ClassPrefixed), c.stored) << c.name;
    }
    // A GIF image some writers keep bare still reads.
    const auto bare = ReadStoredPicture(FromHex("09") + "TGIFImage" + gif, PictureFrame::ClassPrefixed);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->fileBytes, gif);
}

TEST(StoredPicture, EmptyAndDamagedBytes) {
    for (PictureFrame frame : {PictureFrame::ClassPrefixed, PictureFrame::SizePrefixed, PictureFrame::Plain}) {
        const auto empty = ReadStoredPicture("", frame);
        ASSERT_TRUE(empty);
        EXPECT_TRUE(empty->empty());
        EXPECT_EQ(WriteStoredPicture({}, frame), "");
    }
    // A metafile of size 4 or less is an empty picture.
    const auto emptyMetafile = ReadStoredPicture(FromHex("09") + "TMetafile" + FromHex("04000000"), PictureFrame::ClassPrefixed);
    ASSERT_TRUE(emptyMetafile);
    EXPECT_TRUE(emptyMetafile->empty());

    const std::string damaged[] = {
        FromHex("07") + "TBit",                               // class name cut short
        FromHex("00") + kBmp,                                 // no class name
        FromHex("07") + "TBitmap" + FromHex("3F000000") + kBmp, // size past the end
        FromHex("07") + "TBitmap" + FromHex("3E00"),          // size cut short
        FromHex("09") + "TMetafile" + FromHex("FF000000"),    // metafile size past the end
    };
    for (const std::string& bytes : damaged)
        EXPECT_FALSE(ReadStoredPicture(bytes, PictureFrame::ClassPrefixed));
    EXPECT_FALSE(ReadStoredPicture(FromHex("3F000000") + kBmp, PictureFrame::SizePrefixed));
    EXPECT_FALSE(ReadStoredPicture(FromHex("3E00"), PictureFrame::SizePrefixed));
}

TEST(StoredPicture, ShowsAsAnImageAndStoresAnImageAsABitmap) {
    hanu::test::EnsureScreenApplication();
    const QImage image = hanu::pictures::qt::ImageOfStoredPicture(kPictureData, PictureFrame::ClassPrefixed);
    ASSERT_EQ(image.size(), QSize(2, 1));
    EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(1, 0)), QColor(Qt::blue));
    EXPECT_TRUE(hanu::pictures::qt::ImageOfStoredPicture(FromHex("3E000000") + "not a bitmap at all, really not",
                                                          PictureFrame::SizePrefixed)
                    .isNull());

    // An image stored as a bitmap reads back with the same pixels; transparency lies on black.
    QImage drawn(3, 2, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    drawn.setPixelColor(1, 1, Qt::green);
    const std::string stored = hanu::pictures::qt::StoreImageAsBitmap(drawn, PictureFrame::ClassPrefixed);
    ASSERT_EQ(stored.substr(0, 8), FromHex("07") + "TBitmap");
    const QImage back = hanu::pictures::qt::ImageOfStoredPicture(stored, PictureFrame::ClassPrefixed);
    ASSERT_EQ(back.size(), QSize(3, 2));
    EXPECT_EQ(QColor(back.pixel(1, 1)), QColor(Qt::green));
    EXPECT_EQ(QColor(back.pixel(0, 0)), QColor(Qt::black));
}

TEST(StoredPicture, WindowFileKeepsPictureBytes) {
    hanu::test::EnsureScreenApplication();
    auto window = hanu::objects::NewWindow("QVForm", "Form0");
    hanu::objects::Component& button = hanu::objects::CreateObject(hanu::objects::kind::BitBtn, *window, {8, 8, 75, 25});
    hanu::objects::Component& box = hanu::objects::CreateObject(hanu::objects::kind::MulImage, *window, {8, 40, 64, 64});
    button.Set("Glyph.Data", kBitmapData);
    box.Set("Picture.Data", kPictureData);

    const std::string file = hanu::objects::WindowToStream(*window);
    const auto reopened = hanu::objects::WindowFromStream(file);
    ASSERT_TRUE(reopened);
    const hanu::objects::Component* glyphOwner = nullptr;
    const hanu::objects::Component* pictureOwner = nullptr;
    for (const auto& owned : reopened->components()) {
        if (owned->Name() == button.Name())
            glyphOwner = owned.get();
        if (owned->Name() == box.Name())
            pictureOwner = owned.get();
    }
    ASSERT_TRUE(glyphOwner && pictureOwner);
    EXPECT_EQ(glyphOwner->GetText("Glyph.Data"), kBitmapData);
    EXPECT_EQ(pictureOwner->GetText("Picture.Data"), kPictureData);
    // Written again, the window file is the same.
    EXPECT_EQ(hanu::objects::WindowToStream(*reopened), file);
    // The text form shows the bytes as the classic hexadecimal block.
    const std::string text = hanu::platform::stream::WriteComponentText(hanu::platform::stream::ReadComponentStream(file));
    EXPECT_NE(text.find("Picture.Data = {\n"), std::string::npos);
    EXPECT_NE(text.find("0754426974"), std::string::npos);

    // The views read them.
    EXPECT_EQ(hanu::components::StoredImageOf(*pictureOwner, "Picture.Data").size(), QSize(2, 1));
    EXPECT_EQ(hanu::components::GlyphOf(*glyphOwner).size(), QSize(2, 1));
}

} // namespace
