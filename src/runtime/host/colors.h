// Colour values of the language as numbers: 0x00BBGGRR, or 0x80000000 + n for system colour n
// (they arrive as negative numbers and are read as signed 32-bit).
#pragma once

#include <QColor>
#include <QPalette>

namespace hanu::runtime::host {

QColor ToColor(double value);
double FromColor(const QColor& color);
// The palette role that holds an object kind's background (its 색상): edits and lists their
// base, buttons the button colour, everything else the window colour.
QPalette::ColorRole BackgroundRoleOf(int objectKind);

} // namespace hanu::runtime::host
