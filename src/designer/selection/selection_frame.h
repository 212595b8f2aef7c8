// A selection frame (`TQVMovSiz`): a transparent widget around one selected object, its
// sibling in the object's parent view, that paints the eight handles and takes the mouse
// presses that move or resize the selection. The drag itself is run by the manager.
#pragma once

#include "designer/selection/handle_geometry.h"
#include "objects/component.h"

#include <QColor>
#include <QWidget>

namespace hanu::designer {

class TQVMovSizs;

class TQVMovSiz : public QWidget {
    Q_OBJECT
public:
    TQVMovSiz(TQVMovSizs& manager, objects::Component& object, QWidget* parentView, QColor color, int pointSize);

    objects::Component& CtrlComponent() const { return object_; }
    QColor PointColor() const { return color_; }
    void SetPointColor(QColor color);
    int PointSize() const { return points_.pointSize(); }
    const TQV8Point& points() const { return points_; }

    // Recomputes the frame's bounds from its object; true when they changed.
    bool Refit();
    int trimRight() const { return trimRight_; }
    int trimBottom() const { return trimBottom_; }

    // Drag state, kept by the manager.
    struct Drag {
        bool active = false;
        int handle = kBodyHandle;
        QPoint grab;
        QRect rect; // in the parent's coordinates
    };
    Drag& drag() { return drag_; }
    const Drag& drag() const { return drag_; }
    // The drag outline: the prospective bounds of the object while it is dragged.
    void ShowOutline(const QRect& objectBounds);
    void HideOutline();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TQVMovSizs& manager_;
    objects::Component& object_;
    QColor color_;
    TQV8Point points_;
    int trimRight_ = 0;
    int trimBottom_ = 0;
    Drag drag_;
    QWidget* outline_ = nullptr;
};

} // namespace hanu::designer
