// The media player's time formats (단위양식, ㄷㅇ…): positions and lengths are kept in
// milliseconds and shown to programs in the chosen format. The packed formats hold one field
// per byte, lowest first: hours-minutes-seconds, minutes-seconds-frames (75 frames a second,
// as on an audio disc), hours-minutes-seconds-frames at 24, 25 or 30 frames a second, and
// track-minutes-seconds-frames (one track). Frames and bytes have no meaning without a
// stream to count them in: they are milliseconds.
#pragma once

#include <cstdint>

namespace hanu::runtime::core {

enum class MediaTimeFormat : int {
    Milliseconds = 0,   // ㄷㅇ밀리초
    HoursMinSec = 1,    // ㄷㅇ시분초
    MinSecFrames = 2,   // ㄷㅇ분초단
    Frames = 3,         // ㄷㅇ단계
    Smpte24 = 4,        // ㄷㅇ시분초단
    Smpte25 = 5,        // ㄷㅇ25단
    Smpte30 = 6,        // ㄷㅇ30단
    Bytes = 8,          // ㄷㅇ바이트
    TrackMinSecFrames = 10, // ㄷㅇ트분초단
};

// Whether `value` names one of the formats.
bool IsMediaTimeFormat(int value);
// A time in milliseconds as the format writes it.
double MediaTimeFromMs(std::int64_t ms, MediaTimeFormat format);
// A time written in the format, in milliseconds (fields out of their range count as they are).
std::int64_t MediaTimeToMs(double value, MediaTimeFormat format);

} // namespace hanu::runtime::core
