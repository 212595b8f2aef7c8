// Where the property dialogs appear: centred on the screen, with the mouse pointer put on
// their main button so that Enter or a click confirms at once.
#pragma once

#include <QAbstractButton>
#include <QWidget>

namespace hanu::components {

// How far inside the button's lower-right corner the pointer lands.
inline constexpr int kPointerInsetFromCorner = 10;

// Centres the dialog on its screen's available area.
void CentreOnScreen(QWidget& dialog);
// Moves the mouse pointer onto the button, kPointerInsetFromCorner left of and above its
// lower-right corner.
void PointAtButton(const QAbstractButton& button);

} // namespace hanu::components
