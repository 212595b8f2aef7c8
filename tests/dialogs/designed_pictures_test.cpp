// Designed windows show the pictures their objects store.
#include "components/captioned_area.h"
#include "designer/designed_window.h"
#include "dialogs/modal_driver.h"
#include "objects/creation.h"
#include "components/stored_pictures.h"
#include "pictures/picture_builders.h"
#include "pictures/qt/stored_image.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using hanu::objects::Component;
using hanu::pictures::PictureFrame;
namespace kind = hanu::objects::kind;

// A solid RGB32 image with no alpha, so every pixel is exactly the given colour.
QImage Filled(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Scans every pixel and returns true on the first exact colour match, so one pixel is enough.
bool Shows(const QImage& shot, QColor colour) {
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == colour)
                return true;
    return false;
}

TEST(DesignedPictures, ObjectsShowTheirStoredPictures) {
    hanu::test::EnsureScreenApplication();
    auto window = hanu::objects::NewWindow("QVForm", "Form0");
    window->Set("ClientWidth", std::int64_t{320});
    window->Set("ClientHeight", std::int64_t{200});

    // A glyph whose lower-left colour (magenta) is transparent.
    QImage glyph = Filled(12, 12, Qt::red);
    glyph.setPixelColor(0, 11, Qt::magenta);
    glyph.setPixelColor(5, 5, Qt::magenta);
    Component& button = hanu::objects::CreateObject(kind::BitBtn, *window, {8, 8, 90, 30});
    // The button and dock use the size-prefixed frame, while the box and panel use the
    // class-prefixed one, so both stored forms are read.
    button.Set("Glyph.Data", hanu::pictures::qt::StoreImageAsBitmap(glyph, PictureFrame::SizePrefixed));
    Component& box = hanu::objects::CreateObject(kind::MulImage, *window, {110, 8, 40, 40});
    box.Set("Picture.Data", hanu::pictures::qt::StoreImageAsBitmap(Filled(20, 20, Qt::blue), PictureFrame::ClassPrefixed));
    Component& panel = hanu::objects::CreateObject(kind::Panel, *window, {160, 8, 60, 60});
    panel.Set("Picture.Data", hanu::pictures::qt::StoreImageAsBitmap(Filled(8, 8, Qt::green), PictureFrame::ClassPrefixed));
    Component& dock = hanu::objects::CreateObject(kind::Dock, *window, {230, 8, 80, 40});
    dock.Set("Background.Data", hanu::pictures::qt::StoreImageAsBitmap(Filled(4, 4, Qt::yellow), PictureFrame::SizePrefixed));
    Component& multi = hanu::objects::CreateObject(kind::MultiBtn, *window, {8, 80, 90, 40});
    multi.Set("Style", std::int64_t{2}); // the ellipse
    multi.Set("Glyph.Data", hanu::pictures::qt::StoreImageAsBitmap(glyph, PictureFrame::SizePrefixed));
    Component& animation = hanu::objects::CreateObject(kind::AniGif, *window, {110, 80, 40, 40});
    animation.Set("Stretch", true);
    animation.Set("Image.Data", hanu::components::StoredAnimationOf(hanu::test::pictures::GifFile({255, 0, 255})));
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::darkCyan);
    window->Set("Icon.Data", hanu::pictures::qt::IconFileOfImage(icon));

    hanu::project::EnvironmentBus bus;
    // The window is built after every object is set, so its first views must already show the
    // stored pictures.
    hanu::designer::DesignedWindow view(*window, bus, nullptr);
    view.show();

    const QImage buttonShot = view.ViewOf(&button)->grab().toImage();
    EXPECT_TRUE(Shows(buttonShot, Qt::red));
    EXPECT_FALSE(Shows(buttonShot, Qt::magenta));
    EXPECT_EQ(view.ViewOf(&box)->grab().toImage().pixelColor(10, 10), QColor(Qt::blue));
    // The picture is only 8×8, so green at (8, 50) shows that it covers more of the panel than its
    // own size.
    EXPECT_EQ(view.ViewOf(&panel)->grab().toImage().pixelColor(8, 50), QColor(Qt::green));
    EXPECT_EQ(view.ViewOf(&dock)->grab().toImage().pixelColor(20, 20), QColor(Qt::yellow));
    // Unlike qobject_cast, static_cast does not check that the MultiBtn view really is a
    // CaptionedArea.
    auto& multiView = static_cast<hanu::components::CaptionedArea&>(*view.ViewOf(&multi));
    EXPECT_EQ(multiView.outline(), hanu::components::CaptionedArea::Outline::Ellipse);
    EXPECT_TRUE(Shows(multiView.grab().toImage(), Qt::red));
    // With Stretch on, the one-colour GIF covers the 40×40 box, so its centre shows that colour.
    EXPECT_EQ(view.ViewOf(&animation)->grab().toImage().pixelColor(20, 20), QColor(255, 0, 255));
    EXPECT_FALSE(view.windowIcon().isNull());
    hanu::test::SaveDialogShot(view, "designed-window-pictures");

    // The animation shows the frame its 장면 names.
    animation.Set("Image.Data", hanu::components::StoredAnimationOf(
                                    hanu::test::pictures::AnimatedGifFile({{255, 0, 0}, {0, 0, 255}, {0, 255, 0}})));
    animation.Set("FrameIndex", std::int64_t{1});
    // Changing the model does not redraw the view; the sync applies the new frame index.
    view.SyncObject(animation);
    EXPECT_EQ(view.ViewOf(&animation)->grab().toImage().pixelColor(20, 20), QColor(0, 0, 255));
    animation.Set("FrameIndex", std::int64_t{9});
    view.SyncObject(animation);
    EXPECT_EQ(view.ViewOf(&animation)->grab().toImage().pixelColor(20, 20), QColor(0, 255, 0)) << "the last frame";

    // A change in the model shows at the next sync.
    box.Set("Picture.Data", std::string());
    // After the data is emptied, the centre must no longer be blue.
    view.SyncObject(box);
    EXPECT_NE(view.ViewOf(&box)->grab().toImage().pixelColor(10, 10), QColor(Qt::blue));
}

} // namespace
