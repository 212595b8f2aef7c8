// How 배경그려 combines what it copies with what the canvas holds (그리기양식, the ㄱㅇ…
// raster operation codes): the plain combinations through the painter's raster operations on
// the canvas image, black and white fills, and the modes that mix in the canvas brush as a
// pattern through a pixel loop of our own.
#pragma once

#include "runtime/host/surface.h"

#include <QImage>
#include <QRect>

namespace hanu::runtime::host {

// Draws `copied` (already of the rectangle's size) into the surface's rectangle by the
// surface's copy mode (0, as a new canvas has it, copies).
void CopyByMode(Surface& target, const QRect& rectangle, const QImage& copied);

} // namespace hanu::runtime::host
