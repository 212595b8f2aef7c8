// The effect label: several lines of text with a drop shadow, an outline or a raised or sunken
// edge, glyphs filled with a picture or a gradient, on an opaque or transparent background.
#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>
#include <QWidget>

namespace hanu::components {

// The label's effects (`ArtStyle`), as the bits of the stored set.
enum ArtStyle : unsigned {
    as3DSunk = 1u << 0,
    as3DRaise = 1u << 1,
    asShadow = 1u << 2,
    asBitmap = 1u << 3,
    asOutlined = 1u << 4,
    asBitmapFit = 1u << 5,
    asGradient = 1u << 6,
};

struct EffectLabelLook {
    unsigned artStyle = as3DRaise | asShadow | asBitmap;
    QStringList items;
    bool transparent = true;
    QColor color;     // background, and the base of the edge colours
    QColor fontColor; // the glyphs' own colour
    QImage bitmap;    // fill of asBitmap and asBitmapFit; null for none
    QColor shadowColor{0x80, 0x80, 0x80};
    QColor outlineColor{0xFF, 0xFF, 0xFF};
    int shadowLength = 2;
    Qt::Alignment textAlign = Qt::AlignLeft;
};

// The edge colours of a background: 64 less, or more, of each of red, green and blue, kept
// within 0 … 255.
QColor DarkEdgeColor(const QColor& color);
QColor LightEdgeColor(const QColor& color);

class TQVMulLabel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultWidth = 80;
    static constexpr int kDefaultHeight = 25;
    // The gradient fill: top to bottom through these colours, in bands this many pixels high.
    static constexpr int kGradientLineSize = 2;

    explicit TQVMulLabel(QWidget* parent = nullptr);

    const EffectLabelLook& look() const { return look_; }
    void setLook(const EffectLabelLook& look);
    // The designer outlines the label with a dashed line.
    void setDesigning(bool designing);
    // A picture with pixels adds asBitmap to the effects, an empty one removes it.
    void setBitmap(const QImage& bitmap);

    // The whole label as painted: a transparent label's pixels outside its drawn text are
    // fully transparent.
    QImage render() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage gradientFill() const;
    QImage glyphFill() const;

    EffectLabelLook look_;
    bool designing_ = false;
};

} // namespace hanu::components
