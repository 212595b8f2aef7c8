/*
 * Draws a copied image into a rectangle of a surface by the surface's copy mode. The black and
 * white modes ignore the image and fill the rectangle. Every mode outside the four pattern modes
 * goes through a single QPainter composition mode, and a code that PainterMode does not know falls
 * back to plain source copy. The four pattern modes work differently: they render the surface
 * brush into a pattern image and combine source, pattern and the surface image pixel by pixel.
 * That loop writes into target.image directly, so it calls target.finish() first and then marks
 * the surface modified and refreshes it.
 */
#include "runtime/host/copy_modes.h"

#include <QPainter>
#include <optional>

namespace hanu::runtime::host {
namespace {

// The ㄱㅇ… codes.
constexpr int kSourceCopy = 13369376;
constexpr int kSourcePaint = 15597702;
constexpr int kSourceAnd = 8913094;
constexpr int kSourceInvert = 6684742;
constexpr int kNotSourceCopy = 3342344;
constexpr int kDestinationInvert = 5570569;
constexpr int kSourceErase = 4457256;
constexpr int kNotSourceErase = 1114278;
constexpr int kMergePaint = 12255782;
constexpr int kBlackness = 66;
constexpr int kWhiteness = 16711778;
constexpr int kMergeCopy = 12583114;
constexpr int kPatternCopy = 15728673;
constexpr int kPatternInvert = 5898313;
constexpr int kPatternPaint = 16452105;

// The bitwise mixes can change the alpha byte; for example, ~source turns an alpha of 0xFF into
// 0x00. Each written pixel therefore keeps only its RGB bits and is forced fully opaque.
constexpr QRgb kColourBits = 0x00FFFFFF;
constexpr QRgb kOpaque = 0xFF000000;

// Maps each plain mode to the QPainter raster operation that does the same bitwise combination.
// Any other code gives nullopt, which CopyByMode turns into CompositionMode_Source.
std::optional<QPainter::CompositionMode> PainterMode(int mode) {
    switch (mode) {
    case kSourceCopy: return QPainter::CompositionMode_Source;
    case kSourcePaint: return QPainter::RasterOp_SourceOrDestination;
    case kSourceAnd: return QPainter::RasterOp_SourceAndDestination;
    case kSourceInvert: return QPainter::RasterOp_SourceXorDestination;
    case kNotSourceCopy: return QPainter::RasterOp_NotSource;
    case kDestinationInvert: return QPainter::RasterOp_NotDestination;
    case kSourceErase: return QPainter::RasterOp_SourceAndNotDestination;
    case kNotSourceErase: return QPainter::RasterOp_NotSourceAndNotDestination;
    case kMergePaint: return QPainter::RasterOp_NotSourceOrDestination;
    default: return std::nullopt;
    }
}

// One pixel of a pattern mode from the source, the pattern and the destination.
QRgb Mixed(int mode, QRgb source, QRgb pattern, QRgb destination) {
    // Operates on whole ARGB words, with alpha repaired by the caller. A white pattern
    // (0xFFFFFFFF) leaves kMergeCopy equal to the source: 0xFF336699 & 0xFFFFFFFF is 0xFF336699.
    switch (mode) {
    case kMergeCopy: return source & pattern;
    case kPatternCopy: return pattern;
    case kPatternInvert: return pattern ^ destination;
    case kPatternPaint: return destination | pattern | ~source;
    default: return source;
    }
}

} // namespace

void CopyByMode(Surface& target, const QRect& rectangle, const QImage& copied) {
    // A copy mode of 0 is treated as kSourceCopy.
    const int mode = target.copyMode == 0 ? kSourceCopy : target.copyMode;
    // CompositionMode_Source makes the fill replace the pixels rather than blend with them. When
    // painter() gives null, nothing is drawn.
    if (mode == kBlackness || mode == kWhiteness) {
        if (QPainter* p = target.painter()) {
            p->setCompositionMode(QPainter::CompositionMode_Source);
            p->fillRect(rectangle, mode == kBlackness ? Qt::black : Qt::white);
        }
        return;
    }
    if (mode != kMergeCopy && mode != kPatternCopy && mode != kPatternInvert && mode != kPatternPaint) {
        if (QPainter* p = target.painter()) {
            // Unknown codes draw as a plain copy instead of being dropped.
            p->setCompositionMode(PainterMode(mode).value_or(QPainter::CompositionMode_Source));
            p->drawImage(rectangle, copied);
        }
        return;
    }
    // The brush as a pattern over white, the size of the rectangle.
    QImage pattern(rectangle.size(), QImage::Format_ARGB32);
    // The pattern starts white, so pixels a patterned brush style leaves unpainted read as white
    // in the mix.
    pattern.fill(Qt::white);
    {
        QPainter fill(&pattern);
        // A texture takes precedence over the brush colour and style.
        if (!target.brush.texture.isNull())
            fill.fillRect(pattern.rect(), QBrush(target.brush.texture));
        else
            fill.fillRect(pattern.rect(), QBrush(target.brush.color, BrushStyleOf(target.brush.style)));
    }
    // The loop below reads and writes target.image directly, so finish() is called before it.
    target.finish();
    QImage& image = target.image;
    const QImage source = copied.convertToFormat(QImage::Format_ARGB32);
    // Only the part of the rectangle lying on the image is visited. Source and pattern are indexed
    // relative to the rectangle's top-left. For a rectangle starting at x = -5, the loop starts at
    // x = 0 with inside.x = 5.
    const QRect area = rectangle.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint inside(x - rectangle.left(), y - rectangle.top());
            const QRgb mixed = Mixed(mode, source.pixel(inside), pattern.pixel(inside), image.pixel(x, y));
            image.setPixel(x, y, (mixed & kColourBits) | kOpaque);
        }
    }
    // The pixel path bypasses the painter, so the surface is flagged and refreshed here.
    target.modified = true;
    target.refresh();
}

} // namespace hanu::runtime::host
