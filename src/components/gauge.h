// The gauge: a position between a minimum and a maximum shown as a bar growing in one of four
// directions, as a pie or as a half-circle needle dial, filled with one colour, a gradient of
// two or three colours or a tiled picture, with an optional border and a centred position text.
#pragma once

#include "components/gradient.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

namespace hanu::components {

// What the gauge shows, apart from its position.
struct GaugeLook {
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Pie, Needle };
    enum class ColorStyle { OneColor, TwoColors, ThreeColors };

    QColor backgroundColor;
    QImage barBitmap; // null: the colours fill the bar
    QColor barColor1{0x00, 0x80, 0x00};
    QColor barColor2{0xFF, 0xFF, 0x00};
    QColor barColor3{0xFF, 0x00, 0x00};
    ColorStyle colorStyle = ColorStyle::ThreeColors;
    QColor borderColor1;
    QColor borderColor2;
    Direction direction = Direction::LeftToRight;
    int min = 0;
    int max = 100;
    QString posTextPrefix;
    QString posTextSuffix = QStringLiteral("%");
    bool showBorder = true;
    bool showPosText = true;
    bool sect = false;
};

// The length of the bar (bar directions), in pixels, for `position` on a track `track` pixels
// long of a gauge `width` pixels wide.
int FilledLength(const GaugeLook& look, int position, int track, int width);

class TQVPrgBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultWidth = 200;
    static constexpr int kDefaultHeight = 20;

    explicit TQVPrgBar(QWidget* parent = nullptr);

    const GaugeLook& look() const { return look_; }
    // Stores the look as it is (no checks) and repaints with the bar picture rebuilt.
    void setLook(const GaugeLook& look);
    int position() const { return position_; }
    // Accepts only a new value within min … max; others are ignored.
    void setPosition(int position);
    // `Progress`: the same value, written without the range check and without repainting.
    void setProgress(int position) { position_ = position; }
    // `ShowText`: the text flag, written without repainting.
    void setShowText(bool show) { look_.showPosText = show; }

    // "PosTextPrefix" + position + "PosTextSuffix".
    QString positionText() const;
    // The whole control as painted, at its size.
    QImage render() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const QImage& barPicture() const;
    void drawBar(QImage& image) const;
    void drawBorder(QImage& image) const;
    void drawText(QImage& image) const;

    GaugeLook look_;
    int position_ = 0;
    // The gradient or tiled bar of the control's size; rebuilt after any change but the position.
    mutable QImage barPicture_;
    mutable bool rebuild_ = true;
};

} // namespace hanu::components
