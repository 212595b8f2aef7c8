/*
 * Maps the canvas's pen, brush and pen-mode numbers to Qt and manages each Surface's single
 * painter. painter() opens it lazily on the image and re-applies the tools on every call, finish()
 * ends it and refreshes the owner, and cover() grows the image while keeping its pixels.
 */
#include "runtime/host/surface.h"

#include <QPen>

namespace hanu::runtime::host {
namespace {

constexpr int kPenNone = 5;
constexpr int kPenInside = 6;

// Styles 1–5 map to Qt dash patterns and no pen; 0, 6 and any other number draw solid.
Qt::PenStyle PenStyleOf(int style) {
    switch (style) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case kPenNone: return Qt::NoPen;
    case kPenInside:
    default: return Qt::SolidLine;
    }
}

// The pen modes (ㅍㄱ…) as the raster operations of the layer.
QPainter::CompositionMode PenModeOf(int mode) {
    // Modes 0, 1, 4 and unknown numbers draw normally with SourceOver. painter() gives modes 0 and
    // 1 a black or white pen, and mode 2 leaves the image unchanged.
    switch (mode) {
    case 2: return QPainter::CompositionMode_Destination;
    case 3: return QPainter::RasterOp_NotDestination;
    case 5: return QPainter::RasterOp_NotSource;
    case 6: return QPainter::RasterOp_SourceAndNotDestination;
    case 7: return QPainter::RasterOp_SourceOrNotDestination;
    case 8: return QPainter::RasterOp_NotSourceAndDestination;
    case 9: return QPainter::RasterOp_NotSourceOrDestination;
    case 10: return QPainter::RasterOp_SourceOrDestination;
    case 11: return QPainter::RasterOp_NotSourceAndNotDestination;
    case 12: return QPainter::RasterOp_SourceAndDestination;
    case 13: return QPainter::RasterOp_NotSourceOrNotDestination;
    case 14: return QPainter::RasterOp_SourceXorDestination;
    case 15: return QPainter::RasterOp_NotSourceXorDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}


} // namespace

Qt::BrushStyle BrushStyleOf(int style) {
    switch (style) {
    case 1: return Qt::NoBrush;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::FDiagPattern;
    case 5: return Qt::BDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
    }
}

Surface::Surface() = default;

Surface::~Surface() { finish(); }

QPainter* Surface::painter() {
    if (image.isNull())
        return nullptr;
    animationFile.clear();
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image);
        if (!painter_->isActive()) {
            painter_.reset();
            return nullptr;
        }
        // Translating by -origin puts owner coordinates onto the image: with origin (40,20), owner
        // point (50,30) lands on pixel (10,10).
        painter_->translate(-origin);
    }
    modified = true;
    // The tools are applied on every call, so changes to the pen, brush or font between draws take
    // effect without reopening the painter; a width of 0 is drawn as 1.
    QPen qpen(PenStyleOf(pen.style));
    // Black and white modes draw in that colour whatever the pen's.
    qpen.setColor(pen.mode == 0 ? QColor(Qt::black) : pen.mode == 1 ? QColor(Qt::white) : pen.color);
    qpen.setWidth(std::max(1, pen.width));
    qpen.setJoinStyle(Qt::MiterJoin);
    painter_->setPen(qpen);
    if (!brush.texture.isNull())
        painter_->setBrush(QBrush(brush.texture));
    else
        painter_->setBrush(QBrush(brush.color, BrushStyleOf(brush.style)));
    painter_->setFont(font.font);
    painter_->setCompositionMode(PenModeOf(pen.mode));
    painter_->setRenderHint(QPainter::Antialiasing, false);
    return painter_.get();
}

void Surface::finish() {
    if (!painter_)
        return;
    painter_->end();
    painter_.reset();
    refresh();
}

void Surface::cover(const QSize& size) {
    if (image.width() >= size.width() && image.height() >= size.height())
        return;
    // An open painter targets the old image, so it is ended without a refresh, and the next
    // painter() opens on the grown image.
    const bool wasDrawing = drawing();
    if (wasDrawing) {
        painter_->end();
        painter_.reset();
    }
    // Each side takes the larger of the two, so a 100×50 image covering 80×70 becomes 100×70. New
    // pixels are transparent, and Source mode copies the old ones exactly.
    QImage grown(std::max(image.width(), size.width()), std::max(image.height(), size.height()),
                 QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    if (!image.isNull()) {
        QPainter copy(&grown);
        copy.setCompositionMode(QPainter::CompositionMode_Source);
        copy.drawImage(0, 0, image);
    }
    image = std::move(grown);
}

} // namespace hanu::runtime::host
