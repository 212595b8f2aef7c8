/*
 * Decodes a GIF once into images with per-frame delays and shows them one at a time in a label,
 * driven by a single-shot timer. setAnimation and setStill both go through replaceFrames, which
 * resets to frame 0, shows it and restarts the timer. advance and setFrame move frame_, repaint
 * through showFrame and then call scheduleNext. scheduleNext arms the timer with the current
 * frame's delay only while playing with two or more frames.
 */
#include "components/animation_view.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>

namespace hanu::components {
namespace {

// A frame without a delay of its own (or with one too short to see) shows this long, as
// browsers do.
constexpr int kLeastFrameDelayMs = 20;
constexpr int kDefaultFrameDelayMs = 100;

} // namespace

AnimationView::AnimationView(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &AnimationView::advance);
}

bool AnimationView::setAnimation(const QByteArray& gifFile) {
    QByteArray bytes = gifFile;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "gif");
    std::vector<Frame> frames;
    // The delay is asked before read() because it belongs to the image about to be read. A delay
    // under 20 ms, such as 0 or 10, becomes 100 ms; 20 ms and above is kept.
    while (reader.canRead()) {
        const int delay = reader.nextImageDelay();
        QImage image = reader.read();
        // A frame that fails to decode ends the read; the frames before it are kept.
        if (image.isNull())
            break;
        frames.push_back({std::move(image), delay < kLeastFrameDelayMs ? kDefaultFrameDelayMs : delay});
    }
    // With no frame at all, the old picture, file and position stay untouched.
    if (frames.empty())
        return false;
    replaceFrames(std::move(frames), gifFile);
    return true;
}

void AnimationView::setStill(const QImage& picture) {
    std::vector<Frame> frames;
    // A null picture leaves the list empty, which clears the label.
    if (!picture.isNull())
        frames.push_back({picture, kDefaultFrameDelayMs});
    replaceFrames(std::move(frames), {});
}

void AnimationView::replaceFrames(std::vector<Frame> frames, QByteArray file) {
    frames_ = std::move(frames);
    file_ = std::move(file);
    frame_ = 0;
    // frame_ is reset before showFrame so it never indexes past the new list; the timer is
    // restarted so the old picture's pending delay does not step the new one.
    showFrame();
    if (autoSized_ && !frames_.empty())
        resize(frames_.front().image.size());
    scheduleNext();
    emit pictureChanged();
}

QImage AnimationView::currentFrame() const {
    return frames_.empty() ? QImage() : frames_[static_cast<std::size_t>(frame_)].image;
}

void AnimationView::setPlaying(bool playing) {
    // A play that starts on the last frame (where a play without loop stops) starts from the first.
    if (playing && !playing_ && frameCount() > 1 && frame_ == frameCount() - 1)
        setFrame(0);
    playing_ = playing;
    scheduleNext();
}

void AnimationView::setFrame(int frame) {
    if (frames_.empty())
        return;
    // With 5 frames, setFrame(9) shows frame 4 and setFrame(-1) frame 0. Asking for the frame
    // already shown emits nothing and keeps the timer running.
    const int wanted = std::clamp(frame, 0, frameCount() - 1);
    if (wanted == frame_)
        return;
    frame_ = wanted;
    showFrame();
    emit frameChanged(frame_);
    scheduleNext();
}

void AnimationView::setStretched(bool stretched) {
    stretched_ = stretched;
    showFrame();
}

void AnimationView::setAutoSized(bool autoSized) {
    autoSized_ = autoSized;
    if (autoSized_ && !frames_.empty())
        resize(frames_.front().image.size());
}

void AnimationView::setTransparentBackground(bool transparent) {
    transparent_ = transparent;
    setAutoFillBackground(!transparent);
    update();
}

// An unstretched pixmap does not depend on the widget size, so only a stretched one is scaled
// again.
void AnimationView::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (stretched_)
        showFrame();
}

void AnimationView::showFrame() {
    const QImage image = currentFrame();
    if (image.isNull()) {
        clear();
        return;
    }
    setPixmap(QPixmap::fromImage(stretched_ ? image.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                            : image));
}

// Reached only from the timer; returning here leaves the timer stopped, since it is single-shot.
void AnimationView::advance() {
    if (!playing_ || frameCount() < 2)
        return;
    const int next = frame_ + 1;
    if (next >= frameCount()) {
        // Without loop the view stays on the last frame and stops; the next setPlaying(true)
        // starts again from frame 0.
        if (!loop_) {
            // The play ends on the last frame.
            playing_ = false;
            return;
        }
        frame_ = 0;
    } else {
        frame_ = next;
    }
    showFrame();
    emit frameChanged(frame_);
    scheduleNext();
}

void AnimationView::scheduleNext() {
    // Stopping first keeps at most one timeout pending, so the current frame always gets its full
    // delay from now.
    timer_.stop();
    if (playing_ && frameCount() > 1)
        timer_.start(frames_[static_cast<std::size_t>(frame_)].delayMs);
}

} // namespace hanu::components
