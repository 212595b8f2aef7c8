// A flat area with a caption: the look of the objects no stock control gives — panels, OLE
// containers, docks, tool bars, media players, and the graphic objects that show a picture or
// an effect caption on their parent's background.
#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace hanu::components {

class CaptionedArea : public QFrame {
    Q_OBJECT
public:
    // Dashed: the outline the designer draws around a graphic object, which has none of its own.
    // Flat, Ellipse, TopTab, BottomTab and Polygon: the shapes of the multi-button's styles.
    enum class Outline { None, Raised, Sunken, Dashed, Dock, ToolBar, Flat, Ellipse, TopTab, BottomTab, Polygon };
    // A panel's second bevel, drawn inside its outline.
    enum class Bevel { None, Lowered, Raised };
    // How a picture fills the area.
    enum class Placement { TopLeft, Centre, Stretch, Tile };

    CaptionedArea(Outline outline, QWidget* parent);

    Outline outline() const { return outline_; }
    void setOutline(Outline outline);
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    void setFill(const QColor& fill, const QColor& ink);
    const QColor& fill() const { return fill_; }
    const QColor& ink() const { return ink_; }
    // A transparent area paints only its caption and outline over its parent.
    void setTransparent(bool transparent);
    void setCaptionAlignment(Qt::Alignment alignment);
    void setCaptionFont(const QFont& font);
    // A panel's bevels: the inner one, the width of each, and the border kept between them.
    void setBevels(Bevel inner, int bevelWidth, int borderWidth);
    // A picture drawn under the caption (a null image for none).
    void setPicture(const QImage& picture, Placement placement);
    const QImage& picture() const { return picture_; }
    // A glyph shown beside the caption, the two centred together (a null pixmap for none).
    void setGlyph(const QPixmap& glyph);
    const QPixmap& glyph() const { return glyph_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The caption and the glyph over the fill, the picture and the outline.
    virtual void paintCaption(QPainter& painter, const QRect& area) const;
    QFont captionFont() const { return hasFont_ ? captionFont_ : font(); }

private:
    void paintOutline(QPainter& painter, const QRect& area) const;
    void paintPicture(QPainter& painter, const QRect& area) const;

    Outline outline_;
    QString caption_;
    QColor fill_;
    QColor ink_;
    bool transparent_ = false;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    QFont captionFont_;
    bool hasFont_ = false;
    QImage picture_;
    Placement placement_ = Placement::TopLeft;
    QPixmap glyph_;
    Bevel inner_ = Bevel::None;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
};

} // namespace hanu::components
