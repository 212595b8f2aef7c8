/*
 * Draws the palette glyph of each object kind into a transparent square pixmap. Every glyph is
 * drawn in the coordinates of a 24-unit grid that PaletteGlyph scales to the requested size, so
 * one drawing serves every size. Small helpers draw the shared pieces (bordered boxes, bevelled
 * faces, centred text, rule lines, a drop-down arrow and a grid) from one shared set of colours.
 * Kinds with no case draw nothing and leave the pixmap fully transparent.
 */
#include "designer/palette_glyphs.h"

#include "components/qt_text.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace hanu::designer {
namespace {

namespace kind = objects::kind;

// The glyphs are drawn on a 24 × 24 grid and scaled.
constexpr qreal kGrid = 24.0;

// The shared colours: ink for outlines and text, paper for white fills, face for control surfaces,
// and two accents.
const QColor kInk(40, 48, 64);
const QColor kPaper(255, 255, 255);
const QColor kFace(222, 226, 232);
const QColor kAccent(0, 120, 140);
const QColor kWarm(214, 120, 40);

// An outlined rectangle in ink, filled white unless another fill is given; callers use half-unit
// coordinates so that a 1-unit line falls on pixel centres when the scale is 1.
void box(QPainter& p, const QRectF& r, const QColor& fill = kPaper) {
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(fill);
    p.drawRect(r);
}

// A bevel: it fills the area with the face colour, then draws white top and left edges and ink
// bottom and right edges, so the area looks raised.
void raised(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(kFace);
    p.drawRect(r);
    p.setPen(QPen(Qt::white, 1.0));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QPen(kInk, 1.0));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

void text(QPainter& p, const QRectF& r, const QString& s, qreal pixelSize, const QColor& colour = kInk,
          bool bold = false) {
    // The pixel size is cut to an integer in grid units and then scaled with everything else, so 6
    // stays 6 units whatever the glyph's size.
    QFont font(QString::fromLatin1(components::kUiFontFamily));
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setBold(bold);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, s);
}

// Draws count horizontal rules starting at top, step apart; with a count of 1 the step does not
// matter.
void lines(QPainter& p, qreal left, qreal right, qreal top, int count, qreal step) {
    p.setPen(QPen(kInk, 1.0));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * step), QPointF(right, top + i * step));
}

// A filled triangle pointing down, 2 × half wide and half tall: a centre of (18.5, 12.5) with half
// 2.5 gives corners (16, 11.25), (21, 11.25) and (18.5, 13.75).
void arrowDown(QPainter& p, const QPointF& centre, qreal half) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({centre + QPointF(-half, -half / 2), centre + QPointF(half, -half / 2),
                             centre + QPointF(0, half / 2)}));
}

// A grid of equal cells inside a box; the optional header band fills the first row's height inside
// the border. A 19-wide box at left 2.5 with 3 columns puts its dividers near x 8.83 and 15.17.
void grid(QPainter& p, const QRectF& r, int columns, int rows, bool header) {
    box(p, r);
    if (header) {
        p.setPen(Qt::NoPen);
        p.setBrush(kFace);
        p.drawRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, r.height() / rows));
    }
    p.setPen(QPen(kInk, 0.8));
    for (int c = 1; c < columns; ++c) {
        const qreal x = r.left() + r.width() * c / columns;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    for (int row = 1; row < rows; ++row) {
        const qreal y = r.top() + r.height() * row / rows;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
}

// Only one case runs per pixmap, on a fresh painter, so the pen and brush set for one glyph never
// reach another.
void drawGlyph(QPainter& p, objects::ObjectKind k) {
    switch (k) {
    case kind::Function:
        box(p, QRectF(2.5, 3.5, 19, 17), QColor(250, 246, 224));
        text(p, QRectF(2, 3, 20, 18), QStringLiteral("f(x)"), 8, kAccent, true);
        break;
    case kind::Timer: {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kPaper);
        p.drawEllipse(QRectF(3.5, 3.5, 17, 17));
        p.setPen(QPen(kAccent, 1.6));
        // Two hands start at the centre (12, 12): one points straight up, the other down and to
        // the right.
        p.drawLine(QPointF(12, 12), QPointF(12, 6.5));
        p.drawLine(QPointF(12, 12), QPointF(16, 14));
        break;
    }
    case kind::Label: text(p, QRectF(0, 0, 24, 24), QStringLiteral("A"), 18, kInk, true); break;
    case kind::Edit:
        box(p, QRectF(1.5, 6.5, 21, 11));
        text(p, QRectF(2, 6, 14, 12), QStringLiteral("ab"), 8);
        p.setPen(QPen(kInk, 1));
        p.drawLine(QPointF(16.5, 8.5), QPointF(16.5, 15.5));
        break;
    case kind::Memo:
        box(p, QRectF(2.5, 2.5, 19, 19));
        lines(p, 5, 19, 6.5, 5, 3);
        break;
    case kind::CheckBox:
        box(p, QRectF(4.5, 4.5, 15, 15));
        p.setPen(QPen(kAccent, 2.2));
        p.drawPolyline(QPolygonF({QPointF(7.5, 12), QPointF(11, 16), QPointF(17, 8)}));
        break;
    case kind::RadioButton:
        p.setPen(QPen(kInk, 1.0));
        p.setBrush(kPaper);
        p.drawEllipse(QRectF(4.5, 4.5, 15, 15));
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QRectF(8.5, 8.5, 7, 7));
        break;
    case kind::ListBox:
        box(p, QRectF(2.5, 2.5, 19, 19));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 120, 215));
        p.drawRect(QRectF(3, 8.5, 13, 4));
        // One rule lies above the highlighted band (y 8.5 to 12.5) and two lie below it, at 15 and
        // 18.5.
        lines(p, 4.5, 14.5, 6, 1, 0);
        lines(p, 4.5, 14.5, 15, 2, 3.5);
        p.setPen(QPen(kInk, 1));
        p.drawLine(QPointF(17.5, 2.5), QPointF(17.5, 21.5));
        break;
    case kind::ComboBox:
        box(p, QRectF(1.5, 6.5, 21, 11));
        // The button face covers the right end of the box, and the arrow is centred in it.
        raised(p, QRectF(15, 7, 7, 10));
        arrowDown(p, QPointF(18.5, 12.5), 2.5);
        lines(p, 4, 12, 12, 1, 0);
        break;
    case kind::ScrollBar:
        box(p, QRectF(1.5, 8.5, 21, 8), kFace);
        raised(p, QRectF(8, 9, 7, 7));
        text(p, QRectF(1, 8, 6, 9), QStringLiteral("◀"), 6);
        text(p, QRectF(17, 8, 6, 9), QStringLiteral("▶"), 6);
        break;
    case kind::GroupBox:
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2.5, 6.5, 19, 15));
        p.setPen(Qt::NoPen);
        p.setBrush(kFace);
        // A face-coloured patch breaks the frame's top edge where the small caption sits.
        p.drawRect(QRectF(5, 3, 10, 7));
        text(p, QRectF(5, 2, 10, 9), QStringLiteral("xyz"), 6);
        break;
    case kind::Panel: raised(p, QRectF(2, 5, 20, 14)); break;
    case kind::BitBtn:
        raised(p, QRectF(2, 6, 20, 12));
        text(p, QRectF(2, 6, 20, 12), QStringLiteral("OK"), 7, kInk, true);
        break;
    case kind::StringGrid: grid(p, QRectF(2.5, 3.5, 19, 17), 3, 4, true); break;
    case kind::Splitter:
        raised(p, QRectF(10, 2, 4, 20));
        text(p, QRectF(0, 6, 10, 12), QStringLiteral("◀"), 6);
        text(p, QRectF(14, 6, 10, 12), QStringLiteral("▶"), 6);
        break;
    case kind::ProgressBar:
        box(p, QRectF(1.5, 8.5, 21, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 160, 80));
        p.drawRect(QRectF(2, 9, 13, 7));
        break;
    case kind::OSDialog:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(246, 206, 96));
        // The outline path is built inline: a raised tab from x 2.5 to 9.5, a step down at 11.5,
        // then the body down to y 19.5.
        p.drawPath([] {
            QPainterPath path;
            path.moveTo(2.5, 6.5);
            path.lineTo(9.5, 6.5);
            path.lineTo(11.5, 8.5);
            path.lineTo(21.5, 8.5);
            path.lineTo(21.5, 19.5);
            path.lineTo(2.5, 19.5);
            path.closeSubpath();
            return path;
        }());
        break;
    case kind::ColorDialog: {
        const QColor colours[] = {QColor(220, 40, 40), QColor(40, 170, 60), QColor(40, 90, 220), QColor(240, 200, 40)};
        // Four swatches in a 2 × 2 layout: i % 2 picks the column and i / 2 the row, 9 units
        // apart, so swatch 3 sits at (12.5, 12.5).
        for (int i = 0; i < 4; ++i) {
            p.setPen(QPen(kInk, 0.8));
            p.setBrush(colours[i]);
            p.drawRect(QRectF(3.5 + (i % 2) * 9, 3.5 + (i / 2) * 9, 8, 8));
        }
        break;
    }
    case kind::FontDialog: text(p, QRectF(0, 0, 24, 24), QStringLiteral("가"), 16, kAccent, true); break;
    case kind::PrintDialog:
        box(p, QRectF(6.5, 2.5, 11, 8));
        box(p, QRectF(2.5, 9.5, 19, 9), kFace);
        box(p, QRectF(6.5, 15.5, 11, 6));
        break;
    case kind::Dock:
        p.setPen(QPen(kInk, 1, Qt::DotLine));
        p.setBrush(kFace);
        p.drawRect(QRectF(2.5, 5.5, 19, 13));
        break;
    case kind::Toolbar:
        raised(p, QRectF(1, 7, 22, 10));
        // Three small boxes sit at x 5.5, 11.5 and 17.5 on the bevelled bar.
        for (int i = 0; i < 3; ++i)
            box(p, QRectF(5.5 + i * 6, 9.5, 4, 5), kPaper);
        break;
    case kind::FileVw:
        // Three rows 6 units apart, each a small box with a rule beside it.
        for (int i = 0; i < 3; ++i) {
            box(p, QRectF(3.5, 3.5 + i * 6, 5, 4), kPaper);
            lines(p, 10.5, 20.5, 5.5 + i * 6, 1, 0);
        }
        break;
    case kind::DirTree:
        p.setPen(QPen(kInk, 1));
        // A trunk with two branches that lead to the child boxes drawn after it.
        p.drawLine(QPointF(5.5, 7), QPointF(5.5, 18.5));
        p.drawLine(QPointF(5.5, 12.5), QPointF(10, 12.5));
        p.drawLine(QPointF(5.5, 18.5), QPointF(10, 18.5));
        p.setBrush(QColor(246, 206, 96));
        p.drawRect(QRectF(2.5, 2.5, 7, 5));
        p.drawRect(QRectF(10.5, 10.5, 7, 5));
        p.drawRect(QRectF(10.5, 16.5, 7, 5));
        break;
    case kind::MulImage:
        box(p, QRectF(2.5, 3.5, 19, 17), QColor(200, 230, 250));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 150, 70));
        p.drawPolygon(QPolygonF({QPointF(3, 20), QPointF(10, 10), QPointF(15, 16), QPointF(18, 13), QPointF(21, 20)}));
        p.setBrush(kWarm);
        p.drawEllipse(QRectF(15, 6, 4, 4));
        break;
    case kind::MediaPlayer:
        box(p, QRectF(2.5, 4.5, 19, 15), QColor(30, 30, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(9, 8), QPointF(17, 12), QPointF(9, 16)}));
        break;
    case kind::OleContainer:
        box(p, QRectF(1.5, 5.5, 21, 13));
        text(p, QRectF(1, 5, 22, 14), QStringLiteral("OLE"), 7, kAccent, true);
        break;
    case kind::MultiBtn:
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(170, 210, 240));
        p.drawRoundedRect(QRectF(2.5, 6.5, 19, 11), 3, 3);
        text(p, QRectF(2, 6, 20, 12), QStringLiteral("가"), 8, kInk, true);
        break;
    case kind::MultiLabel:
        // The grey copy is drawn first, 2 units right and down, so the coloured copy on top has a
        // shadow.
        text(p, QRectF(2, 2, 22, 22), QStringLiteral("가"), 16, QColor(150, 150, 150), true);
        text(p, QRectF(0, 0, 22, 22), QStringLiteral("가"), 16, kWarm, true);
        break;
    case kind::AniGif:
        box(p, QRectF(2.5, 4.5, 19, 15), QColor(60, 60, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Four small squares along the top and four along the bottom, 4.5 units apart.
        for (int i = 0; i < 4; ++i) {
            p.drawRect(QRectF(4 + i * 4.5, 5.5, 2, 2));
            p.drawRect(QRectF(4 + i * 4.5, 16.5, 2, 2));
        }
        p.setBrush(kWarm);
        p.drawRect(QRectF(5, 9, 14, 6));
        break;
    case kind::PowCvs:
        box(p, QRectF(2.5, 14.5, 19, 7), kFace);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QRectF(15, 16, 4, 4));
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(250, 246, 224));
        p.drawRect(QRectF(6.5, 2.5, 11, 9));
        break;
    case kind::Table:
    case kind::SQL: {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(200, 220, 240));
        // The body comes first, then the bottom and top ellipses; the top one is last so it covers
        // the body's upper edge.
        p.drawRect(QRectF(4.5, 6, 15, 13));
        p.drawEllipse(QRectF(4.5, 16, 15, 5));
        p.drawEllipse(QRectF(4.5, 3.5, 15, 5));
        if (k == kind::SQL)
            text(p, QRectF(3, 8, 18, 11), QStringLiteral("SQL"), 6, kInk, true);
        break;
    }
    // The same grid as the string grid, plus a small blue marker in the first column of the second
    // row (y 8.5 to 12, inside that row's band of 7.75 to 12).
    case kind::DBGrid: grid(p, QRectF(2.5, 3.5, 19, 17), 3, 4, true); 
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 120, 215));
        p.drawRect(QRectF(3, 8.5, 3, 3.5));
        break;
    default: break;
    }
}

} // namespace

QPixmap PaletteGlyph(objects::ObjectKind kind, int size) {
    // A square of the requested side, cleared to transparent so that only the drawn strokes show
    // over the palette's background.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The scale maps the 24-unit grid onto the pixmap: a size of 32 gives a factor of 32 / 24 ≈
    // 1.33, so the point (12, 12) lands at (16, 16).
    painter.scale(size / kGrid, size / kGrid);
    drawGlyph(painter, kind);
    return pixmap;
}

} // namespace hanu::designer
