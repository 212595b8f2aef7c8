// The shaped window: the region taken from a picture's opaque runs, and the window that takes
// it and gives it back.
#include "components/shaped_window.h"
#include "support/qt_application.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace hanu {
namespace {

using components::ShapeRegion;
using components::TQVCoolForm;

// 'W' becomes white and any other letter red. The width comes from the first string, and RGB32
// carries no alpha.
QImage Rows(const std::vector<const char*>& rows) {
    QImage image(static_cast<int>(std::strlen(rows[0])), static_cast<int>(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, rows[y][x] == 'W' ? QColor(Qt::white) : QColor(Qt::red));
    return image;
}

TEST(ShapedWindow, OpaqueRunsLoseTheirFirstPixel) {
    // Row 0 has runs at x 2–4 and x 6–7. Each loses its first pixel, leaving x 3–4 and x 7. Row
    // 1's one-pixel run at x 1 loses its only pixel, so it adds nothing.
    const QImage picture = Rows({"WWRRRWRR", "WRWWWWWW"});
    const QRegion region = ShapeRegion(picture, picture.size());
    EXPECT_EQ(region, QRegion(QRect(3, 0, 2, 1)) + QRegion(QRect(7, 0, 1, 1)));
    // A run that reaches the next-to-last pixel ends the row.
    EXPECT_EQ(ShapeRegion(Rows({"RRRRRRRW", "WWWWWWWW"}), {8, 2}), QRegion(QRect(1, 0, 6, 1)));
    // Stretched to the control first.
    EXPECT_EQ(ShapeRegion(Rows({"WRRW", "WWWW"}), {8, 2}), QRegion(QRect(3, 0, 3, 1)));
}

TEST(ShapedWindow, AllTransparentGivesNoShape) {
    EXPECT_TRUE(ShapeRegion(Rows({"WWW", "WWW"}), {3, 2}).isEmpty());
    // A null picture also gives an empty region.
    EXPECT_TRUE(ShapeRegion(QImage(), {3, 2}).isEmpty());
}

TEST(ShapedWindow, WindowLosesItsFrameAndGetsItBack) {
    QApplication& application = test::EnsureApplication();
    (void)application;
    QWidget window;
    window.resize(200, 100);
    auto* box = new TQVCoolForm(&window);
    box->setGeometry(30, 20, 8, 2);
    box->setPicture(Rows({"WWRRRWRR", "WRWWWWWW"}));
    // Turning the shape on makes the parent window frameless, moves the box to the window's corner
    // and gives the window the box's mask.
    box->setTransFrmed(true);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(box->pos(), QPoint(0, 0));
    EXPECT_EQ(window.mask(), box->mask());
    EXPECT_FALSE(box->mask().isEmpty());
    // Turning it off restores the frame and clears the window's mask.
    box->setTransFrmed(false);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.mask().isEmpty());
}

TEST(ShapedWindow, DesigningNeverShapesTheWindow) {
    QApplication& application = test::EnsureApplication();
    (void)application;
    QWidget window;
    auto* box = new TQVCoolForm(&window);
    box->setDesigning(true);
    box->setGeometry(30, 20, 8, 2);
    box->setPicture(Rows({"WWRRRWRR", "WRWWWWWW"}));
    box->setTransFrmed(true);
    // The setting is still recorded while designing, but the window keeps its frame and mask and
    // the box stays where it was placed.
    EXPECT_TRUE(box->transFrmed());
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.mask().isEmpty());
    EXPECT_EQ(box->pos(), QPoint(30, 20));
}

} // namespace
} // namespace hanu
