/*
 * Paints a QFrame-based area in several looks: a fill colour, an optional picture, one of the
 * outline shapes, a caption with an optional glyph, and for panels an inner bevel. Every setter
 * stores its value and calls update(), so all drawing happens in paintEvent. Only Raised and
 * Sunken use QFrame's own panel frame. The other outlines switch the frame off and are drawn by
 * paintOutline, or by paintEvent for Dashed, which comes last so it lies over everything else.
 */
#include "components/captioned_area.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <qdrawutil.h>

namespace hanu::components {
namespace {

// The tool bar's grip: line pairs between x = 3 and 6, every 3 pixels, 4 pixels clear of top and
// bottom; captions start after the 9-pixel handle.
constexpr int kToolBarHandleWidth = 9;
constexpr int kToolBarHandleLeft = 3;
constexpr int kToolBarHandleRight = 6;
constexpr int kToolBarGripMargin = 4;
constexpr int kToolBarGripStep = 3;
constexpr int kCaptionMargin = 2;
constexpr int kGlyphSpacing = 4;
constexpr qreal kTabRadius = 6;
// The polygon style cuts its corners by this part of the shorter side.
constexpr int kPolygonCutDivisor = 4;

} // namespace

// Fill and ink start as the palette's button colours; setOutline is called so the frame shape
// matches the initial outline.
CaptionedArea::CaptionedArea(Outline outline, QWidget* parent)
    : QFrame(parent), outline_(outline), fill_(palette().color(QPalette::Button)),
      ink_(palette().color(QPalette::ButtonText)) {
    setOutline(outline);
}

void CaptionedArea::setOutline(Outline outline) {
    outline_ = outline;
    switch (outline) {
    case Outline::Raised:
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Raised);
        break;
    case Outline::Sunken:
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Sunken);
        break;
    default: setFrameShape(QFrame::NoFrame); break;
    }
    update();
}

void CaptionedArea::setBevels(Bevel inner, int bevelWidth, int borderWidth) {
    inner_ = inner;
    // The bevel is at least 1 pixel and the border never negative; the QFrame line width follows
    // the bevel width so the outer and inner bevels match.
    bevelWidth_ = std::max(1, bevelWidth);
    borderWidth_ = std::max(0, borderWidth);
    setLineWidth(bevelWidth_);
    update();
}

void CaptionedArea::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void CaptionedArea::setFill(const QColor& fill, const QColor& ink) {
    fill_ = fill;
    ink_ = ink;
    update();
}

void CaptionedArea::setTransparent(bool transparent) {
    transparent_ = transparent;
    update();
}

void CaptionedArea::setCaptionAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void CaptionedArea::setCaptionFont(const QFont& font) {
    captionFont_ = font;
    hasFont_ = true;
    update();
}

void CaptionedArea::setPicture(const QImage& picture, Placement placement) {
    picture_ = picture;
    placement_ = placement;
    update();
}

void CaptionedArea::setGlyph(const QPixmap& glyph) {
    glyph_ = glyph;
    update();
}

void CaptionedArea::paintOutline(QPainter& painter, const QRect& area) const {
    // One pixel less on the right and bottom keeps the pen's last row and column inside the
    // widget.
    const QRect edge = area.adjusted(0, 0, -1, -1);
    switch (outline_) {
    case Outline::Dock:
        painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
        painter.drawRect(edge);
        break;
    case Outline::ToolBar:
        qDrawShadePanel(&painter, area, palette(), false, 1);
        // For a height of 20, lines start at y = 4, 7, 10 and 13, each pair a light line over a
        // dark one.
        for (int y = kToolBarGripMargin; y < height() - kToolBarGripMargin; y += kToolBarGripStep) {
            painter.setPen(palette().color(QPalette::Light));
            painter.drawLine(kToolBarHandleLeft, y, kToolBarHandleRight, y);
            painter.setPen(palette().color(QPalette::Dark));
            painter.drawLine(kToolBarHandleLeft, y + 1, kToolBarHandleRight, y + 1);
        }
        break;
    case Outline::Flat:
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(edge);
        break;
    case Outline::Ellipse:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Dark), 1));
        painter.drawEllipse(QRectF(edge));
        break;
    case Outline::TopTab:
    case Outline::BottomTab: {
        QPainterPath tab;
        tab.addRoundedRect(QRectF(edge), kTabRadius, kTabRadius);
        // The tab's open side is square.
        const QRectF square = outline_ == Outline::TopTab
                                  ? QRectF(edge.left(), edge.center().y(), edge.width(), edge.height() / 2.0)
                                  : QRectF(edge.left(), edge.top(), edge.width(), edge.height() / 2.0);
        QPainterPath squared;
        squared.addRect(square);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Dark), 1));
        painter.drawPath(tab.united(squared).simplified());
        break;
    }
    case Outline::Polygon: {
        // For a 100 by 40 area the edge is 99 by 39, so each corner is cut by 39 / 4 = 9 pixels
        // into an octagon.
        const int cut = std::min(edge.width(), edge.height()) / kPolygonCutDivisor;
        const QPolygon shape{{edge.left() + cut, edge.top()},     {edge.right() - cut, edge.top()},
                             {edge.right(), edge.top() + cut},    {edge.right(), edge.bottom() - cut},
                             {edge.right() - cut, edge.bottom()}, {edge.left() + cut, edge.bottom()},
                             {edge.left(), edge.bottom() - cut},  {edge.left(), edge.top() + cut}};
        painter.setPen(QPen(palette().color(QPalette::Dark), 1));
        painter.drawPolygon(shape);
        break;
    }
    default: break;
    }
}

void CaptionedArea::paintPicture(QPainter& painter, const QRect& area) const {
    if (picture_.isNull())
        return;
    switch (placement_) {
    case Placement::TopLeft: painter.drawImage(area.topLeft(), picture_); break;
    case Placement::Centre: {
        // Centre keeps the picture's own size; Stretch ignores its aspect ratio and Tile repeats
        // it from the area's corner.
        QRect target(QPoint(), picture_.size());
        target.moveCenter(area.center());
        painter.drawImage(target.topLeft(), picture_);
        break;
    }
    case Placement::Stretch: painter.drawImage(area, picture_); break;
    case Placement::Tile: painter.drawTiledPixmap(area, QPixmap::fromImage(picture_)); break;
    }
}

void CaptionedArea::paintCaption(QPainter& painter, const QRect& area) const {
    // Text stays 2 pixels inside each side, and for a tool bar starts at x = 11, past the grip.
    QRect textArea = area.adjusted(kCaptionMargin, kCaptionMargin, -kCaptionMargin, -kCaptionMargin);
    if (outline_ == Outline::ToolBar)
        textArea.setLeft(kToolBarHandleWidth + kCaptionMargin);
    const QFont captionFont = this->captionFont();
    painter.setFont(captionFont);
    painter.setPen(ink_);
    if (glyph_.isNull()) {
        if (!caption_.isEmpty())
            painter.drawText(textArea, static_cast<int>(alignment_) | Qt::TextSingleLine, caption_);
        return;
    }
    // The glyph and the caption side by side, centred together.
    const QSize glyphSize = glyph_.deviceIndependentSize().toSize();
    const int textWidth = caption_.isEmpty() ? 0 : QFontMetrics(captionFont).horizontalAdvance(caption_);
    const int spacing = caption_.isEmpty() ? 0 : kGlyphSpacing;
    const int left = textArea.center().x() - (glyphSize.width() + spacing + textWidth) / 2;
    painter.drawPixmap(left, textArea.center().y() - glyphSize.height() / 2, glyph_);
    if (!caption_.isEmpty())
        painter.drawText(QRect(left + glyphSize.width() + spacing, textArea.top(), textWidth + 1, textArea.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
}

void CaptionedArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = rect();
    if (!transparent_)
        painter.fillRect(area, fill_);
    paintPicture(painter, area);
    paintOutline(painter, area);
    paintCaption(painter, area);
    // The painter is ended before QFrame::paintEvent, which opens its own painter on the widget;
    // the bevel and dashed painters are likewise opened one after another, since a widget takes
    // one active painter at a time.
    painter.end();
    QFrame::paintEvent(event);
    if (inner_ != Bevel::None) {
        // The inner bevel sits inside the outer frame and the border: with a 2-pixel bevel, a
        // 3-pixel border and a Raised outline it is inset 5 pixels; with no frame, 3.
        const int outer = frameShape() == QFrame::NoFrame ? 0 : bevelWidth_;
        const int inset = outer + borderWidth_;
        QPainter bevel(this);
        qDrawShadePanel(&bevel, area.adjusted(inset, inset, -inset, -inset), palette(), inner_ == Bevel::Lowered,
                        bevelWidth_);
    }
    if (outline_ == Outline::Dashed) {
        QPainter outline(this);
        outline.setPen(QPen(Qt::black, 1, Qt::DashLine));
        outline.drawRect(area.adjusted(0, 0, -1, -1));
    }
}

} // namespace hanu::components
