/*
 * Selection-frame geometry with no widget state. PlaceFrame sizes a frame around object bounds,
 * and TQV8Point lays out and hit-tests the frame's handles. GrabOffset records where a press sits
 * relative to the edges a handle moves, and DragRect turns later mouse points into a drag
 * rectangle. BoundsOfDragRect strips the handle margin back off. The grab from GrabOffset and the
 * trims from PlaceFrame must reach DragRect unchanged, so that an unmoved drag reproduces the
 * untrimmed frame.
 */
#include "designer/selection/handle_geometry.h"

namespace hanu::designer {

FramePlacement PlaceFrame(const QRect& bounds, QSize client, int pointSize) {
    const int half = pointSize / 2;
    FramePlacement placement;
    // Example: bounds (10,10,100,50), a client 112 wide and point size 6 give an excess of
    // 10+100+3-112 = 1. So trimRight is 1, and the frame is 105 wide and ends at 112. An excess
    // above half means the object itself passes the edge, and no trim is made.
    const int excessRight = bounds.x() + bounds.width() + half - client.width();
    if (excessRight > 0 && excessRight <= half)
        placement.trimRight = excessRight;
    const int excessBottom = bounds.y() + bounds.height() + half - client.height();
    if (excessBottom > 0 && excessBottom <= half)
        placement.trimBottom = excessBottom;
    placement.rect = QRect(bounds.x() - half, bounds.y() - half, bounds.width() + pointSize - placement.trimRight,
                           bounds.height() + pointSize - placement.trimBottom);
    return placement;
}

void TQV8Point::Layout(int width, int height) {
    const int s = pointSize_;
    // Indices run row by row, from top-left 0 to bottom-right 8. Index 4 is the body and keeps
    // (0,0). With width 106 and size 6, the middle column sits at x 50.
    origins_ = {QPoint(0, 0),
                QPoint((width - s) / 2, 0),
                QPoint(width - s, 0),
                QPoint(0, (height - s) / 2),
                QPoint(),
                QPoint(width - s, (height - s) / 2),
                QPoint(0, height - s),
                QPoint((width - s) / 2, height - s),
                QPoint(width - s, height - s)};
}

QRect TQV8Point::HandleRect(int index) const {
    if (index < 0 || index >= kHandleCount || index == kBodyHandle)
        return {};
    return QRect(origins_[static_cast<std::size_t>(index)], QSize(pointSize_, pointSize_));
}

int TQV8Point::HitTest(QPoint point) const {
    // On a frame only a few handles wide the squares overlap, so the lowest index wins.
    for (int i = 0; i < kHandleCount; ++i) {
        if (i == kBodyHandle)
            continue;
        const QPoint o = origins_[static_cast<std::size_t>(i)];
        // Both edges included.
        if (point.x() >= o.x() && point.x() <= o.x() + pointSize_ && point.y() >= o.y() &&
            point.y() <= o.y() + pointSize_)
            return i;
    }
    return kBodyHandle;
}

// Opposite handles share a cursor: 0/8 and 2/6 get diagonals, 1/7 vertical and 3/5 horizontal. The
// body and any other value get the arrow.
Qt::CursorShape HandleCursor(int handle) {
    switch (handle) {
    case 0:
    case 8: return Qt::SizeFDiagCursor;
    case 1:
    case 7: return Qt::SizeVerCursor;
    case 2:
    case 6: return Qt::SizeBDiagCursor;
    case 3:
    case 5: return Qt::SizeHorCursor;
    default: return Qt::ArrowCursor;
    }
}

// Each component is the distance from the press to the edge the handle moves, or 0 on an axis it
// leaves fixed. It is x or y for a left or top edge, and width - x or height - y for a right or
// bottom edge.
QPoint GrabOffset(int handle, QPoint press, int width, int height) {
    const int x = press.x();
    const int y = press.y();
    switch (handle) {
    case 1: return {0, y};
    case 2: return {width - x, y};
    case 3: return {x, 0};
    case 5: return {width - x, 0};
    case 6: return {x, height - y};
    case 7: return {0, height - y};
    case 8: return {width - x, height - y};
    default: return {x, y}; // 0 and the body
    }
}

// Example: handle 8, frame (7,7,105,56), trimRight 1 and a press at (103,54) give grab (2,2). A
// mouse at (113,64) then gives right 113+7+2+1 = 123 and bottom 73, a 116x66 rectangle. At the
// press point itself, right is 113, the frame's untrimmed edge.
QRect DragRect(int handle, QPoint mouse, const QRect& frame, QPoint grab, int trimRight, int trimBottom) {
    const int a = mouse.x();
    const int b = mouse.y();
    const int L = frame.x();
    const int T = frame.y();
    const int W = frame.width();
    const int H = frame.height();
    const int dx = grab.x();
    const int dy = grab.y();
    int left = L;
    int top = T;
    int right = L + W + trimRight;
    int bottom = T + H + trimBottom;
    switch (handle) {
    case 0:
        left = a + L - dx;
        top = b + T - dy;
        break;
    case 1: top = b + T - dy; break;
    case 2:
        top = b + T - dy;
        right = a + L + dx + trimRight;
        break;
    case 3: left = a + L - dx; break;
    case 5: right = a + L + dx + trimRight; break;
    case 6:
        left = a + L - dx;
        bottom = b + T + dy + trimBottom;
        break;
    case 7: bottom = b + T + dy + trimBottom; break;
    case 8:
        right = a + L + dx + trimRight;
        bottom = b + T + dy + trimBottom;
        break;
    default: // the body: the whole rectangle moves
        left = a + L - dx;
        top = b + T - dy;
        right = a + L + W + trimRight - dx;
        bottom = b + T + H + trimBottom - dy;
        break;
    }
    // Edges as the classic rectangle keeps them: right and bottom exclusive.
    return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

// Inverse of the frame placement: drag (7,7,106,56) with size 6 gives bounds (10,10,100,50).
QRect BoundsOfDragRect(const QRect& drag, int pointSize) {
    const int half = pointSize / 2;
    return QRect(drag.x() + half, drag.y() + half, drag.width() - pointSize, drag.height() - pointSize);
}

} // namespace hanu::designer
