// A flat area with a caption: the look of the objects no stock control gives — panels, OLE
// containers, docks, tool bars, media players, and the graphic objects that show a picture or
// an effect caption on their parent's background.
#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QString>

namespace hanu::components {

class CaptionedArea : public QFrame {
    Q_OBJECT
public:
    // Dashed: the outline the designer draws around a graphic object, which has none of its own.
    enum class Outline { None, Raised, Sunken, Dashed, Dock, ToolBar };

    CaptionedArea(Outline outline, QWidget* parent);

    Outline outline() const { return outline_; }
    void setOutline(Outline outline);
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    void setFill(const QColor& fill, const QColor& ink);
    // A transparent area paints only its caption and outline over its parent.
    void setTransparent(bool transparent);
    void setCaptionAlignment(Qt::Alignment alignment);
    void setCaptionFont(const QFont& font);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Outline outline_;
    QString caption_;
    QColor fill_;
    QColor ink_;
    bool transparent_ = false;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    QFont captionFont_;
    bool hasFont_ = false;
};

} // namespace hanu::components
