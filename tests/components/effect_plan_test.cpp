// The drawing effects: the grid a picture is cut into, the cells of each step and their
// order, the pauses, and the pictures an effect leaves behind mid-way and at its end.
#include "components/dialogs/fx_select_dialog.h"
#include "components/effect_plan.h"
#include "components/effect_player.h"
#include "components/picture_box.h"
#include "support/qt_application.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace hanu {
namespace {

using components::EffectCellSteps;
using components::EffectGrid;
using components::PlanEffect;

using Cells = std::vector<QPoint>;

// The random effects take the first entry left each time, so their order is known.
int firstLeft(int) { return 0; }

TEST(EffectGrid, CutsThePictureIntoCellsOfTheBoxWidth) {
    const EffectGrid g({100, 60}, {100, 60}, 8);
    EXPECT_EQ(g.nx, 13);
    EXPECT_EQ(g.ny, 8);
    EXPECT_EQ(g.sourceOfCell(1, 1), QRect(0, 0, 8, 8));
    EXPECT_EQ(g.sourceOfCell(13, 8), QRect(96, 56, 5, 5)); // reaches one past the picture
    // Drawn twice as large: each cell twice as large, rounded halves to even.
    const EffectGrid big({100, 60}, {200, 120}, 8);
    EXPECT_EQ(big.targetOfCell(2, 1), QRect(16, 0, 16, 16));
    EXPECT_EQ(big.targetOfCell(13, 8), QRect(192, 112, 9, 9));
}

TEST(EffectGrid, RoundsHalvesToEven) {
    EXPECT_EQ(components::Half(5), 2);
    EXPECT_EQ(components::Half(7), 4);
    EXPECT_EQ(components::Third(7), 2);
    EXPECT_EQ(components::Quarter(10), 2);
    EXPECT_EQ(components::Quarter(6), 2);
}

TEST(EffectSteps, StepOrdersOfTheLineEffects) {
    const struct {
        int effect, nx, ny;
        std::vector<Cells> steps;
    } cases[] = {
        // Columns 1 and 5, 2 and 4, then 3 twice.
        {5, 5, 1, {{{1, 1}, {5, 1}}, {{2, 1}, {4, 1}}, {{3, 1}, {3, 1}}}},
        {2, 3, 1, {{{3, 1}}, {{2, 1}}, {{1, 1}}}},
        {4, 1, 2, {{{1, 2}}, {{1, 1}}}},
        // From the middle column outwards.
        {6, 4, 1, {{{2, 1}, {2, 1}}, {{3, 1}, {1, 1}}, {{4, 1}}}},
        {8, 1, 3, {{{1, 1}, {1, 2}}, {{1, 3}}}},
        // Odd rows left to right, even rows back again.
        {13, 2, 2, {{{1, 1}}, {{2, 1}}, {{2, 2}}, {{1, 2}}}},
        // Diagonals from the top-left corner.
        {18, 2, 2, {{{1, 1}}, {{1, 2}, {2, 1}}, {{2, 2}}}},
        // From the bottom-left corner.
        {19, 2, 2, {{{1, 2}}, {{1, 1}, {2, 2}}, {{2, 1}}}},
        // The outer ring, then the next one in.
        {39, 3, 3,
         {{{1, 1}, {2, 1}, {3, 1}, {3, 1}, {3, 2}, {3, 3}, {3, 3}, {2, 3}, {1, 3}, {1, 3}, {1, 2}, {1, 1}}}},
        {40, 2, 3, {{{1, 1}, {2, 1}}, {{1, 3}, {2, 3}}, {{2, 2}, {1, 2}}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EffectCellSteps(c.effect, c.nx, c.ny, firstLeft), c.steps) << "effect " << c.effect;
}

TEST(EffectSteps, SingleColumnDiagonalsFromTheBottomHaveNoSteps) {
    EXPECT_TRUE(EffectCellSteps(19, 1, 5, firstLeft).empty());
    EXPECT_TRUE(EffectCellSteps(23, 1, 5, firstLeft).empty());
    EXPECT_TRUE(EffectCellSteps(39, 1, 5, firstLeft).empty());
    EXPECT_EQ(EffectCellSteps(18, 1, 5, firstLeft).size(), 5u);
}

TEST(EffectSteps, TurningVisitsNineOffsetsOfEveryThirdCell) {
    const auto steps = EffectCellSteps(38, 4, 4, firstLeft);
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(steps[0], (Cells{{2, 2}}));
    EXPECT_EQ(steps[8], (Cells{{1, 1}, {1, 4}, {4, 1}, {4, 4}}));
}

// Every cell effect reaches every cell of grids of several shapes (the whole picture is
// drawn at the end anyway, but a cell left out would show late). The band effects cut the
// grid into rounded halves, thirds or quarters and the spiral stops short of a middle cell:
// what they leave out shows with the final picture.
TEST(EffectSteps, EveryCellEffectReachesEveryCell) {
    const std::pair<int, int> grids[] = {{1, 1}, {2, 3}, {5, 5}, {13, 8}, {7, 12}, {16, 4}};
    for (int effect = 1; effect < components::kEffectCount; ++effect) {
        if (effect == 15 || effect == 16 || effect == 17 || effect == 37 || (effect >= 27 && effect <= 32) ||
            effect == 39)
            continue;
        for (const auto& [nx, ny] : grids) {
            if (nx == 1 && (effect == 19 || effect == 23 || effect == 39))
                continue; // those show a single column at once
            std::set<std::pair<int, int>> reached;
            for (const Cells& step : EffectCellSteps(effect, nx, ny, firstLeft))
                for (const QPoint cell : step) {
                    ASSERT_TRUE(cell.x() >= 1 && cell.x() <= nx && cell.y() >= 1 && cell.y() <= ny);
                    reached.insert({cell.x(), cell.y()});
                }
            EXPECT_EQ(reached.size(), static_cast<std::size_t>(nx * ny))
                << "effect " << effect << " on " << nx << " x " << ny;
        }
    }
}

TEST(EffectSteps, RandomEffectsDrawEachLineOrCellOnce) {
    const auto lines = EffectCellSteps(34, 3, 2, firstLeft);
    EXPECT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], (Cells{{1, 1}, {1, 2}}));
    const auto cells = EffectCellSteps(35, 3, 2, firstLeft);
    EXPECT_EQ(cells.size(), 6u);
}

TEST(EffectPlans, PausesAndPixelLines) {
    EXPECT_EQ(PlanEffect(1, {80, 40}, {80, 40}, 8, firstLeft).stepMs, 10);
    for (int fast : {13, 14, 32, 33})
        EXPECT_EQ(PlanEffect(fast, {80, 40}, {80, 40}, 8, firstLeft).stepMs, 5);
    EXPECT_EQ(PlanEffect(35, {80, 40}, {80, 40}, 8, firstLeft).stepMs, 0);
    EXPECT_TRUE(PlanEffect(0, {80, 40}, {80, 40}, 8, firstLeft).steps.empty());
    EXPECT_TRUE(PlanEffect(42, {80, 40}, {80, 40}, 8, firstLeft).steps.empty());
    // One pass per pixel of the cell, each every fourth pixel row, drawn twice as high.
    const auto rows = PlanEffect(15, {10, 8}, {10, 16}, 4, firstLeft);
    ASSERT_EQ(rows.steps.size(), 4u);
    ASSERT_EQ(rows.steps[1].size(), 2u); // rows 1 and 5
    EXPECT_EQ(rows.steps[1][1].source, QRect(0, 5, 11, 1));
    EXPECT_EQ(rows.steps[1][1].target, QRect(0, 10, 10, 1));
    // Pouring: the last strip is drawn into every strip above it first.
    const auto pour = PlanEffect(37, {8, 8}, {8, 8}, 4, firstLeft);
    ASSERT_EQ(pour.steps.size(), 3u);
    EXPECT_EQ(pour.steps[0].size(), 3u);
    EXPECT_EQ(pour.steps[0][0].source, pour.steps[0][2].source);
}

struct Pictures {
    QApplication& application = test::EnsureApplication();
    QImage red{80, 40, QImage::Format_RGB32};
    QImage target{80, 40, QImage::Format_RGB32};
    Pictures() {
        red.fill(Qt::red);
        target.fill(Qt::white);
    }
};

TEST(EffectPlayer, DrawsOneStepAtATimeThenTheWholePicture) {
    Pictures p;
    components::EffectPlayer player;
    QSignalSpy finished(&player, &components::EffectPlayer::finished);
    player.start(1, p.red, &p.target, 8); // from the left, one column of cells a step
    ASSERT_TRUE(player.isPlaying());
    EXPECT_EQ(p.target.pixelColor(3, 20), QColor(Qt::red));
    EXPECT_EQ(p.target.pixelColor(12, 20), QColor(Qt::white));
    EXPECT_EQ(p.target.pixelColor(70, 20), QColor(Qt::white));
    ASSERT_TRUE(finished.wait(2000));
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(p.target.pixelColor(79, 39), QColor(Qt::red));
}

TEST(EffectPlayer, DrawWithEffectReturnsWhenComplete) {
    Pictures p;
    int steps = 0;
    components::DrawWithEffect(29, p.red, p.target, 8, [&steps] { ++steps; });
    EXPECT_GT(steps, 1);
    EXPECT_EQ(p.target.pixelColor(40, 20), QColor(Qt::red));
    EXPECT_EQ(p.target.pixelColor(0, 0), QColor(Qt::red));
}

TEST(PictureBox, BoxWidthKeepsItsLowByteAndAtLeastTwo) {
    QApplication& application = test::EnsureApplication();
    (void)application;
    components::TQVImageEx box;
    EXPECT_EQ(box.boxWidth(), 8);
    const std::pair<int, int> cases[] = {{0, 2}, {1, 2}, {300, 44}, {256, 2}, {5, 5}};
    for (const auto& [given, stored] : cases) {
        box.setBoxWidth(given);
        EXPECT_EQ(box.boxWidth(), stored) << given;
    }
}

TEST(PictureBox, NewPicturePlaysItsEffectOnTheNextPaintOnly) {
    Pictures p;
    components::TQVImageEx box;
    box.resize(80, 40);
    box.setEffect(3);
    box.setPicture(p.red);
    EXPECT_TRUE(box.effectPending());
    QImage shown = box.grab().toImage();
    EXPECT_TRUE(box.isPlaying());
    EXPECT_FALSE(box.effectPending());
    EXPECT_EQ(shown.pixelColor(40, 2), QColor(Qt::red)); // the first row of cells
    box.finishEffect();
    shown = box.grab().toImage();
    EXPECT_FALSE(box.isPlaying());
    EXPECT_EQ(shown.pixelColor(40, 39), QColor(Qt::red));
    // The same picture again changes nothing; another one plays again.
    box.setPicture(p.red);
    EXPECT_FALSE(box.effectPending());
    box.setPicture(p.target);
    EXPECT_TRUE(box.effectPending());
}

TEST(PictureBox, AutoSizeTakesThePictureSize) {
    Pictures p;
    components::TQVImageEx box;
    EXPECT_EQ(box.size(), QSize(120, 110));
    box.setAutoSize(true);
    box.setPicture(p.red);
    EXPECT_EQ(box.size(), QSize(80, 40));
}

TEST(EffectDialog, DotSizeIsOffForTheDirectEffectAndTheListPreviews) {
    QApplication& application = test::EnsureApplication();
    (void)application;
    components::TFxSelectDialog dialog(nullptr, 0, 6);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Effect property"));
    EXPECT_EQ(dialog.effectList()->count(), 42);
    EXPECT_EQ(dialog.effectList()->itemText(41), QStringLiteral("ㄱㄹ지그재그좌"));
    EXPECT_FALSE(dialog.dotSizeSpin()->isEnabled());
    EXPECT_EQ(dialog.dotSizeSpin()->value(), 6);
    dialog.effectList()->setCurrentIndex(5);
    emit dialog.effectList()->activated(5);
    EXPECT_EQ(dialog.effect(), 5);
    EXPECT_TRUE(dialog.dotSizeSpin()->isEnabled());
    EXPECT_TRUE(dialog.isPreviewPlaying());
    // A second request while the preview plays is ignored.
    dialog.drawPreview();
    EXPECT_TRUE(dialog.isPreviewPlaying());
    dialog.dotSizeSpin()->setValue(12);
    EXPECT_EQ(dialog.dotSize(), 12);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isPreviewPlaying(), 5000);
    EXPECT_NE(dialog.preview().pixelColor(125, 105), QColor(0xC0, 0xC0, 0xC0));
}

} // namespace
} // namespace hanu
