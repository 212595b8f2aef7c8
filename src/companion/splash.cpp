/*
 * Draws the fixed 480 by 280 start-up window entirely in paintEvent: a vertical gradient, a small
 * window mark, the product name and tagline, and a footer with the Latin name and version on the
 * left and a status text on the right. The constructor only sets the window flags, the size and
 * the position. There are no child widgets, so every position below is computed from kMargin, the
 * mark and the widget size.
 */
#include "companion/splash.h"

#include "companion/product.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace hanu::companion {
namespace {

constexpr QColor kTop{0x1d, 0x3b, 0x6e};
constexpr QColor kBottom{0x2f, 0x6f, 0xb5};
constexpr QColor kAccent{0xf2, 0xb8, 0x3b};
constexpr int kMargin = 32;
constexpr int kTitlePoint = 54;
constexpr int kTaglinePoint = 13;
constexpr int kSmallPoint = 10;

} // namespace

Splash::Splash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    // Showing the splash does not take focus away from the window the user is in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kWidth, kHeight);
    // Centred on the primary screen; with no primary screen the window keeps the position the
    // system gives it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void Splash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, kTop);
    gradient.setColorAt(1, kBottom);
    painter.fillRect(rect(), gradient);

    // A window mark: a frame with a title bar, the product's first letter inside.
    const QRect mark(kMargin, kMargin + 16, 96, 80);
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(mark, 8, 8);
    painter.fillRect(QRect(mark.left(), mark.top(), mark.width(), 16), Qt::white);
    painter.fillRect(QRect(mark.right() - 24, mark.top() + 4, 8, 8), kAccent);

    QFont title(kFontFamily, kTitlePoint, QFont::Bold);
    painter.setFont(title);
    painter.setPen(Qt::white);
    // The title's box starts 24 pixels right of the mark and is centred vertically on a 96-pixel
    // band starting 12 above the mark's top; with the mark at (32, 48) and 96 wide, the text
    // starts at x = 151.
    painter.drawText(QRect(mark.right() + 24, mark.top() - 12, width(), 96), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8(kProductName));

    painter.setFont(QFont(kFontFamily, kTaglinePoint));
    painter.drawText(QRect(kMargin, mark.bottom() + 28, width() - 2 * kMargin, 32), Qt::AlignLeft,
                     QString::fromUtf8(kProductTagline));

    painter.setPen(kAccent);
    painter.setFont(QFont(kFontFamily, kSmallPoint));
    // Both footer texts share one 20-pixel line whose top is kMargin + 16 above the bottom (y =
    // 232 for a height of 280); the two alignments keep them at opposite ends.
    painter.drawText(QRect(kMargin, height() - kMargin - 16, width() - 2 * kMargin, 20), Qt::AlignLeft,
                     QStringLiteral("%1 %2").arg(QString::fromUtf8(kProductLatinName), QString::fromUtf8(kProductVersion)));
    painter.setPen(Qt::white);
    painter.drawText(QRect(kMargin, height() - kMargin - 16, width() - 2 * kMargin, 20), Qt::AlignRight,
                     QString::fromUtf8("시작하는 중…"));
}

} // namespace hanu::companion
