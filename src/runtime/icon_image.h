// The program icon as the running program's windows show it, read from the icon image the
// program carries in its icon section (which the builder overwrote with the project's icon).
#pragma once

#include <QImage>
#include <span>

namespace hanu::runtime {

// A 256-colour icon image (bitmap info header with doubled height, palette, colour rows
// from the bottom up, mask rows); a null image for anything else.
QImage IconImageToQImage(std::span<const unsigned char> image);

} // namespace hanu::runtime
