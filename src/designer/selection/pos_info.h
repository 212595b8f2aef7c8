// The hint window that shows the position and size of the rectangle being dragged:
// "left, top, width, height", at the cursor's x near the top of the screen.
#pragma once

#include <QLabel>

namespace hanu::designer {

class TPosInfo_f : public QLabel {
    Q_OBJECT
public:
    TPosInfo_f();
    // Shows the bounds at the cursor's x (kept inside the screen's right edge) and y = 5.
    void ShowBounds(const QRect& bounds, QPoint cursor);
    // Hides the hint and moves it out of the way.
    void HideHint();
    // The hint text of the bounds: "%d, %d, %d, %d".
    static QString TextOf(const QRect& bounds);
};

} // namespace hanu::designer
