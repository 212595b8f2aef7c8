/*
 * Places property dialogs on screen by centring a window's frame on its screen's available area,
 * and moves the mouse pointer just inside a button's lower-right corner.
 */
#include "components/dialogs/dialog_placement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace hanu::components {

void CentreOnScreen(QWidget& dialog) {
    // Falls back to the primary screen; with neither, nothing moves.
    const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dialog.move(frame.topLeft());
}

void PointAtButton(const QAbstractButton& button) {
    const QPoint corner(button.width() - kPointerInsetFromCorner, button.height() - kPointerInsetFromCorner);
    QCursor::setPos(button.mapToGlobal(corner));
}

} // namespace hanu::components
