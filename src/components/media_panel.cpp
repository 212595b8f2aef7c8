/*
 * Implements the media panel as a wrapper whose own clock keeps the time, while a lazily created
 * platform player is moved to match. open() blocks in a local event loop until the back end loads
 * the file, rejects it or times out, and routes non-ASCII file names through a link or an open
 * QFile. play, pause, stop and seek all update base_ and the clock, then call follow() to put the
 * player at that position and scheduleEnd() to arm the single-shot end timer. Recording builds a
 * fresh capture session for each take and clears it in stopRecording(), which also gives control
 * back to the play modes.
 */
#include "components/media_panel.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QAudioOutput>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QMediaRecorder>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoSink>
#include <QVideoWidget>

#include <algorithm>

namespace hanu::components {
namespace {

constexpr const char* kRecordingName = "recording.wav";
constexpr const char* kLinkName = "media";
constexpr char16_t kFirstNonAscii = 0x80;

} // namespace

// The black palette with auto-fill shows through wherever the video widget is hidden, which is
// always the case for audio-only media; the video ignores the mouse so clicks reach the panel.
MediaPanel::MediaPanel(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    video_ = new QVideoWidget(this);
    video_->setAttribute(Qt::WA_TransparentForMouseEvents);
    video_->hide();
    layout->addWidget(video_);
    endTimer_.setSingleShot(true);
    connect(&endTimer_, &QTimer::timeout, this, &MediaPanel::finishPlay);
    recordTimer_.setSingleShot(true);
    connect(&recordTimer_, &QTimer::timeout, this, &MediaPanel::stopRecording);
}

// Both are stopped before the members are destroyed, so a recording is ended and playback halts
// first.
MediaPanel::~MediaPanel() {
    if (recorder_)
        recorder_->stop();
    if (player_)
        player_->stop();
}

bool MediaPanel::audible() const { return output_ != nullptr; }

// The player is made once and kept across files; only a failed open discards it, and the next open
// builds a new one.
void MediaPanel::makePlayer() {
    if (player_)
        return;
    player_ = std::make_unique<QMediaPlayer>();
    // Without a sound device the media plays silently: the back ends fail on an output
    // that has no device behind it.
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        output_ = std::make_unique<QAudioOutput>();
        player_->setAudioOutput(output_.get());
    }
    player_->setVideoOutput(video_);
    // Durations that arrive while no file is open or one is still being opened are ignored, so
    // only a later report can correct the length that open() read.
    connect(player_.get(), &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
        if (mode_ != Mode::NotOpen && mode_ != Mode::Opening && duration > 0)
            length_ = duration;
    });
}

// close() runs first, so opening always starts from NotOpen with no recording running; the Opening
// mode makes the duration handler ignore reports until the open completes.
bool MediaPanel::open(const QString& file) {
    close();
    makePlayer();
    mode_ = Mode::Opening;
    QEventLoop wait;
    bool opened = false;
    const auto answer = [&wait, &opened](bool loaded) {
        opened = loaded;
        wait.quit();
    };
    const QMetaObject::Connection status =
        connect(player_.get(), &QMediaPlayer::mediaStatusChanged, &wait, [&answer](QMediaPlayer::MediaStatus s) {
            if (s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia)
                answer(true);
            else if (s == QMediaPlayer::InvalidMedia)
                answer(false);
        });
    const QMetaObject::Connection error = connect(player_.get(), &QMediaPlayer::errorOccurred, &wait,
                                                  [&answer](QMediaPlayer::Error e) {
                                                      if (e != QMediaPlayer::NoError)
                                                          answer(false);
                                                  });
    // The timeout answers false after kOpenLimitMs, so a back end that never reports ends the wait
    // as a failed open.
    QTimer::singleShot(kOpenLimitMs, &wait, [&answer] { answer(false); });
    if (const QString playable = playableName(file); !playable.isEmpty()) {
        player_->setSource(QUrl::fromLocalFile(playable));
    } else {
        source_ = std::make_unique<QFile>(file);
        if (!source_->open(QIODevice::ReadOnly)) {
            source_.reset();
            mode_ = Mode::NotOpen;
            return false;
        }
        player_->setSourceDevice(source_.get(), QUrl::fromLocalFile(file));
    }
    // The status may already be final once the source is set, before any signal could end the
    // loop, so the wait is entered only while the outcome is still open.
    const QMediaPlayer::MediaStatus now = player_->mediaStatus();
    if (now == QMediaPlayer::LoadedMedia || now == QMediaPlayer::BufferedMedia)
        opened = true;
    else if (now != QMediaPlayer::InvalidMedia && player_->error() == QMediaPlayer::NoError)
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    // Disconnecting both handlers keeps later status changes from calling the lambdas, which
    // capture locals of this call.
    disconnect(status);
    disconnect(error);
    if (!opened) {
        // A player that failed keeps its error: the next file gets a new one.
        player_.reset();
        output_.reset();
        source_.reset();
        mode_ = Mode::NotOpen;
        return false;
    }
    file_ = file;
    // A negative or unknown duration is stored as 0; durationChanged can raise it later.
    length_ = std::max<qint64>(0, player_->duration());
    const QVariant resolution = player_->metaData().value(QMediaMetaData::Resolution);
    // The resolution from the metadata is preferred, and the video sink's frame size is the
    // fallback.
    videoSize_ = player_->hasVideo() ? (resolution.isValid() ? resolution.toSize() : player_->videoSink()->videoSize())
                                     : QSize();
    video_->setVisible(player_->hasVideo());
    base_ = 0;
    rangeStart_ = rangeEnd_ = 0;
    mode_ = Mode::Stopped;
    return true;
}

// An all-ASCII name is returned unchanged. Otherwise the name is replaced by a link named media
// plus the original suffix (kept only if it is non-empty ASCII), in a temporary folder created
// once. Any old link is removed first. An empty result makes open() fall back to an open QFile.
QString MediaPanel::playableName(const QString& file) {
    const auto ascii = [](const QString& name) {
        return std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < kFirstNonAscii; });
    };
    if (ascii(file))
        return file;
    if (!links_)
        links_ = std::make_unique<QTemporaryDir>();
    const QString suffix = QFileInfo(file).suffix();
    const QString link = links_->filePath(QString::fromLatin1(kLinkName) + (ascii(suffix) && !suffix.isEmpty() ? "." + suffix : QString()));
    QFile::remove(link);
    if (!links_->isValid() || !ascii(link) || !QFile::link(QFileInfo(file).absoluteFilePath(), link))
        return {};
    return link;
}

// The player and any sound output are kept for the next open; clearing the source releases the
// file before source_ is destroyed.
void MediaPanel::close() {
    stopRecording();
    endTimer_.stop();
    if (player_) {
        player_->stop();
        player_->setSource(QUrl());
    }
    source_.reset();
    video_->hide();
    file_.clear();
    mode_ = Mode::NotOpen;
    length_ = base_ = 0;
    videoSize_ = QSize();
}

// A range end of 0 means the end of the media, and an end beyond the media is clamped to it:
// rangeEnd 5000 with length 3000 gives 3000.
qint64 MediaPanel::playEnd() const { return rangeEnd_ > 0 ? std::min(rangeEnd_, length_) : length_; }

// While playing, the time is base_ plus the elapsed clock, capped at the play end but never below
// base_; for example, base 1000 after 500 ms gives 1500.
qint64 MediaPanel::position() const {
    if (mode_ != Mode::Playing)
        return base_;
    return std::min(base_ + clock_.elapsed(), std::max(base_, playEnd()));
}

// A position before the range start, or at or past the play end, restarts from the range start
// (clamped to the length), so a finished play begins again.
void MediaPanel::play() {
    if (!isOpen() || mode_ == Mode::Playing || mode_ == Mode::Recording)
        return;
    if (base_ < rangeStart_ || base_ >= playEnd())
        base_ = std::min(rangeStart_, length_);
    mode_ = Mode::Playing;
    clock_.start();
    follow();
    scheduleEnd();
}

// The platform player only mirrors base_: it plays only in Playing mode and when there is sound or
// video to present; otherwise it stays paused, and the panel's clock alone keeps the time.
void MediaPanel::follow() {
    if (!player_)
        return;
    player_->setPosition(base_);
    if (mode_ == Mode::Playing && (audible() || player_->hasVideo()))
        player_->play();
    else
        player_->pause();
}

// The end timer is set for the time left: at position 1500 with a play end of 3000 it fires after
// 1500 ms and calls finishPlay().
void MediaPanel::scheduleEnd() {
    endTimer_.stop();
    if (mode_ == Mode::Playing)
        endTimer_.start(static_cast<int>(std::max<qint64>(0, playEnd() - position())));
}

void MediaPanel::finishPlay() {
    if (mode_ != Mode::Playing)
        return;
    // The play end is stored before the mode changes, so position() reports the end rather than a
    // clock-based value.
    base_ = playEnd();
    mode_ = Mode::Stopped;
    if (autoRewind_)
        base_ = std::min(rangeStart_, length_);
    follow();
    emit commandDone();
}

void MediaPanel::pause() {
    if (mode_ != Mode::Playing)
        return;
    // base_ is read before the mode becomes Paused, because position() uses the clock only in
    // Playing mode.
    base_ = position();
    mode_ = Mode::Paused;
    endTimer_.stop();
    follow();
}

void MediaPanel::stop() {
    // stopRecording() emits commandDone itself when it leaves Recording, so the early return
    // avoids a second signal.
    if (mode_ == Mode::Recording) {
        stopRecording();
        return;
    }
    if (mode_ == Mode::Playing || mode_ == Mode::Paused) {
        base_ = position();
        mode_ = Mode::Stopped;
        endTimer_.stop();
        follow();
    }
    // This is emitted even when nothing was playing, so every stop command is answered.
    emit commandDone();
}

void MediaPanel::seek(qint64 ms) {
    if (!isOpen())
        return;
    base_ = std::clamp<qint64>(ms, 0, length_);
    // Restarting the clock makes the elapsed time count from the new base_; scheduleEnd then
    // re-arms the end timer for the new distance.
    if (mode_ == Mode::Playing)
        clock_.start();
    follow();
    scheduleEnd();
    emit commandDone();
}

bool MediaPanel::record(qint64 ms, QString& why) {
    if (QMediaDevices::audioInputs().isEmpty()) {
        why = QStringLiteral("녹음할 마이크가 없습니다");
        return false;
    }
    if (!recordings_) {
        recordings_ = std::make_unique<QTemporaryDir>();
        if (!recordings_->isValid()) {
            recordings_.reset();
            why = QStringLiteral("녹음 파일을 만들 수 없습니다");
            return false;
        }
    }
    // A running take is ended and playback paused before a new session replaces the recorder.
    stopRecording();
    pause();
    capture_ = std::make_unique<QMediaCaptureSession>();
    input_ = std::make_unique<QAudioInput>();
    recorder_ = std::make_unique<QMediaRecorder>();
    capture_->setAudioInput(input_.get());
    capture_->setRecorder(recorder_.get());
    QMediaFormat format(QMediaFormat::Wave);
    format.setAudioCodec(QMediaFormat::AudioCodec::Wave);
    recorder_->setMediaFormat(format);
    // Every take goes to the same name in the panel's folder; recording_ is taken from the
    // recorder's actual location when the take stops.
    recorder_->setOutputLocation(QUrl::fromLocalFile(recordings_->filePath(QString::fromLatin1(kRecordingName))));
    recorder_->record();
    if (recorder_->error() != QMediaRecorder::NoError) {
        why = recorder_->errorString();
        recorder_.reset();
        capture_.reset();
        input_.reset();
        return false;
    }
    mode_ = Mode::Recording;
    // A positive ms arms the single-shot timer that calls stopRecording(); 0 records until
    // stopped.
    if (ms > 0)
        recordTimer_.start(static_cast<int>(ms));
    return true;
}

void MediaPanel::pauseRecording() {
    if (recorder_ && recorder_->recorderState() == QMediaRecorder::RecordingState)
        recorder_->pause();
}

void MediaPanel::stopRecording() {
    recordTimer_.stop();
    if (!recorder_)
        return;
    recorder_->stop();
    // recording_ becomes empty when the written location is not a local file, and saveRecording()
    // then fails.
    const QUrl written = recorder_->actualLocation();
    recording_ = written.isLocalFile() ? written.toLocalFile() : QString();
    recorder_.reset();
    capture_.reset();
    input_.reset();
    if (mode_ == Mode::Recording) {
        // The mode goes back to Stopped only if a media file is still open; commandDone is emitted
        // only when a recording actually ended.
        mode_ = file_.isEmpty() ? Mode::NotOpen : Mode::Stopped;
        emit commandDone();
    }
}

bool MediaPanel::saveRecording(const QString& target) const {
    if (recording_.isEmpty() || !QFile::exists(recording_))
        return false;
    // QFile::copy does not overwrite, so an existing target is removed first; if the removal
    // fails, the save fails.
    if (QFile::exists(target) && !QFile::remove(target))
        return false;
    return QFile::copy(recording_, target);
}

} // namespace hanu::components
