/*
 * Draws a multi-line effect label into an off-screen image and paints that image. render() fills
 * the background with look_.color and draws the text. It then layers shadow, outline or 3D-edge
 * copies as look_.artStyle asks, redraws the text on top, and can fill the glyph interiors with a
 * gradient or a bitmap. A transparent label keeps only the pixels under the text and its effect
 * copies. The setters store into look_ and schedule a repaint, and designing mode adds a dashed
 * border.
 */
#include "components/effect_label.h"

#include "components/gradient.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <array>
#include <utility>

namespace hanu::components {
namespace {

constexpr int kEdgeShift = 64;
// Edge colours move each channel by 64 and clamp to 0..255; e.g. (200, 30, 128) gives a light edge
// of (255, 94, 192) and a dark edge of (136, 0, 64).
constexpr int kChannelMax = 255;
// The gradient's colours: silver, grey, black.
const std::array<QColor, 3> kGradientColors = {QColor(0xC0, 0xC0, 0xC0), QColor(0x80, 0x80, 0x80),
                                               QColor(0x00, 0x00, 0x00)};
// Where the outline's and the edges' copies of the text are drawn.
constexpr std::array<QPoint, 4> kOutlineOffsets = {QPoint(1, 1), QPoint(-1, 1), QPoint(-1, -1), QPoint(1, -1)};
constexpr QPoint kEdgeLow(1, 1);
constexpr QPoint kEdgeHigh(1, -1);

QColor shifted(const QColor& color, int by) {
    const auto channel = [by](int value) { return std::clamp(value + by, 0, kChannelMax); };
    return QColor(channel(color.red()), channel(color.green()), channel(color.blue()));
}

// Draws the label's lines with their upper-left corner at `at`.
class TextPen {
public:
    TextPen(QPainter& painter, const EffectLabelLook& look, QSize area)
        : painter_(painter), text_(look.items.join(QLatin1Char('\n'))), align_(look.textAlign), area_(area) {}
    // The text goes into the rectangle from `at` to the area's bottom-right pixel, so a copy moved
    // right or down is clipped that much earlier; the label's alignment is kept, with top
    // alignment added.
    void draw(QPoint at, const QColor& color) {
        painter_.setPen(color);
        painter_.drawText(QRect(at, QPoint(area_.width() - 1, area_.height() - 1)),
                          static_cast<int>(align_ | Qt::AlignTop), text_);
    }

private:
    QPainter& painter_;
    QString text_;
    Qt::Alignment align_;
    QSize area_;
};

// The label's font without smoothing, so each pixel is glyph or not.
QFont crisp(QFont font) {
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

QColor DarkEdgeColor(const QColor& color) { return shifted(color, -kEdgeShift); }
QColor LightEdgeColor(const QColor& color) { return shifted(color, kEdgeShift); }

TQVMulLabel::TQVMulLabel(QWidget* parent) : QWidget(parent) {
    // A default QPalette supplies the application's button and window-text colours as the starting
    // background and font colours.
    const QPalette palette;
    look_.color = palette.color(QPalette::Button);
    look_.fontColor = palette.color(QPalette::WindowText);
    resize(kDefaultWidth, kDefaultHeight);
}

void TQVMulLabel::setLook(const EffectLabelLook& look) {
    look_ = look;
    update();
}

void TQVMulLabel::setDesigning(bool designing) {
    designing_ = designing;
    update();
}

void TQVMulLabel::setBitmap(const QImage& bitmap) {
    look_.bitmap = bitmap;
    // A null or zero-size bitmap clears the asBitmap bit and any other bitmap sets it, so the
    // glyph fill follows the bitmap without a separate style change.
    if (bitmap.isNull() || bitmap.size().isEmpty())
        look_.artStyle &= ~asBitmap;
    else
        look_.artStyle |= asBitmap;
    update();
}

QImage TQVMulLabel::gradientFill() const {
    QImage fill(size(), QImage::Format_ARGB32_Premultiplied);
    fill.fill(look_.fontColor);
    QPainter painter(&fill);
    // The label is cut into bands of kGradientLineSize rows, rounding up; the first half of the
    // bands runs silver to grey, the rest grey to black. E.g. if kGradientLineSize were 10, a
    // 45-row label would get 5 bands and firstHalf 2: bands 0 and 1 take steps 1 and 2 of 2, and
    // bands 2 to 4 take steps 1 to 3 of 3. A one-band label gets only the silver-to-grey step.
    const int bands = std::max(1, (height() + kGradientLineSize - 1) / kGradientLineSize);
    const int firstHalf = std::max(1, bands / 2);
    for (int band = 0; band < bands; ++band) {
        const QColor color = band < firstHalf
                                 ? GradientStep(kGradientColors[0], kGradientColors[1], band + 1, firstHalf)
                                 : GradientStep(kGradientColors[1], kGradientColors[2], band - firstHalf + 1,
                                                bands - firstHalf);
        painter.fillRect(0, band * kGradientLineSize, width(), kGradientLineSize, color);
    }
    return fill;
}

// The picture the glyphs show; null when the label fills them with nothing.
QImage TQVMulLabel::glyphFill() const {
    // The gradient takes precedence over the bitmap styles. asBitmapFit stretches the bitmap over
    // the whole label and takes precedence over asBitmap, which draws it at its own size from the
    // top left; any area the bitmap does not cover stays black.
    if (look_.artStyle & asGradient)
        return gradientFill();
    QImage fill(size(), QImage::Format_ARGB32_Premultiplied);
    fill.fill(Qt::black);
    QPainter painter(&fill);
    // With asBitmapFit but no bitmap the fill is plain black, which still replaces the glyph
    // colour.
    if (look_.artStyle & asBitmapFit) {
        if (!look_.bitmap.isNull())
            painter.drawImage(fill.rect(), look_.bitmap, look_.bitmap.rect());
        return fill;
    }
    if (look_.artStyle & asBitmap) {
        painter.drawImage(0, 0, look_.bitmap);
        return fill;
    }
    return QImage();
}

QImage TQVMulLabel::render() const {
    QImage composed(size(), QImage::Format_ARGB32_Premultiplied);
    // A zero-size label gives a null image, which is returned as it is.
    if (composed.isNull())
        return composed;
    composed.fill(look_.color);
    const QFont font = crisp(this->font());
    const unsigned style = look_.artStyle;
    const QColor dark = DarkEdgeColor(look_.color);
    const QColor light = LightEdgeColor(look_.color);
    {
        QPainter painter(&composed);
        painter.setFont(font);
        TextPen text(painter, look_, size());
        // The text is drawn before any effect, so it shows even with no effect bits; with a shadow
        // it is drawn again over the shadow copy.
        text.draw({0, 0}, look_.fontColor);
        const QPoint shadow(look_.shadowLength, look_.shadowLength);
        if (style & asShadow) {
            text.draw(shadow, look_.shadowColor);
            text.draw({0, 0}, look_.fontColor);
        }
        if (style & asOutlined) {
            for (const QPoint at : kOutlineOffsets)
                text.draw(at, look_.outlineColor);
        } else if (style & as3DSunk) {
            text.draw(kEdgeLow, light);
            text.draw(kEdgeHigh, dark);
        } else if (style & as3DRaise) {
            text.draw(kEdgeLow, dark);
            text.draw(kEdgeHigh, light);
        }
        // The outline and edge copies cover the text, so it is drawn once more on top at (0, 0).
        if (style & (asOutlined | as3DSunk | as3DRaise))
            text.draw({0, 0}, look_.fontColor);
        // Inside the glyphs the fill picture shows, outside them the composed image stays.
        if (const QImage fill = glyphFill(); !fill.isNull()) {
            // The text is drawn in black onto a transparent image, and SourceIn then keeps the
            // fill only where that text put pixels, giving fill-coloured glyphs laid over the
            // composed image.
            QImage glyphs(size(), QImage::Format_ARGB32_Premultiplied);
            glyphs.fill(Qt::transparent);
            QPainter glyphPainter(&glyphs);
            glyphPainter.setFont(font);
            TextPen(glyphPainter, look_, size()).draw({0, 0}, Qt::black);
            glyphPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            glyphPainter.drawImage(0, 0, fill);
            glyphPainter.end();
            painter.drawImage(0, 0, glyphs);
        }
    }
    if (!look_.transparent)
        return composed;
    // A transparent label keeps only the pixels of the text and its shadow, outline and edges.
    QImage shown(size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    QPainter painter(&shown);
    painter.setFont(font);
    TextPen mask(painter, look_, size());
    std::vector<QPoint> offsets;
    if (style & asShadow)
        offsets.push_back({look_.shadowLength, look_.shadowLength});
    if (style & asOutlined)
        offsets.insert(offsets.end(), kOutlineOffsets.begin(), kOutlineOffsets.end());
    if (style & (as3DSunk | as3DRaise))
        offsets.insert(offsets.end(), {kEdgeLow, kEdgeHigh});
    // With none of the shadow, outline or edge bits, the result is the untouched transparent
    // image.
    if (offsets.empty())
        return shown;
    // The mask is the text at each effect offset plus at its own place; SourceIn then copies
    // composed pixels only where the mask was drawn.
    offsets.push_back({0, 0});
    for (const QPoint at : offsets)
        mask.draw(at, Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.drawImage(0, 0, composed);
    painter.end();
    return shown;
}

// The label is re-rendered off screen on every paint. In designing mode a dashed one-pixel frame
// marks its bounds, inset by one so the right and bottom lines fall inside the widget.
void TQVMulLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, render());
    if (designing_) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace hanu::components
