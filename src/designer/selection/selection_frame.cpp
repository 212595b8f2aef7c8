/*
 * TQVMovSiz is a frame widget placed as a sibling of its object's view. Refit sets its geometry
 * from the object's bounds through PlaceFrame, resizeEvent then lays the handles out, and
 * paintEvent fills them. Mouse presses, moves and releases go to the TQVMovSizs manager, which
 * fills the Drag state. While a drag runs, the frame itself stays put, and a separate dotted
 * DragOutline in the parent view shows the prospective bounds.
 */
#include "designer/selection/selection_frame.h"

#include "designer/selection/selection_manager.h"
#include "objects/editing/bounds.h"

#include <QMouseEvent>
#include <QPainter>

namespace hanu::designer {
namespace {

QRect toQRect(const objects::Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

// The dotted outline of the prospective bounds while a frame is dragged.
class DragOutline : public QWidget {
public:
    explicit DragOutline(QWidget* parent) : QWidget(parent) {
        // Presses fall through the outline to the frame and views beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("DragOutline"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QPen pen(Qt::black, 1, Qt::DotLine);
        painter.setPen(pen);
        // A one-pixel pen drawn around the full rect would reach past the right and bottom edges,
        // so the rectangle is shrunk by one.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

TQVMovSiz::TQVMovSiz(TQVMovSizs& manager, objects::Component& object, QWidget* parentView, QColor color,
                     int pointSize)
    : QWidget(parentView), manager_(manager), object_(object), color_(color), points_(pointSize) {
    setObjectName(QStringLiteral("QVMovSiz"));
    setAttribute(Qt::WA_NoSystemBackground);
    // Tracking delivers moves with no button held, so the handle cursor updates on hover.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    if (object.HasProperty("Hint"))
        setToolTip(QString::fromStdString(object.GetText("Hint")));
    // HitTest and painting use the origins laid out by resizeEvent, which the geometry set here
    // triggers when the size changes.
    Refit();
}

void TQVMovSiz::SetPointColor(QColor color) {
    color_ = color;
    update();
}

bool TQVMovSiz::Refit() {
    QWidget* parent = parentWidget();
    const QSize client = parent ? parent->size() : QSize();
    const FramePlacement placement = PlaceFrame(toQRect(objects::editing::BoundsOf(object_)), client, PointSize());
    trimRight_ = placement.trimRight;
    trimBottom_ = placement.trimBottom;
    // The frame is never smaller than one handle.
    QRect rect = placement.rect;
    rect.setWidth(std::max(rect.width(), PointSize()));
    rect.setHeight(std::max(rect.height(), PointSize()));
    // An unchanged geometry returns false, and BoundsChanged relies on that to skip its move and
    // resize notices.
    if (rect == geometry())
        return false;
    setGeometry(rect);
    return true;
}

void TQVMovSiz::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    points_.Layout(width(), height());
}

void TQVMovSiz::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int i = 0; i < kHandleCount; ++i)
        if (i != kBodyHandle)
            painter.fillRect(points_.HandleRect(i), color_);
}

void TQVMovSiz::ShowOutline(const QRect& objectBounds) {
    // Created on first use in the parent view, so it shares the coordinates of the drag rectangle
    // and the object bounds. raise keeps it above the sibling views.
    if (!outline_)
        outline_ = new DragOutline(parentWidget());
    outline_->setGeometry(objectBounds);
    outline_->show();
    outline_->raise();
}

void TQVMovSiz::HideOutline() {
    // Deleted rather than hidden; deleting a null pointer does nothing.
    delete outline_;
    outline_ = nullptr;
}

void TQVMovSiz::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        manager_.BeginDrag(*this, event->position().toPoint(), event->globalPosition().toPoint(), event->modifiers());
}

void TQVMovSiz::mouseMoveEvent(QMouseEvent* event) {
    if (manager_.Dragging()) {
        manager_.DragTo(event->globalPosition().toPoint());
        return;
    }
    // With several frames a drag always moves by the body, so no resize cursor is offered.
    const bool several = manager_.frames().size() > 1;
    setCursor(several ? Qt::ArrowCursor : HandleCursor(points_.HitTest(event->position().toPoint())));
}

void TQVMovSiz::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        manager_.EndDrag(event->globalPosition().toPoint());
}

} // namespace hanu::designer
