// The animation (ㅎ동화) of built programs: a label showing the frames of a GIF file one after
// another, each for the time the file gives it. The frames are decoded once and played by a
// timer, so any frame can be shown at once (장면) and the play can stop on the last frame when
// it does not loop. A picture that is not a GIF shows as a single still frame.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QLabel>
#include <QTimer>

#include <vector>

namespace hanu::components {

class AnimationView final : public QLabel {
    Q_OBJECT
public:
    explicit AnimationView(QWidget* parent = nullptr);

    // The picture: a GIF file's bytes (false, and nothing changed, when no frame can be read).
    bool setAnimation(const QByteArray& gifFile);
    void setStill(const QImage& picture);
    // The GIF file shown (empty for a still picture) and the frame on show.
    const QByteArray& animationFile() const { return file_; }
    QImage currentFrame() const;
    int frameCount() const { return static_cast<int>(frames_.size()); }

    bool playing() const { return playing_; }
    void setPlaying(bool playing);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    int frame() const { return frame_; }
    // Shows the frame of that number (clamped to the frames there are).
    void setFrame(int frame);
    bool stretched() const { return stretched_; }
    void setStretched(bool stretched);
    bool autoSized() const { return autoSized_; }
    void setAutoSized(bool autoSized);
    bool transparentBackground() const { return transparent_; }
    void setTransparentBackground(bool transparent);

signals:
    // Another frame is on show.
    void frameChanged(int frame);
    // The program gave the view another picture.
    void pictureChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Frame {
        QImage image;
        int delayMs = 0;
    };
    void replaceFrames(std::vector<Frame> frames, QByteArray file);
    void showFrame();
    void advance();
    void scheduleNext();

    std::vector<Frame> frames_;
    QByteArray file_;
    QTimer timer_;
    int frame_ = 0;
    bool playing_ = false;
    bool loop_ = true;
    bool stretched_ = false;
    bool autoSized_ = false;
    bool transparent_ = true;
};

} // namespace hanu::components
