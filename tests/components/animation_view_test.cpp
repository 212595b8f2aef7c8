// The animation view plays the frames of a GIF file: in turn while playing, stopping on the
// last frame when it does not loop, jumping to a frame at once, a still picture for anything
// else, and bytes that hold no frame refused.
#include "components/animation_view.h"
#include "pictures/picture_builders.h"
#include "support/qt_application.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace hanu {
namespace {

using components::AnimationView;
using test::pictures::Colour;

const std::vector<Colour> kFrames = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
// Frames without a delay of their own show a tenth of a second each; the tests wait longer.
constexpr int kWholePlayMs = 2000;

QByteArray ThreeFrames() { return QByteArray::fromStdString(test::pictures::AnimatedGifFile(kFrames)); }

QColor ShownColour(const AnimationView& view) { return view.currentFrame().pixelColor(0, 0); }

TEST(AnimationView, PlaysEveryFrameAndStopsOnTheLastWithoutLoop) {
    test::EnsureApplication();
    AnimationView view;
    QSignalSpy frames(&view, &AnimationView::frameChanged);
    QSignalSpy pictures(&view, &AnimationView::pictureChanged);
    ASSERT_TRUE(view.setAnimation(ThreeFrames()));
    EXPECT_EQ(pictures.count(), 1);
    EXPECT_EQ(view.frameCount(), 3);
    EXPECT_EQ(ShownColour(view), QColor(Qt::red));
    view.setLoop(false);
    view.setPlaying(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view.playing(); }, kWholePlayMs));
    EXPECT_EQ(view.frame(), 2);
    EXPECT_EQ(ShownColour(view), QColor(Qt::blue));
    ASSERT_EQ(frames.count(), 2);
    EXPECT_EQ(frames.at(0).at(0).toInt(), 1);

    // Playing again starts from the first frame; a looping play comes round to it again.
    view.setLoop(true);
    view.setPlaying(true);
    EXPECT_EQ(view.frame(), 0);
    frames.clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frames.count() >= 4; }, kWholePlayMs));
    EXPECT_TRUE(view.playing());
    EXPECT_EQ(frames.at(2).at(0).toInt(), 0) << "after the last frame comes the first";
}

TEST(AnimationView, JumpsToAFrameAndShowsStillPictures) {
    test::EnsureApplication();
    AnimationView view;
    view.resize(40, 30);
    ASSERT_TRUE(view.setAnimation(ThreeFrames()));
    QSignalSpy frames(&view, &AnimationView::frameChanged);
    view.setFrame(2);
    EXPECT_EQ(ShownColour(view), QColor(Qt::blue));
    view.setFrame(-5);
    EXPECT_EQ(view.frame(), 0) << "a frame outside the animation is its nearest";
    view.setFrame(99);
    EXPECT_EQ(view.frame(), 2);
    EXPECT_EQ(frames.count(), 3);

    view.setAutoSized(true);
    EXPECT_EQ(view.size(), QSize(1, 1)) << "the view takes the frame's size";

    EXPECT_FALSE(view.setAnimation(QByteArray("GIF89a")));
    EXPECT_EQ(view.frameCount(), 3) << "bytes without a frame leave the animation as it was";

    QImage still(4, 4, QImage::Format_RGB32);
    still.fill(Qt::yellow);
    view.setStill(still);
    EXPECT_EQ(view.frameCount(), 1);
    EXPECT_TRUE(view.animationFile().isEmpty());
    view.setPlaying(true);
    EXPECT_EQ(ShownColour(view), QColor(Qt::yellow));
}

} // namespace
} // namespace hanu
