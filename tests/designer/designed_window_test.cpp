// The designed window's frame: the caption strip standing in for the title-bar gradient and
// the border icons the window stores.
#include "design_fixture.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace hanu {
namespace {

// Stored colours keep red in the low byte: 0x0000FF shows as Qt::red and 0xFF0000 as Qt::blue.
constexpr std::int64_t kRed = 0x0000FF;
constexpr std::int64_t kBlue = 0xFF0000;
constexpr std::int64_t kGreen = 0x008000;
constexpr std::int64_t kYellow = 0x00FFFF;

TEST(DesignedWindowFrame, TheCaptionColoursShowAsAStripThatTheStoredSizesLeaveOut) {
    test::DesignFixture design;
    objects::Component& window = *design.window;
    window.Set("CaptionColorLeftActive", kRed);
    window.Set("CaptionColorRightActive", kBlue);
    window.Set("CaptionColorLeftInactive", kGreen);
    window.Set("CaptionColorRightInactive", kYellow);
    design.view->SyncAll();
    QApplication::processEvents();

    QWidget* client = design.view->clientArea();
    EXPECT_EQ(client->height(), 300);
    // The strip is 4 pixels tall and pushes the client area down, while the stored ClientHeight of
    // 300 stays the client area's own height.
    EXPECT_EQ(client->y(), 4) << "the strip sits above the client area";
    // Whether the view is active depends on the window system, so both pairs of colours are
    // accepted.
    const bool active = design.view->isActiveWindow();
    // Grabs the strip and reads row 1, whose left end shows the left colour and whose right end
    // shows the right colour.
    const QImage shown = design.view->grab(QRect(0, 0, design.view->width(), 4)).toImage();
    EXPECT_EQ(shown.pixelColor(0, 1), QColor(active ? Qt::red : QColor(0, 0x80, 0)));
    EXPECT_EQ(shown.pixelColor(shown.width() - 1, 1), QColor(active ? Qt::blue : Qt::yellow));

    // Sizing the window by hand stores the client size, not the strip.
    design.view->resize(design.view->width(), design.view->height() + 20);
    QApplication::processEvents();
    EXPECT_EQ(window.GetInteger("ClientHeight"), 320);

    window.Set("StandardColors", true);
    design.view->SyncAll();
    QApplication::processEvents();
    // With StandardColors set, the strip is gone: the client area moves to y = 0 and keeps its
    // height of 320.
    EXPECT_EQ(client->y(), 0);
    EXPECT_EQ(client->height(), 320);
}

TEST(DesignedWindowFrame, BorderIconsChangeTheFrameButtonsAndTheWindowStaysShown) {
    test::DesignFixture design;
    objects::Component& window = *design.window;
    const auto flags = [&] { return design.view->windowFlags(); };
    EXPECT_TRUE(flags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags() & Qt::WindowMaximizeButtonHint);

    struct Case {
        std::int64_t icons;
        bool systemMenu, minimize, maximize;
    };
    // Bit 1 controls the system menu and close button, bit 2 the minimise button and bit 4 the
    // maximise button. Minimise and maximise appear only when bit 1 is set, so 2 | 4 shows no
    // buttons.
    for (const Case c : {Case{1, true, false, false}, Case{1 | 2, true, true, false}, Case{1 | 4, true, false, true},
                         Case{2 | 4, false, false, false}, Case{7, true, true, true}}) {
        window.Set("BorderIcons", c.icons);
        design.view->SyncAll();
        QApplication::processEvents();
        SCOPED_TRACE(c.icons);
        EXPECT_EQ(bool(flags() & Qt::WindowSystemMenuHint), c.systemMenu);
        EXPECT_EQ(bool(flags() & Qt::WindowCloseButtonHint), c.systemMenu);
        EXPECT_EQ(bool(flags() & Qt::WindowMinimizeButtonHint), c.minimize);
        EXPECT_EQ(bool(flags() & Qt::WindowMaximizeButtonHint), c.maximize);
        EXPECT_TRUE(design.view->isVisible());
        // Changing the flags re-creates the frame, yet the stored Left of 60 is unchanged.
        EXPECT_EQ(window.GetInteger("Left"), 60) << "re-creating the frame keeps the place";
    }
}

} // namespace
} // namespace hanu
