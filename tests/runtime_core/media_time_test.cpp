// The media player's time formats: milliseconds written in each format and read back, the
// packed fields lowest byte first, and the formats that have no stream to count in.
#include "runtime/core/lib/media_time.h"

#include <gtest/gtest.h>

namespace hanu::runtime::core {
namespace {

struct Case {
    MediaTimeFormat format;
    std::int64_t ms;
    double written;
    std::int64_t readBack; // what the written value reads as (frames lose the rest of a frame)
};

// 1 h 2 min 3.5 s = 3 723 500 ms.
constexpr std::int64_t kLong = 3'723'500;

TEST(MediaTime, EachFormatWritesAndReadsMilliseconds) {
    const Case cases[] = {
        {MediaTimeFormat::Milliseconds, kLong, kLong, kLong},
        {MediaTimeFormat::HoursMinSec, kLong, 1 | 2 << 8 | 3 << 16, 3'723'000},
        // 62 minutes, 3 seconds and half a second of 75 frames.
        {MediaTimeFormat::MinSecFrames, kLong, 62 | 3 << 8 | 37 << 16, 3'723'493},
        {MediaTimeFormat::Smpte24, kLong, 1 | 2 << 8 | 3 << 16 | 12 << 24, kLong},
        {MediaTimeFormat::Smpte25, 1'040, 0 | 0 << 8 | 1 << 16 | 1 << 24, 1'040},
        {MediaTimeFormat::Smpte30, kLong, 1 | 2 << 8 | 3 << 16 | 15 << 24, kLong},
        {MediaTimeFormat::TrackMinSecFrames, 61'000, 1 | 1 << 8 | 1 << 16, 61'000},
        {MediaTimeFormat::Frames, 1'234, 1'234, 1'234},
        {MediaTimeFormat::Bytes, 1'234, 1'234, 1'234},
    };
    for (const Case& c : cases) {
        const int format = static_cast<int>(c.format);
        EXPECT_DOUBLE_EQ(MediaTimeFromMs(c.ms, c.format), c.written) << "format " << format;
        EXPECT_EQ(MediaTimeToMs(c.written, c.format), c.readBack) << "format " << format;
    }
}

TEST(MediaTime, NegativeTimesAndUnknownFormats) {
    EXPECT_EQ(MediaTimeFromMs(-5, MediaTimeFormat::Milliseconds), 0);
    EXPECT_EQ(MediaTimeToMs(-5, MediaTimeFormat::Milliseconds), 0);
    EXPECT_EQ(MediaTimeToMs(-5, MediaTimeFormat::HoursMinSec), 0);
    for (const int format : {0, 1, 2, 3, 4, 5, 6, 8, 10})
        EXPECT_TRUE(IsMediaTimeFormat(format)) << format;
    for (const int format : {-1, 7, 9, 11})
        EXPECT_FALSE(IsMediaTimeFormat(format)) << format;
}

} // namespace
} // namespace hanu::runtime::core
