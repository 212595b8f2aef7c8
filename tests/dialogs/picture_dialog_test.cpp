// "그림" driven as a user would: fixture pictures made here, loaded, cleared, confirmed or
// cancelled, in bitmap and in icon mode.
#include "components/dialogs/property_dialogs.h"
#include "components/dialogs/special_img.h"
#include "dialogs/modal_driver.h"
#include "pictures/picture_builders.h"
#include "pictures/qt/stored_image.h"
#include "support/paths.h"

#include <QBuffer>
#include <QCursor>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using hanu::components::PictureSlot;
using hanu::components::TSpecial_Img;
using hanu::pictures::PictureFrame;
namespace builders = hanu::test::pictures;

// Encodes the image in the named format into an in-memory buffer and returns the bytes, ready to
// be written out as a fixture file.
std::string Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

// The default format, RGB32, has no alpha channel, so the icon fixture asks for ARGB32 to keep its
// transparent pixels.
QImage Filled(int width, int height, QColor colour, QImage::Format format = QImage::Format_RGB32) {
    QImage image(width, height, format);
    image.fill(colour);
    return image;
}

// Every test gets a fresh temporary folder holding these six picture files, written by hand or by
// Qt.
struct PictureFixture : ::testing::Test {
    hanu::test::TempDir dir;
    std::string pcx, ico, bmp, wide, wmf, damaged;

    PictureFixture() {
        hanu::test::EnsureScreenApplication();
        // A 3 × 2 colour picture: the first pixel (1, 4, 200).
        pcx = dir.file("colours.pcx");
        // Each row lists the planes one after another, each padded to 4 bytes. Row one is
        // therefore R 1 2 3, G 4 4 4 and B 200 201 202, which makes pixel (0, 0) equal to (1, 4,
        // 200).
        hanu::test::writeFileBytes(
            pcx, builders::PcxFile({.bitsPerPlane = 8, .planes = 3, .width = 3, .height = 2, .bytesPerLine = 4},
                                   {{1, 2, 3, 0, 4, 4, 4, 0, 200, 201, 202, 0}, {9, 9, 9, 0, 8, 8, 8, 0, 7, 7, 7, 0}}));
        // A 4 × 4 icon: transparent but for a red pixel at (1, 1).
        QImage icon = Filled(4, 4, Qt::transparent, QImage::Format_ARGB32);
        // This red pixel is the one the icon case reads back at (1, 1).
        icon.setPixelColor(1, 1, Qt::red);
        ico = dir.file("mark.ico");
        hanu::test::writeFileBytes(ico, Encode(icon, "ico"));
        bmp = dir.file("small.bmp");
        hanu::test::writeFileBytes(bmp, Encode(Filled(5, 3, Qt::yellow), "bmp"));
        wide = dir.file("wide.bmp");
        hanu::test::writeFileBytes(wide, Encode(Filled(600, 10, Qt::cyan), "bmp"));
        wmf = dir.file("drawing.wmf");
        // A 10 × 8 metafile in (0, 128, 0); the tests check its colour at the centre, (5, 4).
        hanu::test::writeFileBytes(wmf, builders::WmfFile(10, 8, {0, 128, 0}));
        damaged = dir.file("broken.pcx");
        // The file carries a picture extension but holds plain text, so loading it fails on its
        // contents.
        hanu::test::writeFileBytes(damaged, "not a picture");
    }

    static QString Q(const std::string& path) { return QString::fromStdString(path); }
};

// chooseFile stands in place of the file dialog. The first filter it is offered has to include
// *.pcx.
TEST_F(PictureFixture, LoadingAPictureAndConfirmingStoresItAsABitmap) {
    TSpecial_Img dialog(nullptr, QImage());
    dialog.chooseFile = [this](const QStringList& filters) {
        EXPECT_TRUE(filters.front().contains(QStringLiteral("*.pcx")));
        return Q(pcx);
    };
    dialog.openButton()->click();
    EXPECT_TRUE(dialog.changed());
    // The extension is kept in upper case, and a 3-pixel-wide picture fits the view without
    // stretching.
    EXPECT_EQ(dialog.lastExtension(), QStringLiteral(".PCX"));
    EXPECT_EQ(dialog.viewBitmap().size(), QSize(3, 2));
    EXPECT_FALSE(dialog.viewStretched());
    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The stored bitmap bytes are decoded again, to check that the PCX pixels came through.
    const QImage stored = hanu::pictures::qt::ImageOfGraphicFile(dialog.resultBitmapFile());
    ASSERT_EQ(stored.size(), QSize(3, 2));
    EXPECT_EQ(QColor(stored.pixel(0, 0)), QColor(1, 4, 200));
}

// An icon's transparent background lies on black once stored as a bitmap, while its own pixels are
// kept.
TEST_F(PictureFixture, WhatEachFileBecomesOnOK) {
    struct Case {
        const char* name;
        std::string* path;
        QSize size;
        QPoint at;
        QColor colour;
    } cases[] = {
        // An icon becomes a bitmap of its size on black.
        {"icon", &ico, {4, 4}, {0, 0}, Qt::black},
        {"icon's own pixel", &ico, {4, 4}, {1, 1}, Qt::red},
        // A metafile is drawn at its own size.
        {"metafile", &wmf, {10, 8}, {5, 4}, QColor(0, 128, 0)},
    };
    for (const Case& c : cases) {
        TSpecial_Img dialog(nullptr, QImage());
        // The lambda captures c by reference, which holds because the dialog does not outlive this
        // loop pass.
        dialog.chooseFile = [&](const QStringList&) { return Q(*c.path); };
        dialog.openButton()->click();
        dialog.okButton()->click();
        const QImage stored = hanu::pictures::qt::ImageOfGraphicFile(dialog.resultBitmapFile());
        ASSERT_EQ(stored.size(), c.size) << c.name;
        EXPECT_EQ(QColor(stored.pixel(c.at)), c.colour) << c.name;
    }
    // A bitmap file is stored as it is.
    TSpecial_Img dialog(nullptr, QImage());
    dialog.chooseFile = [this](const QStringList&) { return Q(bmp); };
    dialog.openButton()->click();
    dialog.okButton()->click();
    // A BMP file comes back byte for byte the same as the file on disk.
    EXPECT_EQ(dialog.resultBitmapFile(), hanu::test::readFileBytes(bmp));
}

TEST_F(PictureFixture, StretchesOnlyWhatIsWiderThanTheView) {
    // Built on a 600-pixel-wide image, the dialog stretches the view from the start.
    TSpecial_Img dialog(nullptr, Filled(600, 10, Qt::cyan));
    EXPECT_TRUE(dialog.viewStretched());
    // Cancelling the open dialog changes nothing but the stretch.
    dialog.chooseFile = [](const QStringList&) { return QString(); };
    dialog.openButton()->click();
    EXPECT_FALSE(dialog.changed());
    dialog.chooseFile = [this](const QStringList&) { return Q(pcx); };
    dialog.openButton()->click();
    EXPECT_FALSE(dialog.viewStretched());
}

TEST_F(PictureFixture, AnUnreadableFileIsReportedAndChangesNothing) {
    TSpecial_Img dialog(nullptr, Filled(2, 2, Qt::blue));
    dialog.chooseFile = [this](const QStringList&) { return Q(damaged); };
    // The answer is armed before the click, because opening the damaged file shows a modal error
    // box that would otherwise block the test.
    const auto seen = hanu::test::AnswerMessage(QMessageBox::Ok);
    dialog.openButton()->click();
    EXPECT_TRUE(seen->shown);
    EXPECT_EQ(seen->icon, QMessageBox::Critical);
    EXPECT_FALSE(seen->text.isEmpty());
    EXPECT_FALSE(dialog.changed());
    // The 2 × 2 picture given at construction is still the one shown.
    EXPECT_EQ(dialog.viewBitmap().size(), QSize(2, 2));
}

TEST_F(PictureFixture, IconModeKeepsTheIconFileAndClears) {
    const std::string iconFile = hanu::test::readFileBytes(ico);
    // Built from std::string rather than QImage, the dialog works in icon mode. It offers only the
    // icon filter, and its result is the icon file's bytes unchanged.
    TSpecial_Img dialog(nullptr, std::string());
    QStringList offered;
    dialog.chooseFile = [&](const QStringList& filters) {
        offered = filters;
        return Q(ico);
    };
    dialog.openButton()->click();
    EXPECT_EQ(offered, QStringList{QStringLiteral("Icons (*.ico)")});
    EXPECT_TRUE(dialog.changed());
    EXPECT_EQ(dialog.resultIconFile(), iconFile);

    // Opening on an existing icon counts as no change until Clear is pressed.
    TSpecial_Img clearing(nullptr, iconFile);
    EXPECT_FALSE(clearing.changed());
    clearing.clearButton()->click();
    EXPECT_TRUE(clearing.changed());
    EXPECT_TRUE(clearing.resultIconFile().empty());
}

// EditPicture as the object editor calls it: the dialog is modal, the test presses its buttons.
TEST_F(PictureFixture, EditPictureWritesBackOnlyAChangeConfirmed) {
    // Stored in the size-prefixed frame, the form a glyph slot keeps its picture in.
    const std::string original = hanu::pictures::qt::StoreImageAsBitmap(Filled(2, 2, Qt::blue), PictureFrame::SizePrefixed);
    auto press = [](const char* button) {
        hanu::test::WhenModal<TSpecial_Img>([button](TSpecial_Img& dialog) {
            dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        });
    };

    std::string bytes = original;
    press("BitBtn1"); // OK without a change
    // OK with nothing changed returns false and leaves the bytes alone.
    EXPECT_FALSE(hanu::components::EditPicture(nullptr, PictureSlot::Glyph, bytes));
    EXPECT_EQ(bytes, original);

    hanu::test::WhenModal<TSpecial_Img>([](TSpecial_Img& dialog) {
        dialog.clearButton()->click();
        dialog.cancelButton()->click();
    });
    // Clearing and then cancelling returns false as well and keeps the original.
    EXPECT_FALSE(hanu::components::EditPicture(nullptr, PictureSlot::Glyph, bytes));
    EXPECT_EQ(bytes, original);

    QPoint pointer;
    QPoint corner;
    hanu::test::WhenModal<TSpecial_Img>([&](TSpecial_Img& dialog) {
        // The pointer is read as soon as the dialog is up, relative to OK. For an OK button 75 ×
        // 25, corner is (75, 25), so the expected pointer is (65, 15).
        pointer = dialog.okButton()->mapFromGlobal(QCursor::pos());
        corner = dialog.okButton()->rect().bottomRight() + QPoint(1, 1);
        // SaveDialogShot exists only when HANU_ARTIFACTS_DIR is defined.
        hanu::test::SaveDialogShot(dialog, "picture");
        dialog.clearButton()->click();
        dialog.okButton()->click();
    });
    EXPECT_TRUE(hanu::components::EditPicture(nullptr, PictureSlot::Glyph, bytes));
    // A cleared picture is stored as nothing at all (width 0: the property is not written).
    EXPECT_EQ(bytes, "");
    // The pointer was put on OK, 10 pixels inside its lower-right corner.
    EXPECT_EQ(pointer, corner - QPoint(10, 10));
}

// The picture slot stores the class-prefixed frame: a length byte of 7 and then "TBitmap", 8 bytes
// in all, ahead of the size and the file.
TEST_F(PictureFixture, EditPictureOnAPictureSlotStoresAClassPrefixedBitmap) {
    std::string bytes;
    hanu::test::WhenModal<TSpecial_Img>([this](TSpecial_Img& dialog) {
        dialog.chooseFile = [this](const QStringList&) { return Q(pcx); };
        dialog.openButton()->click();
        dialog.okButton()->click();
    });
    ASSERT_TRUE(hanu::components::EditPicture(nullptr, PictureSlot::Picture, bytes));
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x07TBitmap"));
    EXPECT_EQ(hanu::pictures::qt::ImageOfStoredPicture(bytes, PictureFrame::ClassPrefixed).size(), QSize(3, 2));
}

} // namespace
