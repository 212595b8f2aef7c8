/*
 * Draws a stored picture stretched over a control, optionally through an effect animation.
 * TQVGraphicEx keeps the pending flag; the next paint that finds an effect pending starts it on a
 * canvas the control's size, and the player's stepped signal repaints until it finishes.
 * TQVImageEx owns the picture: a new one finishes any effect under way, marks the effect pending
 * and may resize the control. PlayEffect runs an effect to its end in a local event loop.
 */
#include "components/picture_box.h"

#include "components/dialogs/fx_select_dialog.h"

#include <QEventLoop>
#include <QPainter>

#include <algorithm>

namespace hanu::components {
namespace {

constexpr int kByteMask = 0xFF;

} // namespace

TQVGraphicEx::TQVGraphicEx(QWidget* parent) : QWidget(parent) {
    connect(&player_, &EffectPlayer::stepped, this, qOverload<>(&QWidget::update));
    connect(&player_, &EffectPlayer::finished, this, &TQVGraphicEx::effectFinished);
}

void TQVGraphicEx::setBoxWidth(int width) {
    const int low = width & kByteMask;
    // For example, 300 keeps its low byte 44, while 257 has a low byte of 1 and becomes 2.
    boxWidth_ = static_cast<std::uint8_t>(low >= kLeastBoxWidth ? low : kLeastBoxWidth);
}

void TQVGraphicEx::setDesigning(bool designing) {
    designing_ = designing;
    update();
}

bool TQVGraphicEx::ShowEffectDialog() {
    int effect = effect_;
    // The dialog edits copies, so a cancelled dialog leaves the control unchanged.
    int dotSize = boxWidth_;
    if (!EditEffect(this, effect, dotSize))
        return false;
    setEffect(effect);
    setBoxWidth(std::max(dotSize, kLeastBoxWidth));
    return true;
}

void TQVGraphicEx::startEffect() {
    pending_ = false;
    // The effect draws the picture over what the control showed.
    if (canvas_.size() != size()) {
        canvas_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        canvas_.fill(Qt::transparent);
    }
    player_.start(effect_, source_, &canvas_, boxWidth_);
}

void TQVGraphicEx::PlayEffect() {
    if (source_.isNull() || width() <= 0 || height() <= 0)
        return;
    // An effect still under way is completed first, so a new one never starts over a half-drawn
    // frame.
    finishEffect();
    startEffect();
    update();
    if (!player_.isPlaying())
        return;
    // Closing the window while the effect plays ends the wait too.
    QEventLoop loop;
    connect(&player_, &EffectPlayer::finished, &loop, &QEventLoop::quit);
    connect(&player_, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

void TQVGraphicEx::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (designing_) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (source_.isNull() || width() <= 0 || height() <= 0)
        return;
    if (pending_ && !player_.isPlaying())
        startEffect();
    // The canvas is drawn while playing or when it still matches the control's size; otherwise the
    // source is stretched.
    if (player_.isPlaying() || canvas_.size() == size())
        painter.drawImage(0, 0, canvas_);
    else
        painter.drawImage(rect(), source_, source_.rect());
    // Dropping a canvas left from another size lets later paints stretch the source instead of
    // showing a stale frame.
    if (!player_.isPlaying() && canvas_.size() != size())
        canvas_ = QImage();
}

TQVImageEx::TQVImageEx(QWidget* parent) : TQVGraphicEx(parent) { resize(kDefaultWidth, kDefaultHeight); }

void TQVImageEx::setPicture(const QImage& picture) {
    // Returning here keeps a repeated assignment of the same picture from replaying the effect.
    if (picture == source())
        return;
    finishEffect();
    setSource(picture);
    setEffectPending(true);
    fitPicture();
    update();
    emit pictureChanged();
}

void TQVImageEx::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    fitPicture();
}

void TQVImageEx::fitPicture() {
    if (autoSize_ && !source().isNull() && !source().size().isEmpty())
        resize(source().size());
}

} // namespace hanu::components
