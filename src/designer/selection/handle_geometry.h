// The geometry of selection frames: where a frame sits around its object, where its eight
// handles are, which handle a point hits, and the rectangle a drag by a handle gives.
#pragma once

#include <QPoint>
#include <QRect>
#include <Qt>

#include <array>

namespace hanu::designer {

// The handle edge length in pixels.
inline constexpr int kDefaultPointSize = 6;
// Handle 4 is the body of the frame (no handle): dragging it moves the object.
inline constexpr int kBodyHandle = 4;
inline constexpr int kHandleCount = 9;

// Where a frame sits around an object with `bounds` in a parent whose client area is
// `client` wide and high: the bounds grown by half a handle on each side, less the trims that
// keep it from sticking out past the client area by at most half a handle.
struct FramePlacement {
    QRect rect;
    int trimRight = 0;
    int trimBottom = 0;
};
FramePlacement PlaceFrame(const QRect& bounds, QSize client, int pointSize);

// The nine handle origins of a frame (index 4 holds no handle).
class TQV8Point {
public:
    explicit TQV8Point(int pointSize = kDefaultPointSize) : pointSize_(pointSize) {}
    int pointSize() const { return pointSize_; }

    // Lays the handles out in a frame client rectangle of width R and height B.
    void Layout(int width, int height);
    // The square of handle i (empty for the body).
    QRect HandleRect(int index) const;
    // The first handle (in index order) whose square holds the point, edges included;
    // kBodyHandle when none does.
    int HitTest(QPoint point) const;

private:
    int pointSize_;
    std::array<QPoint, kHandleCount> origins_{};
};

// The cursor over a handle.
Qt::CursorShape HandleCursor(int handle);

// The grab offset of a press at (x, y) in a frame of width R and height B by `handle`.
QPoint GrabOffset(int handle, QPoint press, int width, int height);

// The drag rectangle (in the parent's coordinates) for the mouse at `mouse` in frame
// coordinates, with the frame's rectangle, grab offset and trims.
QRect DragRect(int handle, QPoint mouse, const QRect& frame, QPoint grab, int trimRight, int trimBottom);

// The object bounds a drag rectangle stands for: the rectangle less the handle margin.
QRect BoundsOfDragRect(const QRect& drag, int pointSize);

} // namespace hanu::designer
