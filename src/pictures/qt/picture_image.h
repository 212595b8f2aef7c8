// A picture of our own readers as a Qt image.
#pragma once

#include "pictures/picture.h"

#include <QImage>

namespace hanu::pictures::qt {

// A null image for an empty picture.
QImage ToQImage(const Picture& picture);

} // namespace hanu::pictures::qt
