// The gauge drawn into an image: filled lengths, sections, the pie at its ends, the gradient
// steps, the border and the position text.
#include "components/gauge.h"
#include "support/qt_application.h"

#include <QImage>
#include <gtest/gtest.h>

#include <stdexcept>

namespace hanu {
namespace {

using components::GaugeLook;
using components::TQVPrgBar;

const QColor kBack(0x10, 0x20, 0x30);
const QColor kBar(0x00, 0xC0, 0x00);
const QColor kBorder1(0x40, 0x40, 0x40);
const QColor kBorder2(0xF0, 0xF0, 0xF0);

// A one-colour gauge without text, so every pixel is bar, background or border.
struct Gauge {
    // Comes first so the application exists before the bar is built.
    QApplication& application = test::EnsureApplication();
    TQVPrgBar bar;
    // A working copy of the look; changes to it reach the bar only when Apply hands it over again.
    GaugeLook look;

    Gauge() {
        look = bar.look();
        look.backgroundColor = kBack;
        look.barColor1 = kBar;
        look.borderColor1 = kBorder1;
        look.borderColor2 = kBorder2;
        look.colorStyle = GaugeLook::ColorStyle::OneColor;
        look.showPosText = false;
        bar.setLook(look);
    }
    void Apply() { bar.setLook(look); }
    // The number of bar-coloured pixels along row y.
    int BarPixelsInRow(int y) const {
        // Renders anew on each call, so the count follows the bar's current look and position.
        const QImage image = bar.render();
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == kBar;
        return count;
    }
};

TEST(Gauge, HalfwayFillsHalfTheTrackInsideTheBorder) {
    Gauge g;
    g.bar.setPosition(50);
    const QImage image = g.bar.render();
    // The default 200 by 20 bar has a 1-pixel border, leaving a 198-pixel track; half of it is 99
    // pixels, x 1 to 99, and x 100 is background.
    EXPECT_EQ(g.BarPixelsInRow(10), 99);
    EXPECT_EQ(image.pixelColor(1, 10), kBar);
    EXPECT_EQ(image.pixelColor(99, 10), kBar);
    EXPECT_EQ(image.pixelColor(100, 10), kBack);
    // The left and top lines take the first border colour and the right line the second, with the
    // top and left lines running into the corners.
    EXPECT_EQ(image.pixelColor(0, 10), kBorder1);
    EXPECT_EQ(image.pixelColor(199, 10), kBorder2);
    EXPECT_EQ(image.pixelColor(199, 0), kBorder1); // the upper line reaches the right end
    EXPECT_EQ(image.pixelColor(0, 19), kBorder1);
}

TEST(Gauge, EachBarDirectionLeavesTheBackgroundOnItsFarSide) {
    Gauge g;
    g.look.showBorder = false;
    g.bar.resize(100, 100);
    // Without a border the 100-pixel side is all track, so position 25 fills exactly 25 pixels
    // from the growing edge: 0 to 24, or 75 to 99 when growing from the right or bottom.
    const struct {
        GaugeLook::Direction direction;
        QPoint filled, empty;
    } cases[] = {
        {GaugeLook::Direction::LeftToRight, {24, 50}, {25, 50}},
        {GaugeLook::Direction::RightToLeft, {75, 50}, {74, 50}},
        {GaugeLook::Direction::BottomToTop, {50, 75}, {50, 74}},
        {GaugeLook::Direction::TopToBottom, {50, 24}, {50, 25}},
    };
    for (const auto& c : cases) {
        g.look.direction = c.direction;
        g.Apply();
        g.bar.setPosition(25);
        const QImage image = g.bar.render();
        EXPECT_EQ(image.pixelColor(c.filled), kBar) << static_cast<int>(c.direction);
        EXPECT_EQ(image.pixelColor(c.empty), kBack) << static_cast<int>(c.direction);
    }
}

TEST(Gauge, PositionOutsideTheRangeIsIgnoredButProgressIsNot) {
    Gauge g;
    // setPosition ignores values outside 0 to 100 and keeps the last accepted one, while
    // setProgress stores 150 as given.
    g.bar.setPosition(40);
    g.bar.setPosition(150);
    EXPECT_EQ(g.bar.position(), 40);
    g.bar.setPosition(-1);
    EXPECT_EQ(g.bar.position(), 40);
    g.bar.setProgress(150);
    EXPECT_EQ(g.bar.position(), 150);
}

TEST(Gauge, SectionsSnapToWholeTilesOrCountPixels) {
    GaugeLook look;
    look.sect = true;
    EXPECT_EQ(components::FilledLength(look, 33, 198, 200), 33); // no tile: the position in pixels
    look.barBitmap = QImage(10, 10, QImage::Format_RGB32);
    // With a 10-pixel tile the lengths are whole tiles, 70 for 33 and 60 for 32, except at the
    // maximum, which fills all 198 pixels.
    EXPECT_EQ(components::FilledLength(look, 33, 198, 200), 70);
    EXPECT_EQ(components::FilledLength(look, 32, 198, 200), 60);
    EXPECT_EQ(components::FilledLength(look, 100, 198, 200), 198); // the maximum fills the track
    EXPECT_EQ(components::FilledLength(look, 0, 198, 200), 0);
}

TEST(Gauge, PieShowsTheWholeDiskAtAHundredAndNoneAtZeroWhateverTheMinimum) {
    Gauge g;
    g.look.direction = GaugeLook::Direction::Pie;
    g.look.showBorder = false;
    // Raising the minimum to 50 shows the pie measures progress out of a hundred regardless of it.
    g.look.min = 50;
    g.Apply();
    g.bar.resize(100, 100);
    g.bar.setProgress(100);
    QImage image = g.bar.render();
    // Points 30 pixels from the centre in each of the four directions lie inside the disk of the
    // 100 by 100 widget.
    for (const QPoint p : {QPoint(50, 20), QPoint(80, 50), QPoint(50, 80), QPoint(20, 50)})
        EXPECT_EQ(image.pixelColor(p), kBar) << p.x() << "," << p.y();
    g.bar.setProgress(0);
    image = g.bar.render();
    for (const QPoint p : {QPoint(50, 20), QPoint(80, 50), QPoint(50, 80), QPoint(20, 50)})
        EXPECT_EQ(image.pixelColor(p), kBack) << p.x() << "," << p.y();
    // A quarter: the upper-right quadrant only.
    g.bar.setProgress(25);
    image = g.bar.render();
    EXPECT_EQ(image.pixelColor(70, 30), kBar);
    EXPECT_EQ(image.pixelColor(70, 70), kBack);
    EXPECT_EQ(image.pixelColor(30, 30), kBack);
}

TEST(Gauge, NeedleSweepsTheUpperHalfFromTheLeft) {
    Gauge g;
    g.look.direction = GaugeLook::Direction::Needle;
    g.look.showBorder = false;
    g.Apply();
    g.bar.resize(200, 100);
    g.bar.setPosition(50); // 90 degrees: the left quarter
    const QImage image = g.bar.render();
    // At 50 the point left of centre is bar colour and its mirror right of centre is background.
    EXPECT_EQ(image.pixelColor(60, 80), kBar);
    EXPECT_EQ(image.pixelColor(140, 80), kBack);
}

TEST(Gauge, GradientStepsRoundAndRejectIndexesOutsideTheRange) {
    const QColor a(0, 0, 0), b(255, 100, 10);
    // Step 1 is the first colour and the last step the second; the middle of three is half way, so
    // 255 halves to 127.5, giving 128 from a to b and 127 from b to a, while 100 and 10 halve
    // exactly to 50 and 5.
    EXPECT_EQ(components::GradientStep(a, b, 1, 3), a);
    EXPECT_EQ(components::GradientStep(a, b, 2, 3), QColor(128, 50, 5));
    EXPECT_EQ(components::GradientStep(a, b, 3, 3), b);
    EXPECT_EQ(components::GradientStep(b, a, 2, 3), QColor(127, 50, 5));
    try {
        components::GradientStep(a, b, 4, 3);
        // FAIL is reached only if index 4 of 3 does not throw.
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "ColorIndex can't be less than 1 or greater than 3");
    }
}

TEST(Gauge, ThreeColourBarRunsFromTheFirstColourToTheLast) {
    Gauge g;
    g.look.colorStyle = GaugeLook::ColorStyle::ThreeColors;
    g.look.showBorder = false;
    g.look.barColor1 = QColor(255, 0, 0);
    g.look.barColor2 = QColor(0, 255, 0);
    g.look.barColor3 = QColor(0, 0, 255);
    g.Apply();
    g.bar.setPosition(100);
    const QImage image = g.bar.render();
    // Without a border the full bar spans 200 pixels: red to green over x 0 to 99 and green to
    // blue over x 100 to 199.
    EXPECT_EQ(image.pixelColor(0, 5), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(99, 5), QColor(0, 255, 0));
    EXPECT_EQ(image.pixelColor(100, 5), QColor(0, 255, 0));
    EXPECT_EQ(image.pixelColor(199, 5), QColor(0, 0, 255));
    // Growing from the right, the gradient starts with the last colour.
    g.look.direction = GaugeLook::Direction::RightToLeft;
    g.Apply();
    const QImage reversed = g.bar.render();
    EXPECT_EQ(reversed.pixelColor(0, 5), QColor(0, 0, 255));
    EXPECT_EQ(reversed.pixelColor(199, 5), QColor(255, 0, 0));
}

TEST(Gauge, DefaultTextIsZeroPercentCentred) {
    QApplication& application = test::EnsureApplication();
    (void)application;
    TQVPrgBar bar;
    // A new bar is 200 by 20 and shows its position as a percentage.
    EXPECT_EQ(bar.size(), QSize(200, 20));
    EXPECT_EQ(bar.positionText(), QStringLiteral("0%"));
    GaugeLook look = bar.look();
    look.posTextPrefix = QStringLiteral("= ");
    look.posTextSuffix = QStringLiteral(" 점");
    bar.setLook(look);
    bar.setPosition(7);
    // With prefix and suffix set, the number sits between them and no percent sign is shown.
    EXPECT_EQ(bar.positionText(), QStringLiteral("= 7 점"));
}

} // namespace
} // namespace hanu
