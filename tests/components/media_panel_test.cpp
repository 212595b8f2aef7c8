// The media panel on a machine without a sound device: a generated sound opens with its
// length, plays on the panel's own clock to the end of the play range (rewinding when asked),
// pauses and stops keeping the position, seeks, and says when each command is done. A file
// the back end cannot read leaves the panel closed, and recording without a microphone says
// why it cannot.
#include "components/media_panel.h"
#include "support/media_files.h"
#include "support/paths.h"
#include "support/qt_application.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

namespace hanu {
namespace {

using components::MediaPanel;
using Mode = MediaPanel::Mode;

constexpr int kSoundMs = 600;
constexpr int kWaitMs = 5000;
// Timers and the back end are not exact: lengths and positions are compared this loosely.
constexpr qint64 kSlackMs = 60;

class MediaPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The back end the runtime chooses (hanurun sets the same before it starts).
        if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        test::EnsureApplication();
        std::ofstream(dir.file("a.wav"), std::ios::binary) << test::SilentWaveFile(kSoundMs);
        std::ofstream(dir.file("bad.wav"), std::ios::binary) << "RIFF this is no sound";
    }
    QString file(const char* name) const { return QString::fromStdString(dir.file(name)); }

    test::TempDir dir;
};

TEST_F(MediaPanelTest, PlaysToTheEndOfItsRangeAndRewinds) {
    MediaPanel panel;
    QSignalSpy done(&panel, &MediaPanel::commandDone);
    EXPECT_EQ(panel.mode(), Mode::NotOpen);
    ASSERT_TRUE(panel.open(file("a.wav")));
    EXPECT_EQ(panel.mode(), Mode::Stopped);
    EXPECT_NEAR(panel.length(), kSoundMs, kSlackMs);
    EXPECT_TRUE(panel.videoSize().isEmpty());

    panel.play();
    EXPECT_EQ(panel.mode(), Mode::Playing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done.count() == 1; }, kWaitMs));
    EXPECT_EQ(panel.mode(), Mode::Stopped);
    EXPECT_EQ(panel.position(), 0) << "rewound after the end";

    // A range: from 200 to 300 ms, staying at the end without rewinding.
    panel.setAutoRewind(false);
    panel.setRangeStart(200);
    panel.setRangeEnd(300);
    panel.play();
    EXPECT_GE(panel.position(), 200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done.count() == 2; }, kWaitMs));
    EXPECT_EQ(panel.position(), 300);
}

TEST_F(MediaPanelTest, PausesStopsAndSeeksKeepingThePosition) {
    MediaPanel panel;
    QSignalSpy done(&panel, &MediaPanel::commandDone);
    ASSERT_TRUE(panel.open(file("a.wav")));
    panel.play();
    QTest::qWait(150);
    panel.pause();
    EXPECT_EQ(panel.mode(), Mode::Paused);
    const qint64 paused = panel.position();
    EXPECT_GT(paused, 0);
    QTest::qWait(100);
    EXPECT_EQ(panel.position(), paused) << "the time stands while paused";
    EXPECT_EQ(done.count(), 0) << "a pause is no completed command";

    panel.resume();
    EXPECT_EQ(panel.mode(), Mode::Playing);
    panel.stop();
    EXPECT_EQ(panel.mode(), Mode::Stopped);
    EXPECT_GE(panel.position(), paused) << "a stop keeps the position";
    EXPECT_EQ(done.count(), 1);

    panel.seek(100000);
    EXPECT_EQ(panel.position(), panel.length()) << "a seek stays within the media";
    panel.seek(250);
    EXPECT_EQ(panel.position(), 250);
    EXPECT_EQ(done.count(), 3);

    panel.close();
    EXPECT_FALSE(panel.isOpen());
    EXPECT_EQ(panel.length(), 0);
}

TEST_F(MediaPanelTest, AFileItCannotReadLeavesItClosed) {
    MediaPanel panel;
    EXPECT_FALSE(panel.open(file("bad.wav")));
    EXPECT_EQ(panel.mode(), Mode::NotOpen);
    EXPECT_FALSE(panel.open(file("missing.wav")));
    EXPECT_FALSE(panel.isOpen());
    ASSERT_TRUE(panel.open(file("a.wav"))) << "the panel opens a good file after bad ones";
}

TEST_F(MediaPanelTest, RecordingWithoutAMicrophoneSaysWhy) {
    MediaPanel panel;
    ASSERT_TRUE(panel.open(file("a.wav")));
    QString why;
    if (panel.record(500, why)) {
        panel.stopRecording();
        GTEST_SKIP() << "this machine has a microphone";
    }
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(panel.mode(), Mode::Stopped);
    EXPECT_FALSE(panel.saveRecording(file("copy.wav")));
}

} // namespace
} // namespace hanu
