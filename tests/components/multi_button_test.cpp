// The multi-button: its group toggles, the glyph of each state, a held repeating button and
// the placing of glyph and caption.
#include "components/multi_button.h"
#include "support/qt_application.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace hanu {
namespace {

using components::MultiButton;

// Four 4 × 4 glyphs side by side: red, green, blue and yellow, each with a white lower-left
// corner (the transparent colour).
QImage FourGlyphs() {
    QImage strip(16, 4, QImage::Format_RGB32);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int i = 0; i < 4; ++i) {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                strip.setPixelColor(i * 4 + x, y, colours[i]);
        strip.setPixelColor(i * 4, 3, Qt::white);
    }
    return strip;
}

struct Buttons {
    QApplication& application = test::EnsureApplication();
    QWidget parent;
    MultiButton* first = new MultiButton(&parent);
    MultiButton* second = new MultiButton(&parent);

    Buttons() {
        first->setGeometry(0, 0, 60, 30);
        second->setGeometry(70, 0, 60, 30);
        first->setGroupIndex(1);
        second->setGroupIndex(1);
        parent.resize(140, 40);
        parent.show();
    }
};

TEST(MultiButton, AGroupKeepsOneButtonDown) {
    Buttons b;
    QSignalSpy clicks(b.first, &MultiButton::clicked);
    b.first->click();
    EXPECT_TRUE(b.first->isDown());
    b.second->click();
    EXPECT_FALSE(b.first->isDown());
    EXPECT_TRUE(b.second->isDown());
    // The last one down stays down, and the program cannot put it up either.
    b.second->click();
    b.second->setDown(false);
    EXPECT_TRUE(b.second->isDown());
    b.first->setAllowAllUp(true);
    EXPECT_TRUE(b.second->allowAllUp()) << "the whole group allows all up";
    b.second->setDown(false);
    EXPECT_FALSE(b.second->isDown());
    EXPECT_EQ(clicks.count(), 1);
    // A plain button never stays down.
    b.first->setGroupIndex(0);
    b.first->click();
    b.first->setDown(true);
    EXPECT_FALSE(b.first->isDown());
}

TEST(MultiButton, EachStateShowsItsGlyphWithTheCornerColourClear) {
    Buttons b;
    b.first->setGlyphs(FourGlyphs());
    b.first->setNumGlyphs(4);
    EXPECT_EQ(b.first->currentGlyph().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(b.first->currentGlyph().pixelColor(0, 3).alpha(), 0);
    b.first->setDown(true);
    EXPECT_EQ(b.first->currentGlyph().pixelColor(1, 1), QColor(Qt::yellow));
    b.first->setEnabled(false);
    EXPECT_EQ(b.first->currentGlyph().pixelColor(1, 1), QColor(Qt::green));
    // With two glyphs a down button shows the first.
    b.first->setEnabled(true);
    b.first->setNumGlyphs(2);
    EXPECT_EQ(b.first->currentGlyph().size(), QSize(8, 4));
    EXPECT_EQ(b.first->currentGlyph().pixelColor(1, 1), QColor(Qt::red));
}

TEST(MultiButton, AHeldRepeatingButtonClicksUntilReleased) {
    Buttons b;
    b.first->setGroupIndex(0);
    b.first->setRepeating(true);
    QSignalSpy clicks(b.first, &MultiButton::clicked);
    QTest::mousePress(b.first, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::qWait(MultiButton::kRepeatDelayMs + 3 * MultiButton::kRepeatPeriodMs + 50);
    QTest::mouseRelease(b.first, Qt::LeftButton, {}, QPoint(10, 10));
    const int held = static_cast<int>(clicks.count());
    EXPECT_GE(held, 2);
    QTest::qWait(2 * MultiButton::kRepeatPeriodMs);
    EXPECT_EQ(clicks.count(), held) << "no click after the release";
    // Without repeating, one click on release inside, none outside.
    b.first->setRepeating(false);
    QTest::mouseClick(b.first, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), held + 1);
    QTest::mousePress(b.first, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(b.first, Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_EQ(clicks.count(), held + 1);
}

TEST(MultiButton, TheGlyphStandsAtItsMarginOnTheSideOfItsLayout) {
    Buttons b;
    MultiButton& button = *b.first;
    button.resize(64, 32);
    button.setStyle(1); // picture only: no outline, no caption
    QImage glyph(4, 4, QImage::Format_ARGB32);
    glyph.fill(Qt::red);
    button.setGlyphs(glyph);
    const auto redColumns = [&button] {
        const QImage shot = button.grab().toImage();
        QList<int> columns;
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, 16) == QColor(Qt::red))
                columns.push_back(x);
        return columns;
    };
    button.setMargin(3); // 2 pixels of caption margin, then 3
    EXPECT_EQ(redColumns().value(0), 5);
    button.setLayout(MultiButton::Layout::Right);
    EXPECT_EQ(redColumns().value(0), 64 - 2 - 3 - 4);
    button.setMargin(-1);
    EXPECT_EQ(redColumns().value(0), 30) << "centred";
}

} // namespace
} // namespace hanu
