/*
 * Paints a widget from a cached pixmap filled with copies of a tile. MakeTiles rebuilds the cache,
 * resizeEvent always calls it, and paintEvent calls it only when the cache size differs from the
 * widget, then draws the cache. SetTile and SetCenter do not rebuild, so a caller must call
 * MakeTiles to see the change.
 */
#include "designer/tile.h"

#include <QPainter>
#include <QPainterPath>

namespace hanu::designer {
namespace {

constexpr int kDefaultTileSide = 64;

} // namespace

TTile::TTile(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TTile::MakeTiles() {
    // The size is at least 1×1, so a zero-sized widget still gets a usable pixmap. The fill colour
    // is what shows when the tile is empty.
    picture_ = QPixmap(std::max(1, width()), std::max(1, height()));
    picture_.fill(QColor(0, 128, 128));
    const int w = tile_.width();
    const int h = tile_.height();
    if (w == 0 || h == 0)
        return;
    QPainter painter(&picture_);
    int top = 0;
    int left = 0;
    if (center_) {
        // Example: width 200 and tile width 64 give 200 % 64 = 8, so left = 4 − 64 = −60. Copies
        // then start at −60, 4, 68, 132 and 196, which leaves equal 4-pixel partial strips at both
        // edges.
        left = (width() % w) / 2 - w;
        top = (height() % h) / 2 - h;
    }
    for (int y = top; y < height(); y += h)
        for (int x = left; x < width(); x += w)
            painter.drawPixmap(x, y, tile_);
}

QPixmap TTile::DefaultTile() {
    QPixmap tile(kDefaultTileSide, kDefaultTileSide);
    tile.fill(QColor(0, 112, 118));
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 124, 130), 1.0));
    // The lines start one tile to the left and end one tile to the right, so the diagonals cover
    // the whole square, corners included.
    for (int i = -kDefaultTileSide; i < kDefaultTileSide * 2; i += 8) {
        painter.drawLine(i, 0, i + kDefaultTileSide, kDefaultTileSide);
        painter.drawLine(i, kDefaultTileSide, i + kDefaultTileSide, 0);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 136, 140));
    painter.drawEllipse(QPointF(kDefaultTileSide / 2.0, kDefaultTileSide / 2.0), 2.0, 2.0);
    return tile;
}

void TTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // This catches a paint that comes before any resize has built the cache.
    if (picture_.size() != size())
        MakeTiles();
    painter.drawPixmap(0, 0, picture_);
}

void TTile::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    MakeTiles();
}

} // namespace hanu::designer
