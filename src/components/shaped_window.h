// The picture box that can shape its window: in shaped-window mode the window holding the
// picture loses its frame and shows only the picture's opaque area (the colour of the
// picture's lower-left pixel is transparent), and a press on the picture drags the window.
#pragma once

#include "components/picture_box.h"

#include <QPointer>
#include <QRegion>

namespace hanu::components {

// The opaque area of `picture` stretched to `size`: row by row, each run of pixels not of the
// transparent colour (the picture's lower-left pixel), from its second pixel on; a row stops
// at a run that reaches its last or next-to-last pixel. Empty when everything is transparent.
QRegion ShapeRegion(const QImage& picture, QSize size);

class TQVCoolForm : public TQVImageEx {
    Q_OBJECT
public:
    explicit TQVCoolForm(QWidget* parent = nullptr);

    bool transFrmed() const { return transFrmed_; }
    // On: the window loses its frame, the picture moves to the window's upper-left corner and
    // the window takes the picture's shape (not while designing). Off: the window gets its
    // frame back and its whole area.
    void setTransFrmed(bool on);
    bool draggable() const { return draggable_; }
    void setDraggable(bool draggable) { draggable_ = draggable; }
    // The shape the window was given (empty when none).
    const QRegion& mask() const { return mask_; }
    void setDesigning(bool designing) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // The window is laid out when it is first shown: the shape is placed again then.
    void showEvent(QShowEvent* event) override;

private:
    void applyShape();

    bool transFrmed_ = false;
    bool draggable_ = true;
    bool designing_ = false;
    QRegion mask_;
    // The window shaped, and whether it had its frame before.
    QPointer<QWidget> shaped_;
    bool hadFrame_ = true;
};

} // namespace hanu::components
