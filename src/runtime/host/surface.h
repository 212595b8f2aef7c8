// What a canvas draws on: an image with the drawing tools of the canvas (pen, brush, font,
// pen position, copy mode). A window's and a label's surface is a layer painted over the
// background and under the children; a picture box's and a bitmap's is the picture itself.
// One painter is kept open while a text draws, and closed (the owner refreshed) when the
// invocation returns or before the image is read.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace hanu::runtime::host {

struct PenState {
    QColor color = Qt::black;
    int width = 1;
    int style = 0; // ㅍㅇ…
    int mode = 4;  // ㅍㄱ복사
};

struct BrushState {
    QColor color = Qt::white;
    int style = 0; // ㅂㅇ…
    QImage texture;
};

struct FontState {
    QFont font;
    QColor color = Qt::black;
};

// The brush patterns (ㅂㅇ…) as Qt's.
Qt::BrushStyle BrushStyleOf(int style);

class Surface {
public:
    // The pen mode that draws as the pen is (ㅍㄱ복사).
    static constexpr int kCopyPen = 4;

    QImage image;
    // A bitmap read from a GIF file keeps the file, so that an animation given the bitmap plays
    // every frame; drawing on the picture makes it a still picture (the file is dropped).
    QByteArray animationFile;
    // The size of a bitmap whose image is empty (one side 0): kept so that setting the other
    // side makes the picture.
    QSize emptySize;
    PenState pen;
    BrushState brush;
    FontState font;
    QPoint position;
    // Where the image sits in its owner's drawing coordinates (a grid cell being painted).
    QPoint origin;
    int copyMode = 0;
    QColor transparent = QColor(Qt::transparent); // 투명색 of a bitmap; invalid when none
    bool modified = false;
    // The owner's repaint was asked for by drawing (a window then fires no paint event).
    bool ownRefresh = false;
    // Drawing during the owner's own paint schedules no further repaint.
    bool quiet = false;
    // Refreshes the owner after drawing (a layer's widget, a picture box's picture).
    std::function<void()> changed;
    // A control's background brush (its 붓): applies the brush to the control once changed.
    std::function<void()> brushChanged;

    Surface();
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // The open painter with the pen, brush and font set; nullptr when the image is empty.
    QPainter* painter();
    // Closes the painter and refreshes the owner when anything was drawn.
    void finish();
    // Refreshes the owner (after the image was replaced).
    void refresh() {
        if (changed)
            changed();
    }
    // A layer grows (keeping its content) to cover the owner.
    void cover(const QSize& size);
    bool drawing() const { return painter_ != nullptr; }

private:
    std::unique_ptr<QPainter> painter_;
};

} // namespace hanu::runtime::host
