// The volume levels of the media player (TPlayMusic): the master and recording volumes in the
// mixer control's own steps, and the CD and wave volumes in 17 levels (0 … 16, level n being
// the 16-bit value n × 4096 − 1). A line without a volume control reads 0 and ignores writes.
//
// The mixer is Linux's ALSA mixer of the last sound card: the master line is its "Master"
// playback control, recording its "Capture" control, CD its "CD" playback control and wave its
// "PCM" playback control. ALSA controls have their own range [min, max] rather than 16 bits:
// the 16-bit values of the CD and wave levels are spread over that range, and the master and
// recording levels are the control's steps above its minimum (the classic "value × step size − 1"
// would read a level back one lower on the small ranges ALSA controls have).
#pragma once

#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace hanu::components {

enum class MixerLine { Master, Recording, Cd, Wave };

// The mixer behind the levels: the machine's (AlsaMixer) or a stand-in in tests.
class Mixer {
public:
    struct Range {
        long min = 0;
        long max = 0;
    };
    virtual ~Mixer() = default;
    // The range of the line's volume control; none when the line has no volume control.
    virtual std::optional<Range> range(MixerLine line) const = 0;
    // The first channel's raw value.
    virtual long value(MixerLine line) const = 0;
    // Sets every channel of the line to a raw value.
    virtual void setValue(MixerLine line, long raw) = 0;
};

// The ALSA mixer of the last sound card; without a card every line has no control.
std::unique_ptr<Mixer> OpenSystemMixer();

// The levels (TQVVolum) on a mixer.
class TQVVolum {
public:
    static constexpr int kWaveLevels = 16;
    static constexpr long kLevelSize = 4096;
    static constexpr long kWordMax = 0xFFFF;

    explicit TQVVolum(Mixer& mixer) : mixer_(mixer) {}

    unsigned MasterVol() const { return stepLevel(MixerLine::Master); }
    void SetMasterVol(unsigned level) { setStepLevel(MixerLine::Master, level); }
    unsigned RecVol() const { return stepLevel(MixerLine::Recording); }
    void SetRecVol(unsigned level) { setStepLevel(MixerLine::Recording, level); }
    unsigned CDVol() const { return wordLevel(MixerLine::Cd); }
    void SetCDVol(unsigned level) { setWordLevel(MixerLine::Cd, level); }
    unsigned WavVol() const { return wordLevel(MixerLine::Wave); }
    void SetWavVol(unsigned level) { setWordLevel(MixerLine::Wave, level); }

    // The 16-bit value of a CD or wave level (clamped to 16), and the level of a 16-bit value.
    static long WordOfLevel(unsigned level);
    static unsigned LevelOfWord(long word);

private:
    unsigned stepLevel(MixerLine line) const;
    void setStepLevel(MixerLine line, unsigned level);
    unsigned wordLevel(MixerLine line) const;
    void setWordLevel(MixerLine line, unsigned level);

    Mixer& mixer_;
};

// The box a failed sound-device command shows: caption "오류발생", an error icon, the system's
// description of the error, a blank and the command's name.
void ShowSoundDeviceError(QWidget* parent, const QString& description, const QString& command);
// Its text.
QString SoundDeviceErrorText(const QString& description, const QString& command);

} // namespace hanu::components
