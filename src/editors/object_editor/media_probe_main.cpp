// hanu-mediaprobe FILE: opens a media file through the platform's media back end and prints
// one answer line (see media_probe.h). The environment runs it in a process of its own.
#include "editors/object_editor/media_probe.h"

#include <QGuiApplication>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoSink>

#include <cstdio>

namespace {

using hanu::editors::MediaProbe;

// The back end's answer normally comes at once; the caller's limit is the real bound.
constexpr int kOwnLimitMs = 20000;

MediaProbe Probe(const QString& file) {
    MediaProbe probe;
    QMediaPlayer player;
    if (!player.isAvailable()) {
        probe.outcome = MediaProbe::Outcome::NoBackEnd;
        return probe;
    }
    QVideoSink sink; // some back ends report a display size only to a video output
    player.setVideoSink(&sink);
    bool decided = false; // the back end may answer before the loop runs
    const auto decide = [&](MediaProbe::Outcome outcome) {
        if (decided)
            return;
        decided = true;
        probe.outcome = outcome;
        QCoreApplication::quit();
    };
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, [&](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)
            decide(MediaProbe::Outcome::Opened);
        else if (status == QMediaPlayer::InvalidMedia)
            decide(MediaProbe::Outcome::Unreadable);
    });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, [&](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError)
            decide(MediaProbe::Outcome::Unreadable);
    });
    QTimer::singleShot(kOwnLimitMs, [&] { decide(MediaProbe::Outcome::Unreadable); });
    player.setSource(QUrl::fromLocalFile(file));
    if (!decided)
        QCoreApplication::exec();
    if (probe.outcome == MediaProbe::Outcome::Opened && player.hasVideo()) {
        const QVariant resolution = player.metaData().value(QMediaMetaData::Resolution);
        probe.displaySize = resolution.isValid() ? resolution.toSize() : sink.videoSize();
    }
    return probe;
}

} // namespace

int main(int argc, char** argv) {
    // The media back end that comes with Qt itself: the other one needs GStreamer's plugins and
    // fails without them. A user's own choice stands.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: hanu-mediaprobe FILE\n");
        return 2;
    }
    const QString answer = hanu::editors::MediaProbeAnswer(Probe(QString::fromLocal8Bit(argv[1])));
    std::printf("%s\n", answer.toLatin1().constData());
    std::fflush(stdout);
    // The back ends' worker threads need not be wound down for one answer.
    std::_Exit(0);
}
