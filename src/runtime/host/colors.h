// Colour values of the language as numbers: 0x00BBGGRR, or 0x80000000 + n for system colour n
// (they arrive as negative numbers and are read as signed 32-bit).
#pragma once

#include <QColor>

namespace hanu::runtime::host {

QColor ToColor(double value);
double FromColor(const QColor& color);

} // namespace hanu::runtime::host
