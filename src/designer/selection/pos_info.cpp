/*
 * A frameless tool-tip label that shows a rectangle's numbers near the top of the primary screen,
 * and is parked off-screen while hidden.
 */
#include "designer/selection/pos_info.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace hanu::designer {
namespace {
// The hint hangs this far below the top of the screen.
constexpr int kHintTop = 5;
// Where a hidden hint waits.
constexpr QPoint kHiddenPlace{-1000, -1000};
} // namespace

TPosInfo_f::TPosInfo_f() : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("PosInfo_f"));
    setMargin(2);
    setStyleSheet(QStringLiteral("background: #ffffe1; color: black; border: 1px solid black;"));
    move(kHiddenPlace);
}

// Example: bounds (10,10,100,50) read "10, 10, 100, 50".
QString TPosInfo_f::TextOf(const QRect& bounds) {
    return QStringLiteral("%1, %2, %3, %4").arg(bounds.x()).arg(bounds.y()).arg(bounds.width()).arg(bounds.height());
}

void TPosInfo_f::ShowBounds(const QRect& bounds, QPoint cursor) {
    setText(TextOf(bounds));
    adjustSize();
    int x = cursor.x();
    // QRect::right() is the last pixel, so on a 1920-wide screen a 120-wide hint starts at x 1799
    // at most.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        x = std::min(x, screen->geometry().right() - width());
    move(x, kHintTop);
    if (!isVisible())
        show();
}

void TPosInfo_f::HideHint() {
    hide();
    move(kHiddenPlace);
}

} // namespace hanu::designer
