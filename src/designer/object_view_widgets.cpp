/*
 * Paints the designer's own object widgets: a glyph panel for non-visual objects, and a captioned
 * frame whose outline style decides the frame shape, the fill, the tool-bar ridges and any dashed
 * border. Each setter stores its value and asks for a repaint.
 */
#include "designer/object_view_widgets.h"

#include "designer/palette_glyphs.h"

#include <QPainter>
#include <qdrawutil.h>
#include <QStyleOption>

namespace hanu::designer {
namespace {

constexpr int kNonVisualSide = 32;
constexpr int kToolBarHandleWidth = 9;

} // namespace

NonVisualView::NonVisualView(objects::ObjectKind kind, QWidget* parent)
    : QFrame(parent), glyph_(PaletteGlyph(kind)) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
}

// The hint is a fixed 32 × 32, whatever the glyph's size.
QSize NonVisualView::sizeHint() const { return {kNonVisualSide, kNonVisualSide}; }

void NonVisualView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap((width() - glyph_.width()) / 2, (height() - glyph_.height()) / 2, glyph_);
}

CaptionedArea::CaptionedArea(Outline outline, QWidget* parent)
    : QFrame(parent), outline_(outline), fill_(palette().color(QPalette::Button)),
      ink_(palette().color(QPalette::ButtonText)) {
    // Only Raised and Sunken get a QFrame panel; every other outline draws its own marks in
    // paintEvent.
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

void CaptionedArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = rect();
    // A Dashed area leaves its background unfilled, so what lies behind it shows through.
    const bool transparent = outline_ == Outline::Dashed;
    if (!transparent)
        painter.fillRect(area, fill_);
    if (outline_ == Outline::Dock) {
        painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    } else if (outline_ == Outline::ToolBar) {
        qDrawShadePanel(&painter, area, palette(), false, 1);
        // The ridges are 3 pixels apart, each a light line over a dark one: at a height of 20 they
        // fall at y 4, 7, 10 and 13.
        for (int y = 4; y < height() - 4; y += 3) {
            painter.setPen(palette().color(QPalette::Light));
            painter.drawLine(3, y, 6, y);
            painter.setPen(palette().color(QPalette::Dark));
            painter.drawLine(3, y + 1, 6, y + 1);
        }
    }
    QRect textArea = area.adjusted(2, 2, -2, -2);
    // The caption starts after the grip, so the text does not overlap the ridges.
    if (outline_ == Outline::ToolBar)
        textArea.setLeft(kToolBarHandleWidth + 2);
    if (!caption_.isEmpty()) {
        painter.setFont(hasFont_ ? captionFont_ : font());
        painter.setPen(ink_);
        painter.drawText(textArea, static_cast<int>(alignment_) | Qt::TextSingleLine, caption_);
    }
    // The first painter ends before the frame paints, because a widget takes only one active
    // painter at a time.
    painter.end();
    QFrame::paintEvent(event);
    // The dashed outlines go on after the frame, so they lie on top of it.
    if (outline_ == Outline::Dashed || outline_ == Outline::DashDot) {
        QPainter outline(this);
        outline.setPen(QPen(Qt::black, 1, outline_ == Outline::Dashed ? Qt::DashLine : Qt::DashDotLine));
        outline.drawRect(area.adjusted(0, 0, -1, -1));
    }
}

} // namespace hanu::designer
