/*
 * Turns a picture box's picture into a window shape. ShapeRegion scales the picture to the
 * widget's size and collects its opaque runs, and applyShape makes the top-level window frameless
 * and sets that region as its mask. The shape is applied again when the mode turns on, when the
 * picture changes and when the widget is shown, but not while designing. shaped_ and hadFrame_
 * remember which window was changed and whether it had a frame, so turning the mode off can
 * restore it.
 */
#include "components/shaped_window.h"

#include <QMouseEvent>
#include <QWindow>

namespace hanu::components {

QRegion ShapeRegion(const QImage& picture, QSize size) {
    if (picture.isNull() || size.isEmpty())
        return {};
    const QImage scratch = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                               .convertToFormat(QImage::Format_RGB32);
    // The key colour comes from the unscaled picture. OR-ing in an opaque alpha makes only red,
    // green and blue count in the comparisons.
    const QRgb transparent = picture.pixel(0, picture.height() - 1) | 0xFF000000u;
    const int width = scratch.width();
    QRegion region;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        int x = 0;
        while (x < width) {
            while (x < width && (row[x] | 0xFF000000u) == transparent)
                ++x;
            if (x >= width)
                break;
            const int start = x;
            while (x < width && (row[x] | 0xFF000000u) != transparent)
                ++x;
            // The run start … x − 1 counts from its second pixel.
            if (x - start > 1)
                region += QRect(start + 1, y, x - start - 1, 1);
            if (x - 1 >= width - 2)
                break;
        }
    }
    return region;
}

TQVCoolForm::TQVCoolForm(QWidget* parent) : TQVImageEx(parent) {
    // A new picture while the mode is on gives a new shape.
    connect(this, &TQVImageEx::pictureChanged, this, [this] {
        if (transFrmed_)
            applyShape();
    });
}

void TQVCoolForm::setDesigning(bool designing) {
    designing_ = designing;
    TQVGraphicEx::setDesigning(designing);
}

void TQVCoolForm::setTransFrmed(bool on) {
    // Turning the mode on again still proceeds when no window has been shaped yet, so a request
    // made before the widget had a window is retried.
    if (on == transFrmed_ && (!on || shaped_))
        return;
    transFrmed_ = on;
    // While designing only the flag is kept, and the window is left as it is.
    if (designing_)
        return;
    if (on) {
        applyShape();
        return;
    }
    if (shaped_) {
        const bool visible = shaped_->isVisible();
        shaped_->clearMask();
        // Changing window flags hides a visible window, hence the show afterwards.
        shaped_->setWindowFlag(Qt::FramelessWindowHint, !hadFrame_);
        if (visible)
            shaped_->show();
    }
    mask_ = QRegion();
    shaped_.clear();
}

void TQVCoolForm::applyShape() {
    if (designing_)
        return;
    QWidget* top = window();
    if (!top || top == this)
        return;
    if (shaped_ != top) {
        // hadFrame_ is taken only when a new window is seen, so a window that was frameless before
        // the mode keeps no frame when the mode ends.
        shaped_ = top;
        hadFrame_ = !top->windowFlags().testFlag(Qt::FramelessWindowHint);
    }
    if (hadFrame_ && !top->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        const bool visible = top->isVisible();
        // Same re-show as when the frame is restored.
        top->setWindowFlag(Qt::FramelessWindowHint, true);
        if (visible)
            top->show();
    }
    // The picture moves to the upper-left corner of the window's client area.
    move(0, 0);
    const QRegion region = ShapeRegion(picture(), size());
    // A picture that is all transparent leaves the window's shape as it is.
    if (region.isEmpty())
        return;
    mask_ = region;
    // The region is in the widget's coordinates; mapping it to the window places it where the
    // widget sits.
    top->setMask(region.translated(mapTo(top, QPoint(0, 0))));
}

void TQVCoolForm::showEvent(QShowEvent* event) {
    TQVImageEx::showEvent(event);
    if (transFrmed_)
        applyShape();
}

void TQVCoolForm::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && transFrmed_ && draggable_ && !designing_) {
        if (QWindow* handle = window()->windowHandle()) {
            // The window system moves the window. Without a native handle, the press goes to the
            // picture box as usual.
            handle->startSystemMove();
            event->accept();
            return;
        }
    }
    TQVImageEx::mousePressEvent(event);
}

} // namespace hanu::components
