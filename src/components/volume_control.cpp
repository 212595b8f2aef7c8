/*
 * Puts the player's volume levels on the ALSA mixer of the last sound card. OpenSystemMixer builds
 * an AlsaMixer, which maps each MixerLine to a named simple control and reads or writes its raw
 * value. TQVVolum turns those raw values into levels in one of two ways: as steps above the
 * control's minimum, or by spreading 17 levels of a 16-bit value over the control's range. A line
 * whose control is missing has no range, so TQVVolum reads 0 for it and ignores writes to it. The
 * error-box helpers do not touch the mixer.
 */
#include "components/volume_control.h"

#include <QMessageBox>

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace hanu::components {
namespace {

const char* const kErrorCaption = "오류발생";
const char* const kCloseButton = "Close";

// The ALSA control of each line, and whether it is a capture control.
struct LineControl {
    const char* name;
    bool capture;
};
LineControl ControlOf(MixerLine line) {
    switch (line) {
    case MixerLine::Master: return {"Master", false};
    case MixerLine::Recording: return {"Capture", true};
    case MixerLine::Cd: return {"CD", false};
    case MixerLine::Wave: return {"PCM", false};
    }
    // Reached only for a value outside the four enumerators; it falls back to the master control.
    return {"Master", false};
}

class AlsaMixer final : public Mixer {
public:
    AlsaMixer() {
        // snd_card_next moves card to the next index and sets it to -1 after the last one, so the
        // loop leaves the highest card number in last; with no card, last stays -1 and handle_
        // stays null.
        int card = -1;
        int last = -1;
        while (snd_card_next(&card) == 0 && card >= 0)
            last = card;
        if (last < 0 || snd_mixer_open(&handle_, 0) < 0)
            return;
        const std::string device = "hw:" + std::to_string(last);
        if (snd_mixer_attach(handle_, device.c_str()) < 0 || snd_mixer_selem_register(handle_, nullptr, nullptr) < 0 ||
            snd_mixer_load(handle_) < 0) {
            // A handle that failed to attach, register or load is closed and dropped, so find
            // returns null and every line reports no control.
            snd_mixer_close(handle_);
            handle_ = nullptr;
        }
    }
    ~AlsaMixer() override {
        if (handle_)
            snd_mixer_close(handle_);
    }
    AlsaMixer(const AlsaMixer&) = delete;
    AlsaMixer& operator=(const AlsaMixer&) = delete;

    std::optional<Range> range(MixerLine line) const override {
        const LineControl control = ControlOf(line);
        snd_mixer_elem_t* element = find(control);
        if (!element)
            return std::nullopt;
        Range r;
        const int failed = control.capture ? snd_mixer_selem_get_capture_volume_range(element, &r.min, &r.max)
                                           : snd_mixer_selem_get_playback_volume_range(element, &r.min, &r.max);
        // An empty or inverted range counts as no control, which keeps wordLevel from dividing by
        // zero.
        if (failed < 0 || r.max <= r.min)
            return std::nullopt;
        return r;
    }
    long value(MixerLine line) const override {
        const LineControl control = ControlOf(line);
        snd_mixer_elem_t* element = find(control);
        long raw = 0;
        if (element) {
            // Only the front-left channel is read; setValue writes all channels, so a value set
            // here reads back the same.
            const auto channel = SND_MIXER_SCHN_FRONT_LEFT;
            if (control.capture)
                snd_mixer_selem_get_capture_volume(element, channel, &raw);
            else
                snd_mixer_selem_get_playback_volume(element, channel, &raw);
        }
        return raw;
    }
    void setValue(MixerLine line, long raw) override {
        const LineControl control = ControlOf(line);
        if (snd_mixer_elem_t* element = find(control)) {
            if (control.capture)
                snd_mixer_selem_set_capture_volume_all(element, raw);
            else
                snd_mixer_selem_set_playback_volume_all(element, raw);
        }
    }

private:
    snd_mixer_elem_t* find(const LineControl& control) const {
        if (!handle_)
            return nullptr;
        snd_mixer_selem_id_t* id = nullptr;
        // The id is allocated on this call's stack, so it must not outlive find.
        snd_mixer_selem_id_alloca(&id);
        snd_mixer_selem_id_set_index(id, 0);
        snd_mixer_selem_id_set_name(id, control.name);
        snd_mixer_elem_t* element = snd_mixer_find_selem(handle_, id);
        if (!element)
            return nullptr;
        // A control that has the name but no volume in the wanted direction counts as missing.
        const bool has = control.capture ? snd_mixer_selem_has_capture_volume(element)
                                         : snd_mixer_selem_has_playback_volume(element);
        return has ? element : nullptr;
    }

    snd_mixer_t* handle_ = nullptr;
};

} // namespace

std::unique_ptr<Mixer> OpenSystemMixer() { return std::make_unique<AlsaMixer>(); }

long TQVVolum::WordOfLevel(unsigned level) {
    // Levels above 16 are clamped. Level n maps to n × 4096 − 1, so 1 gives 4095 and 16 gives
    // 65535, while 0 stays 0 rather than −1.
    const long clamped = std::min<long>(level, kWaveLevels);
    return clamped == 0 ? 0 : clamped * kLevelSize - 1;
}

unsigned TQVVolum::LevelOfWord(long word) {
    // Rounds to the nearest level, so 4095 / 4096 ≈ 0.9998 gives 1 and 65535 gives 16.
    return static_cast<unsigned>(std::lround(static_cast<double>(std::clamp(word, 0L, kWordMax)) / kLevelSize));
}

unsigned TQVVolum::stepLevel(MixerLine line) const {
    const auto r = mixer_.range(line);
    if (!r)
        return 0;
    // The raw value is clamped into the range before the minimum is subtracted, so the level runs
    // from 0 to max − min.
    return static_cast<unsigned>(std::clamp(mixer_.value(line), r->min, r->max) - r->min);
}

void TQVVolum::setStepLevel(MixerLine line, unsigned level) {
    if (const auto r = mixer_.range(line))
        mixer_.setValue(line, r->min + std::min<long>(level, r->max - r->min));
}

unsigned TQVVolum::wordLevel(MixerLine line) const {
    const auto r = mixer_.range(line);
    if (!r)
        return 0;
    // The value's share of the range is scaled to 16 bits and then rounded to a level. With range
    // 0 … 31 and value 15, 15 / 31 × 65535 ≈ 31710, which gives level 8.
    const double share = static_cast<double>(std::clamp(mixer_.value(line), r->min, r->max) - r->min) /
                         static_cast<double>(r->max - r->min);
    return LevelOfWord(std::lround(share * kWordMax));
}

void TQVVolum::setWordLevel(MixerLine line, unsigned level) {
    if (const auto r = mixer_.range(line)) {
        // The reverse of wordLevel: level 8 is 32767, about 0.5 of 65535, and 0.5 × 31 rounds to
        // 15, so the value from the example above reads back unchanged.
        const double share = static_cast<double>(WordOfLevel(level)) / kWordMax;
        mixer_.setValue(line, r->min + std::lround(share * static_cast<double>(r->max - r->min)));
    }
}

QString SoundDeviceErrorText(const QString& description, const QString& command) {
    return description + QLatin1Char(' ') + command;
}

void ShowSoundDeviceError(QWidget* parent, const QString& description, const QString& command) {
    // NoButton leaves the box without standard buttons, so the Close button added next is its only
    // button; exec blocks until it is pressed.
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kErrorCaption), SoundDeviceErrorText(description, command),
                    QMessageBox::NoButton, parent);
    box.addButton(QString::fromLatin1(kCloseButton), QMessageBox::AcceptRole);
    box.exec();
}

} // namespace hanu::components
