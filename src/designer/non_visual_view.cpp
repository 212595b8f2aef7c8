/*
 * Shows a non-visual object in the designer as a raised panel with its palette glyph centred
 * inside, sized by the shared non-visual side.
 */
#include "designer/non_visual_view.h"

#include "designer/palette_glyphs.h"
#include "objects/creation.h"

#include <QPainter>

namespace hanu::designer {

NonVisualView::NonVisualView(objects::ObjectKind kind, QWidget* parent)
    : QFrame(parent), glyph_(PaletteGlyph(kind)) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
}

QSize NonVisualView::sizeHint() const { return {objects::kNonVisualSize, objects::kNonVisualSize}; }

void NonVisualView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    // A 32-wide panel with a 20-wide glyph draws the glyph at x 6.
    painter.drawPixmap((width() - glyph_.width()) / 2, (height() - glyph_.height()) / 2, glyph_);
}

} // namespace hanu::designer
