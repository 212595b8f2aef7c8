// Keeping the mouse pointer inside an area while the designer drags (a selection frame or
// the rubber band of a new object). Not every platform lets an application hold or move the
// pointer, so the dragged positions are clamped to the area everywhere, and the pointer
// itself is put back inside only where the platform allows it.
#pragma once

#include <QPoint>

class QWidget;

namespace hanu::designer {

// Whether the platform lets the application move the pointer (X11, Windows, macOS; not
// Wayland and not the offscreen platform).
bool CanMovePointer();

// The screen point clamped to the widget's area (its rectangle in screen coordinates,
// edges included). When the point lay outside and the platform allows it, the pointer is
// moved to the clamped point.
QPoint ConfinePointer(QPoint global, const QWidget& area);

} // namespace hanu::designer
