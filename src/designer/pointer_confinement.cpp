/*
 * Clamps dragged screen points to a widget's on-screen rectangle, and moves the real pointer back
 * inside only on the platforms that CanMovePointer accepts.
 */
#include "designer/pointer_confinement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>

namespace hanu::designer {

bool CanMovePointer() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("windows") ||
           platform == QLatin1String("cocoa");
}

QPoint ConfinePointer(QPoint global, const QWidget& area) {
    const QPoint topLeft = area.mapToGlobal(QPoint(0, 0));
    // The last pixel of each axis is size - 1, and max(0, ...) keeps the range valid for a
    // zero-size widget: width 0 pins x to topLeft.x().
    const QPoint clamped(std::clamp(global.x(), topLeft.x(), topLeft.x() + std::max(0, area.width() - 1)),
                         std::clamp(global.y(), topLeft.y(), topLeft.y() + std::max(0, area.height() - 1)));
    // The pointer is moved only when the point really lay outside.
    if (clamped != global && CanMovePointer())
        QCursor::setPos(area.screen(), clamped);
    return clamped;
}

} // namespace hanu::designer
