// The volume levels on a stand-in mixer (the machine's volume is never changed here), and the
// machine's mixer read only.
#include "components/volume_control.h"

#include <gtest/gtest.h>

#include <map>

namespace hanu {
namespace {

using components::Mixer;
using components::MixerLine;
using components::TQVVolum;

// Mixer that only records: setValue stores the raw value in values, and range reports only what a
// test put in ranges, so TQVVolum is driven without the machine's volume.
class FakeMixer final : public Mixer {
public:
    std::map<MixerLine, Range> ranges;
    std::map<MixerLine, long> values;

    // A missing entry gives nullopt, which is how a test models a line with no control.
    std::optional<Range> range(MixerLine line) const override {
        const auto found = ranges.find(line);
        return found == ranges.end() ? std::nullopt : std::optional<Range>(found->second);
    }
    // An unset line reads 0; count before at means reading never inserts into the map.
    long value(MixerLine line) const override { return values.count(line) ? values.at(line) : 0; }
    void setValue(MixerLine line, long raw) override { values[line] = raw; }
};

// Wave and CD levels run 0..16 spread over the line's range, with the raw value truncated: over
// 0..65535, level 8 gives 65535*8/16 = 32767 and level 1 gives 4095, while level 20 is clamped to
// 16 and writes the maximum.
TEST(VolumeControl, WaveAndCdUseSeventeenLevels) {
    FakeMixer mixer;
    mixer.ranges[MixerLine::Wave] = {0, 0xFFFF};
    mixer.ranges[MixerLine::Cd] = {0, 0xFFFF};
    TQVVolum volume(mixer);
    volume.SetWavVol(20);
    EXPECT_EQ(mixer.values[MixerLine::Wave], 65535);
    EXPECT_EQ(volume.WavVol(), 16u);
    volume.SetWavVol(8);
    EXPECT_EQ(mixer.values[MixerLine::Wave], 32767);
    mixer.values[MixerLine::Wave] = 32767;
    EXPECT_EQ(volume.WavVol(), 8u);
    volume.SetWavVol(0);
    EXPECT_EQ(mixer.values[MixerLine::Wave], 0);
    volume.SetCDVol(1);
    EXPECT_EQ(mixer.values[MixerLine::Cd], 4095);
    EXPECT_EQ(volume.CDVol(), 1u);
    // An ALSA range is spread over the 16-bit values.
    mixer.ranges[MixerLine::Wave] = {-100, 100};
    // Level 16 writes the range's top and level 0 its bottom; the loop checks that every level
    // reads back as written, so reading must invert the truncating write for a signed range too.
    volume.SetWavVol(16);
    EXPECT_EQ(mixer.values[MixerLine::Wave], 100);
    volume.SetWavVol(0);
    EXPECT_EQ(mixer.values[MixerLine::Wave], -100);
    for (unsigned level = 0; level <= 16; ++level) {
        volume.SetWavVol(level);
        EXPECT_EQ(volume.WavVol(), level);
    }
}

TEST(VolumeControl, MasterAndRecordingUseTheControlsSteps) {
    FakeMixer mixer;
    mixer.ranges[MixerLine::Master] = {0, 87};
    mixer.ranges[MixerLine::Recording] = {10, 73};
    TQVVolum volume(mixer);
    volume.SetMasterVol(87);
    EXPECT_EQ(mixer.values[MixerLine::Master], 87);
    EXPECT_EQ(volume.MasterVol(), 87u);
    volume.SetMasterVol(500);
    EXPECT_EQ(mixer.values[MixerLine::Master], 87);
    volume.SetRecVol(5);
    EXPECT_EQ(mixer.values[MixerLine::Recording], 15);
    EXPECT_EQ(volume.RecVol(), 5u);
}

// With no range for a line, reading gives 0 whatever raw value is stored, and setting writes
// nothing, so the preset 40 stays.
TEST(VolumeControl, ALineWithoutAControlReadsZero) {
    FakeMixer mixer;
    mixer.values[MixerLine::Master] = 40;
    TQVVolum volume(mixer);
    EXPECT_EQ(volume.MasterVol(), 0u);
    volume.SetMasterVol(10);
    EXPECT_EQ(mixer.values[MixerLine::Master], 40);
    EXPECT_EQ(volume.WavVol(), 0u);
}

// Only reads: any line the machine reports must have min below max, and the Wave and CD levels
// stay within 0..16.
TEST(VolumeControl, TheMachinesMixerReadOnly) {
    const std::unique_ptr<Mixer> mixer = components::OpenSystemMixer();
    TQVVolum volume(*mixer);
    for (const MixerLine line : {MixerLine::Master, MixerLine::Recording, MixerLine::Cd, MixerLine::Wave}) {
        const auto range = mixer->range(line);
        if (range) {
            EXPECT_LT(range->min, range->max);
        }
    }
    EXPECT_LE(volume.WavVol(), 16u);
    EXPECT_LE(volume.CDVol(), 16u);
}

// The message and the operation name are joined by one space.
TEST(VolumeControl, SoundDeviceErrorText) {
    EXPECT_EQ(components::SoundDeviceErrorText(QStringLiteral("장치를 열 수 없습니다."), QStringLiteral("Open")),
              QStringLiteral("장치를 열 수 없습니다. Open"));
}

} // namespace
} // namespace hanu
