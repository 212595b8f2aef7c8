/*
 * Paints the options window's background and the pictures of its two buttons with QPainter.
 * OptionPicture draws in order a caption band with the emblem and caption, a rule, one bulleted
 * label per field row at option_layout's row positions, a second rule above the buttons with a
 * watermark, and a one-pixel frame; later drawing lies over earlier. Both button pictures come
 * from one helper that fills a coloured disc and strokes a white mark given in unit coordinates.
 */
#include "shell/option_picture.h"

#include "components/qt_text.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace hanu::shell {
namespace {

using namespace option_layout;

constexpr int kTitleHeight = 38;
constexpr int kTitleFontPixels = 15;
constexpr int kLabelFontPixels = 12;
constexpr int kWatermarkFontPixels = 30;
constexpr int kEmblemSide = 20;
constexpr int kBulletSide = 4;
// The footer rule sits 12 pixels above the buttons: 206 − 12 = 194.
constexpr int kFooterLine = kButtonTop - 12;

const QColor kTeal(0, 150, 160);
const QColor kDeepTeal(0, 70, 80);
const QColor kLabelColour(200, 228, 228);
const QColor kWatermarkColour(0, 52, 58);

QFont uiFont(int pixels, bool bold) {
    QFont font(QString::fromLatin1(components::kUiFontFamily));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A fading rule from the left margin to the right one.
void drawRule(QPainter& painter, int y) {
    // The gradient runs across from teal at x = kMargin to black at x = kWidth − kMargin, and the
    // one-pixel-high rectangle spans that same width, 430 − 36 = 394 pixels.
    QLinearGradient rule(kMargin, 0, kWidth - kMargin, 0);
    rule.setColorAt(0, kTeal);
    rule.setColorAt(1, Qt::black);
    painter.fillRect(QRect(kMargin, y, kWidth - 2 * kMargin, 1), rule);
}

// Three tool bars of growing length: the window's emblem.
void drawEmblem(QPainter& painter, const QRectF& box) {
    QLinearGradient ground(box.topLeft(), box.bottomRight());
    ground.setColorAt(0, kTeal);
    ground.setColorAt(1, kDeepTeal);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawRoundedRect(box, 4, 4);
    painter.setBrush(Qt::white);
    // The box is cut into four bands; bar i starts at band i + 0.75 and is half a band high, so in
    // the 20-pixel emblem the bars start 3.75, 8.75 and 13.75 pixels down, each 2.5 high, and are
    // 3, 7 and 11 pixels long.
    const qreal step = box.height() / 4;
    for (int i = 0; i < 3; ++i) {
        const qreal length = box.width() * (0.35 + 0.2 * i);
        painter.drawRoundedRect(QRectF(box.left() + 4, box.top() + step * (i + 0.75), length - 4, step / 2), 1, 1);
    }
}

QPixmap glyph(int side, const QColor& colour, const QPainterPath& mark) {
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The disc is inset half a pixel so its antialiased edge stays inside the side × side pixmap.
    painter.drawEllipse(QRectF(0.5, 0.5, side - 1, side - 1));
    // After scaling by side, the mark's coordinates run from 0 to 1 and the pen width 0.14 becomes
    // a share of the side, about 2.2 pixels at side 16.
    painter.scale(side, side);
    painter.setPen(QPen(Qt::white, 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(mark);
    return picture;
}

} // namespace

QPixmap OptionPicture(const QString& caption, const QString (&labels)[kFieldCount]) {
    QPixmap picture(kWidth, kHeight);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The caption band.
    QLinearGradient band(0, 0, kWidth, 0);
    band.setColorAt(0, kDeepTeal);
    band.setColorAt(0.7, Qt::black);
    painter.fillRect(QRect(0, 0, kWidth, kTitleHeight), band);
    // The emblem is centred in the band: (38 − 20) / 2 = 9 pixels from the top.
    drawEmblem(painter, QRectF(kMargin, (kTitleHeight - kEmblemSide) / 2.0, kEmblemSide, kEmblemSide));
    painter.setFont(uiFont(kTitleFontPixels, true));
    painter.setPen(Qt::white);
    // The caption begins 10 pixels after the emblem: x = 18 + 20 + 10 = 48.
    painter.drawText(QRect(kMargin + kEmblemSide + 10, 0, kWidth, kTitleHeight), Qt::AlignVCenter | Qt::AlignLeft,
                     caption);
    drawRule(painter, kTitleHeight);

    // The labels, each with a bullet, centred on its row.
    painter.setFont(uiFont(kLabelFontPixels, false));
    for (int row = 0; row < kFieldCount; ++row) {
        const QRect line(kLabelLeft, RowTop(row), kEditLeft - kLabelLeft, kRowHeight);
        // The bullet is centred on the row, nudged one pixel down: for row 0 (top 56, height 22,
        // centre y 66) it covers y 65 to 68.
        painter.fillRect(QRect(line.left(), line.center().y() - kBulletSide / 2 + 1, kBulletSide, kBulletSide), kTeal);
        painter.setPen(kLabelColour);
        // The label text starts after the bullet and a 6-pixel gap, in the space that ends where
        // the fields begin at kEditLeft.
        painter.drawText(line.adjusted(kBulletSide + 6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, labels[row]);
    }

    drawRule(painter, kFooterLine);
    painter.setFont(uiFont(kWatermarkFontPixels, true));
    painter.setPen(kWatermarkColour);
    painter.drawText(QRect(kMargin, kFooterLine, kWidth, kHeight - kFooterLine), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("하누"));

    // A thin frame: the window has no border of its own.
    painter.setPen(QPen(kDeepTeal, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the one-pixel pen exactly on the outermost row and column of
    // pixels.
    painter.drawRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1));
    return picture;
}

QPixmap AcceptGlyph(int side) {
    QPainterPath check;
    // Points are fractions of the side; glyph() scales them to the pixmap.
    check.moveTo(0.27, 0.52);
    check.lineTo(0.44, 0.69);
    check.lineTo(0.74, 0.33);
    return glyph(side, QColor(30, 150, 70), check);
}

QPixmap CancelGlyph(int side) {
    QPainterPath cross;
    cross.moveTo(0.32, 0.32);
    cross.lineTo(0.68, 0.68);
    cross.moveTo(0.68, 0.32);
    cross.lineTo(0.32, 0.68);
    return glyph(side, QColor(190, 50, 45), cross);
}

} // namespace hanu::shell
