// The media player (ㅎ매체재생기) of built programs: a black panel that a video fills, with the
// platform's media player behind it. Times are milliseconds. The panel keeps the time itself
// (a clock started and stopped with the play) and has the platform's player follow it, so the
// position, the play range and the end of the play behave the same with and without a sound
// device; without one the media plays silently. Recording takes the system's default
// microphone into a file of its own, kept until the next recording or the panel's end.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>

class QAudioInput;
class QFile;
class QAudioOutput;
class QMediaCaptureSession;
class QMediaPlayer;
class QMediaRecorder;
class QVideoWidget;

namespace hanu::components {

class MediaPanel final : public QWidget {
    Q_OBJECT
public:
    // The play modes (ㅅㅌ…).
    enum class Mode { NotOpen = 0, Stopped = 1, Playing = 2, Recording = 3, Seeking = 4, Paused = 5, Opening = 6 };
    // How long opening waits for the back end's answer.
    static constexpr int kOpenLimitMs = 10000;

    explicit MediaPanel(QWidget* parent = nullptr);
    ~MediaPanel() override;

    // Loads a file, waiting for the back end's answer (user input waits meanwhile); false,
    // with the panel closed, when it cannot be read.
    bool open(const QString& file);
    void close();
    bool isOpen() const { return mode_ != Mode::NotOpen; }
    Mode mode() const { return mode_; }
    QString file() const { return file_; }

    // Plays from the position (from the range's start when before it) to the range's end.
    void play();
    void pause();
    // Goes on after a pause (or a stop) as 재생 does.
    void resume() { play(); }
    // Stops, keeping the position.
    void stop();
    // Moves to a time (within the media); a play goes on from there.
    void seek(qint64 ms);

    qint64 position() const;
    qint64 length() const { return length_; }
    qint64 rangeStart() const { return rangeStart_; }
    qint64 rangeEnd() const { return rangeEnd_; }
    // The play range; an end of 0 plays to the end of the media.
    void setRangeStart(qint64 ms) { rangeStart_ = std::max<qint64>(0, ms); }
    void setRangeEnd(qint64 ms) { rangeEnd_ = std::max<qint64>(0, ms); }
    bool autoRewind() const { return autoRewind_; }
    void setAutoRewind(bool rewind) { autoRewind_ = rewind; }
    QSize videoSize() const { return videoSize_; }
    // Whether the media plays with sound (a sound device is there).
    bool audible() const;

    // Recording from the default microphone for `ms` (0: until 녹음끝내); false with the reason
    // when the system has no microphone or cannot record.
    bool record(qint64 ms, QString& why);
    void pauseRecording();
    void stopRecording();
    // The last recording: its file (empty when there is none) and a copy of it saved to `target`.
    QString recording() const { return recording_; }
    bool saveRecording(const QString& target) const;

signals:
    // A play, seek or record command completed (the end of the play, a stop, a seek done).
    void commandDone();

private:
    void finishPlay();
    void scheduleEnd();
    qint64 playEnd() const;
    void makePlayer();
    void follow();

    QVideoWidget* video_ = nullptr;
    // The platform's back end cannot open an address whose name is not ASCII: such a file is
    // given to it under a link with an ASCII name in a folder of the panel's own, or, where no
    // link can be made, as an open file (declared before the player, which goes first).
    QString playableName(const QString& file);
    std::unique_ptr<QTemporaryDir> links_;
    std::unique_ptr<QFile> source_;
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaCaptureSession> capture_;
    std::unique_ptr<QAudioInput> input_;
    std::unique_ptr<QMediaRecorder> recorder_;
    std::unique_ptr<QTemporaryDir> recordings_;
    QString file_;
    QString recording_;
    Mode mode_ = Mode::NotOpen;
    qint64 length_ = 0;
    qint64 base_ = 0; // the position when the clock last started or stopped
    QElapsedTimer clock_;
    QTimer endTimer_;
    QTimer recordTimer_;
    qint64 rangeStart_ = 0;
    qint64 rangeEnd_ = 0;
    bool autoRewind_ = true;
    QSize videoSize_;
};

} // namespace hanu::components
