/*
 * Converts between milliseconds and the value a program sees in each media time format. Packed
 * formats are built by Packed, one clamped byte per field, and read back by Field. Frame counts
 * use FramesPerSecond, while the plain formats pass milliseconds through.
 */
#include "runtime/core/lib/media_time.h"

#include <algorithm>
#include <cmath>

namespace hanu::runtime::core {
namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kMinutesPerHour = 60;
constexpr std::int64_t kDiscFramesPerSecond = 75;
constexpr std::int64_t kFirstTrack = 1;
constexpr int kFieldBits = 8;
constexpr std::int64_t kFieldMask = 0xFF;

// Four byte fields, lowest first.
double Packed(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
    // Each field is clamped to 0 to 255 before shifting: hours 1, minutes 2 and seconds 3 pack as
    // 1 + 2*256 + 3*65536 = 197121.
    const auto field = [](std::int64_t v) { return static_cast<std::uint32_t>(std::clamp<std::int64_t>(v, 0, kFieldMask)); };
    return static_cast<double>(field(a) | field(b) << kFieldBits | field(c) << (2 * kFieldBits) |
                               field(d) << (3 * kFieldBits));
}

std::int64_t Field(double packed, int index) {
    // A negative value reads as zero in every field.
    const auto whole = static_cast<std::uint32_t>(std::max(0.0, packed));
    return (whole >> (index * kFieldBits)) & kFieldMask;
}

int FramesPerSecond(MediaTimeFormat format) {
    switch (format) {
    case MediaTimeFormat::Smpte24: return 24;
    case MediaTimeFormat::Smpte25: return 25;
    case MediaTimeFormat::Smpte30: return 30;
    // 75 a second serves the formats without their own rate; of those, only the
    // minute-second-frame ones use frames.
    default: return static_cast<int>(kDiscFramesPerSecond);
    }
}

} // namespace

bool IsMediaTimeFormat(int value) {
    // Values between the formats, such as 7 or 9, reach no case and give false.
    switch (static_cast<MediaTimeFormat>(value)) {
    case MediaTimeFormat::Milliseconds:
    case MediaTimeFormat::HoursMinSec:
    case MediaTimeFormat::MinSecFrames:
    case MediaTimeFormat::Frames:
    case MediaTimeFormat::Smpte24:
    case MediaTimeFormat::Smpte25:
    case MediaTimeFormat::Smpte30:
    case MediaTimeFormat::Bytes:
    case MediaTimeFormat::TrackMinSecFrames: return true;
    }
    return false;
}

double MediaTimeFromMs(std::int64_t ms, MediaTimeFormat format) {
    ms = std::max<std::int64_t>(0, ms);
    const std::int64_t seconds = ms / kMsPerSecond;
    const std::int64_t minutes = seconds / kSecondsPerMinute;
    const std::int64_t fps = FramesPerSecond(format);
    // Frames come from the milliseconds within the second: 61500 ms in MinSecFrames is 1 minute, 1
    // second and 500*75/1000 = 37 frames.
    const std::int64_t frames = ms % kMsPerSecond * fps / kMsPerSecond;
    switch (format) {
    case MediaTimeFormat::HoursMinSec:
        return Packed(minutes / kMinutesPerHour, minutes % kMinutesPerHour, seconds % kSecondsPerMinute, 0);
    // Minutes are not split into hours here, so past 255 minutes the field clamps.
    case MediaTimeFormat::MinSecFrames: return Packed(minutes, seconds % kSecondsPerMinute, frames, 0);
    case MediaTimeFormat::Smpte24:
    case MediaTimeFormat::Smpte25:
    case MediaTimeFormat::Smpte30:
        return Packed(minutes / kMinutesPerHour, minutes % kMinutesPerHour, seconds % kSecondsPerMinute, frames);
    case MediaTimeFormat::TrackMinSecFrames:
        // Only one track is counted, so the track byte is always 1.
        return Packed(kFirstTrack, minutes, seconds % kSecondsPerMinute, frames);
    default: return static_cast<double>(ms);
    }
}

std::int64_t MediaTimeToMs(double value, MediaTimeFormat format) {
    const std::int64_t fps = FramesPerSecond(format);
    // Frames convert back by truncating division, so 37 frames at 75 a second give 493 ms, and
    // 61500 ms round-trips to 61493.
    const auto ms = [fps](std::int64_t hours, std::int64_t minutes, std::int64_t seconds, std::int64_t frames) {
        return ((hours * kMinutesPerHour + minutes) * kSecondsPerMinute + seconds) * kMsPerSecond +
               frames * kMsPerSecond / fps;
    };
    switch (format) {
    case MediaTimeFormat::HoursMinSec: return ms(Field(value, 0), Field(value, 1), Field(value, 2), 0);
    case MediaTimeFormat::MinSecFrames: return ms(0, Field(value, 0), Field(value, 1), Field(value, 2));
    case MediaTimeFormat::Smpte24:
    case MediaTimeFormat::Smpte25:
    case MediaTimeFormat::Smpte30: return ms(Field(value, 0), Field(value, 1), Field(value, 2), Field(value, 3));
    // The track byte, field 0, is ignored.
    case MediaTimeFormat::TrackMinSecFrames: return ms(0, Field(value, 1), Field(value, 2), Field(value, 3));
    default: return std::max<std::int64_t>(0, std::llround(value));
    }
}

} // namespace hanu::runtime::core
