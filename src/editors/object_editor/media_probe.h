// Opening a media file once, as the designer does when a media player is given a file: the
// media's display size, or why it could not be opened. The platform's media back end runs in
// a small program of its own (`hanu-mediaprobe`, beside the environment) with a time limit,
// so a back end that crashes on a damaged file or never answers cannot take the editor and
// its unsaved project with it.
#pragma once

#include <QSize>
#include <QString>

#include <chrono>

namespace hanu::editors {

struct MediaProbe {
    enum class Outcome {
        Opened,     // the media loaded; `displaySize` is empty for media without pictures
        Unreadable, // the back end refused the file, or died on it: unsupported or damaged
        NoBackEnd,  // this machine has no media back end (or no probe program) to ask
        TimedOut,   // the back end did not answer within the limit
    };
    Outcome outcome = Outcome::Unreadable;
    QSize displaySize;
};

inline constexpr std::chrono::milliseconds kMediaProbeLimit{5000};
inline constexpr const char* kMediaProbeProgram = "hanu-mediaprobe";

// Runs the probe program on the file and reads its answer.
MediaProbe ProbeMediaFile(const QString& probeProgram, const QString& file,
                          std::chrono::milliseconds limit = kMediaProbeLimit);

// The probe program's one answer line, and reading it back.
QString MediaProbeAnswer(const MediaProbe& probe);
MediaProbe ParseMediaProbeAnswer(const QString& line);

} // namespace hanu::editors
