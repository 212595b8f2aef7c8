/*
 * Paints a progress gauge, as a bar in one of four directions, a pie or a half-circle needle, by
 * composing a fresh image on each paint. barPicture caches how the gauge looks when it is
 * completely full: either the tiled bitmap or a gradient of lines in two or three colours. It is
 * rebuilt whenever rebuild_ is set by setLook or a resize, or when its size no longer matches.
 * drawBar copies that picture and then covers the part that is not yet filled with the background
 * colour, using FilledLength for bars and a pie sector for the round styles. The optional border
 * and the centred position text are drawn over the result.
 */
#include "components/gauge.h"

#include "components/rounding.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>
#include <string>

namespace hanu::components {
namespace {

using Direction = GaugeLook::Direction;
using ColorStyle = GaugeLook::ColorStyle;

// The pie's and the needle's gradient lines: one per whole degree, this wide, reaching this
// share of the radius.
constexpr int kRadialLineWidth = 4;
// Lines stop just short of the ellipse so that their ends stay inside the round shape.
constexpr double kRadialLineReach = 0.975;
// Degree counts per colour pair: the pie uses half a turn for each pair, the needle a quarter
// turn.
constexpr int kPieHalfDegrees = 180;
constexpr int kNeedleQuarterDegrees = 90;
// The pie's full turn and the needle's half turn, for a position of 100.
constexpr double kPieDegreesPerPosition = 360.0 / 100.0;
constexpr double kNeedleDegreesPerPosition = 180.0 / 100.0;
constexpr double kFullTurn = 360.0;
// Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock.
constexpr int kQtAngleUnit = 16;
// Qt's angles for twelve o'clock and nine o'clock.
constexpr double kQtTop = 90.0;
constexpr double kQtLeft = 180.0;
// The section length's share of the control's width: position percent.
constexpr int kPercent = 100;

// Example: 90 degrees becomes 1440, and 22.5 degrees becomes 360.
int qtAngle(double degrees) { return RoundHalfEven(degrees * kQtAngleUnit); }

// Pie and Needle are the round styles; the four directions are bars.
bool isBar(Direction d) { return d != Direction::Pie && d != Direction::Needle; }
bool isHorizontal(Direction d) { return d == Direction::LeftToRight || d == Direction::RightToLeft; }

// Parallel lines (vertical ones at x = from … or horizontal ones at y = from …), a gradient of
// `count` steps from `a` to `b`.
void gradientLines(QPainter& painter, bool vertical, int from, int count, int across, const QColor& a,
                   const QColor& b) {
    // Line i is drawn one pixel wide at from + i - 1, so the lines from, …, from + count - 1 step
    // from a towards b.
    for (int i = 1; i <= count; ++i) {
        const int at = from + i - 1;
        const QColor color = GradientStep(a, b, i, count);
        if (vertical)
            painter.fillRect(at, 0, 1, across, color);
        else
            painter.fillRect(0, at, across, 1, color);
    }
}

// Lines from `centre` out to the ellipse of radii (rx, ry), one per degree from `startDegree`
// clockwise (0 is the top), in a gradient from `a` to `b`.
void radialLines(QPainter& painter, QPointF centre, double rx, double ry, int startDegree, int count,
                 const QColor& a, const QColor& b) {
    for (int i = 1; i <= count; ++i) {
        // Degree 0 points up and angles grow clockwise, because x adds the sine and y, which grows
        // downwards on screen, subtracts the cosine; degree 90 therefore points right.
        const double radians = (startDegree + i - 1) * std::numbers::pi / (kFullTurn / 2);
        const QPointF end(centre.x() + rx * kRadialLineReach * std::sin(radians),
                          centre.y() - ry * kRadialLineReach * std::cos(radians));
        painter.setPen(QPen(GradientStep(a, b, i, count), kRadialLineWidth));
        painter.drawLine(centre, end);
    }
}

} // namespace

int FilledLength(const GaugeLook& look, int position, int track, int width) {
    // Positions at or below min fill nothing.
    if (position <= look.min)
        return 0;
    if (look.sect && position != look.max) {
        if (look.barBitmap.isNull())
            return position;
        const int tile = look.barBitmap.width();
        // Example: width 200, position 37 and a 16-pixel tile give length 74; 74/16*16 = 64, and
        // the remainder 10 is more than half a tile, so the result is 80, a whole number of tiles.
        const int length = width * position / kPercent;
        return length / tile * tile + (length % tile > tile / 2 ? tile : 0);
    }
    // Example: min 0, max 100, position 37 and track 198 give 0.37 * 198 = 73.26, which is rounded
    // to 73; a zero range fills the whole track.
    const int range = std::abs(look.max - look.min);
    if (range == 0)
        return track;
    return RoundHalfEven(static_cast<double>(position - look.min) / range * track);
}

TQVPrgBar::TQVPrgBar(QWidget* parent) : QWidget(parent) {
    // A default-constructed palette gives the application's colours for the background and the two
    // border shades.
    const QPalette palette;
    look_.backgroundColor = palette.color(QPalette::Button);
    look_.borderColor1 = palette.color(QPalette::Dark);
    look_.borderColor2 = palette.color(QPalette::Light);
    resize(kDefaultWidth, kDefaultHeight);
}

void TQVPrgBar::setLook(const GaugeLook& look) {
    look_ = look;
    rebuild_ = true;
    update();
}

void TQVPrgBar::setPosition(int position) {
    // Out-of-range and unchanged positions are ignored and trigger no repaint.
    if (position == position_ || position < look_.min || position > look_.max)
        return;
    position_ = position;
    update();
}

QString TQVPrgBar::positionText() const {
    return look_.posTextPrefix + QString::number(position_) + look_.posTextSuffix;
}

void TQVPrgBar::resizeEvent(QResizeEvent* event) {
    rebuild_ = true;
    QWidget::resizeEvent(event);
}

const QImage& TQVPrgBar::barPicture() const {
    // The cached picture is reused until the look changes or the size differs from the widget's
    // size.
    if (!rebuild_ && barPicture_.size() == size())
        return barPicture_;
    rebuild_ = false;
    const int w = width();
    const int h = height();
    barPicture_ = QImage(size(), QImage::Format_RGB32);
    barPicture_.fill(look_.backgroundColor);
    QPainter painter(&barPicture_);
    const Direction d = look_.direction;
    if (!look_.barBitmap.isNull()) {
        // The bitmap is tiled over the whole image, and the round styles then paint the background
        // over everything outside their shape.
        painter.drawTiledPixmap(barPicture_.rect(), QPixmap::fromImage(look_.barBitmap));
        if (!isBar(d)) {
            // Outside the pie's ellipse, or the needle's upper half-ellipse, the background shows.
            QPainterPath outside;
            outside.addRect(barPicture_.rect());
            QPainterPath shape;
            // The needle's ellipse is twice the widget's height, so only its upper half falls
            // inside the image.
            shape.addEllipse(d == Direction::Pie ? QRectF(0, 0, w, h) : QRectF(0, 0, w, 2.0 * h));
            painter.fillPath(outside.subtracted(shape), look_.backgroundColor);
        }
        return barPicture_;
    }
    const bool three = look_.colorStyle == ColorStyle::ThreeColors;
    const QColor& c1 = look_.barColor1;
    const QColor& c2 = look_.barColor2;
    const QColor& c3 = look_.barColor3;
    switch (d) {
    case Direction::LeftToRight:
    case Direction::RightToLeft:
    case Direction::BottomToTop:
    case Direction::TopToBottom: {
        // The lines run from x = 0 (or y = 0); a bar growing from the right (or the bottom)
        // starts its gradient with the last colour.
        const bool vertical = isHorizontal(d);
        const bool reversed = d == Direction::RightToLeft || d == Direction::BottomToTop;
        const int length = vertical ? w : h;
        const int across = vertical ? h : w;
        const QColor& end = three ? c3 : c2;
        const QColor& first = reversed ? end : c1;
        const QColor& last = reversed ? c1 : end;
        if (!three) {
            gradientLines(painter, vertical, 0, length, across, first, last);
        } else {
            // Example: with three colours and a length of 101, the first 50 lines run from the
            // first colour to c2 and the remaining 51 run from c2 to the last colour.
            gradientLines(painter, vertical, 0, length / 2, across, first, c2);
            gradientLines(painter, vertical, length / 2, length - length / 2, across, c2, last);
        }
        break;
    }
    case Direction::Pie: {
        const QPointF centre(w / 2.0, h / 2.0);
        // The pie sweeps 180 degrees from the top clockwise from c1 to c2; with three colours the
        // second half continues from c2 to c3.
        radialLines(painter, centre, w / 2.0, h / 2.0, 0, kPieHalfDegrees, c1, c2);
        if (three)
            radialLines(painter, centre, w / 2.0, h / 2.0, kPieHalfDegrees, kPieHalfDegrees, c2, c3);
        break;
    }
    case Direction::Needle: {
        // The needle's centre is the bottom middle; it sweeps from nine o'clock up to twelve from
        // c1 to c2, then on to three o'clock from c2 to c3 when three colours are used.
        const QPointF centre(w / 2.0, h);
        radialLines(painter, centre, w / 2.0, h, -kNeedleQuarterDegrees, kNeedleQuarterDegrees, c1, c2);
        if (three)
            radialLines(painter, centre, w / 2.0, h, 0, kNeedleQuarterDegrees, c2, c3);
        break;
    }
    }
    return barPicture_;
}

void TQVPrgBar::drawBar(QImage& image) const {
    QPainter painter(&image);
    const Direction d = look_.direction;
    // A single colour without a bitmap needs no cached picture; the image is filled directly.
    if (look_.barBitmap.isNull() && look_.colorStyle == ColorStyle::OneColor)
        image.fill(look_.barColor1);
    else
        painter.drawImage(0, 0, barPicture());
    const int w = width();
    const int h = height();
    if (isBar(d)) {
        // With a border the fill stays one pixel inside it on every side.
        const int inner = look_.showBorder ? 1 : 0;
        const int track = (isHorizontal(d) ? w : h) - 2 * inner;
        const int across = (isHorizontal(d) ? h : w) - 2 * inner;
        const int filled = FilledLength(look_, position_, track, w);
        const int empty = std::max(0, track - filled);
        QRect unfilled;
        switch (d) {
        // Example: width 200 with a border gives track 198; with 73 filled, empty is 125, so the
        // background rectangle starts at x = 1 + 198 - 125 = 74 and is 125 wide.
        case Direction::LeftToRight: unfilled = QRect(inner + track - empty, inner, empty, across); break;
        case Direction::RightToLeft: unfilled = QRect(inner, inner, empty, across); break;
        case Direction::BottomToTop: unfilled = QRect(inner, inner, across, empty); break;
        default: unfilled = QRect(inner, inner + track - empty, across, empty); break;
        }
        painter.fillRect(unfilled, look_.backgroundColor);
        return;
    }
    // The pie and the needle: the background covers all but the sector from the start clockwise.
    const bool pie = d == Direction::Pie;
    // Example: position 25 gives 90 degrees on a pie and 45 degrees on a needle.
    const double angle = position_ * (pie ? kPieDegreesPerPosition : kNeedleDegreesPerPosition);
    // A whole turn that is not zero means the pie is full, so nothing is covered.
    if (pie && angle != 0 && std::fmod(angle, kFullTurn) == 0)
        return;
    const double start = pie ? kQtTop : kQtLeft;
    const double swept = std::fmod(angle, kFullTurn);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look_.backgroundColor);
    const QRect ellipse = pie ? QRect(0, 0, w, h) : QRect(0, 0, w, 2 * h);
    // The start moves clockwise by the swept angle and the negative span runs clockwise back to
    // the start point. Example: a pie at position 25 starts at 0 (three o'clock) and covers 270
    // degrees through the bottom and the left, leaving the quarter from the top to the right
    // filled; at position 0 the whole ellipse is covered.
    painter.drawPie(ellipse, qtAngle(start - swept), -qtAngle(kFullTurn - swept));
}

void TQVPrgBar::drawBorder(QImage& image) const {
    const int w = width();
    const int h = height();
    QPainter painter(&image);
    // Each stroke stops one pixel short of its end point, as the lines of the classic pens do.
    painter.setPen(look_.borderColor1);
    painter.drawLine(w - 1, 0, 1, 0);
    painter.drawLine(0, 0, 0, h - 1);
    painter.setPen(look_.borderColor2);
    painter.drawLine(1, h - 1, w - 2, h - 1);
    painter.drawLine(w - 1, h - 1, w - 1, 1);
}

void TQVPrgBar::drawText(QImage& image) const {
    QPainter painter(&image);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QString text = positionText();
    const QFontMetrics metrics(font());
    // Centres the text box; drawText takes a baseline, so the ascent is added to the box's top.
    const int x = width() / 2 - metrics.horizontalAdvance(text) / 2;
    const int y = height() / 2 - metrics.height() / 2;
    painter.drawText(x, y + metrics.ascent(), text);
}

QImage TQVPrgBar::render() const {
    // A new image is built on every call, with the bar, border and text drawn over one another in
    // that order.
    QImage image(size(), QImage::Format_RGB32);
    image.fill(look_.backgroundColor);
    if (image.isNull())
        return image;
    drawBar(image);
    if (look_.showBorder)
        drawBorder(image);
    if (look_.showPosText)
        drawText(image);
    return image;
}

void TQVPrgBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, render());
}

} // namespace hanu::components
