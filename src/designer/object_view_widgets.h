// The small widgets of ours that show objects whose look no stock control gives.
#pragma once

#include "objects/object_kind.h"

#include <QFrame>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace hanu::designer {

// A 32 × 32 panel that shows the palette glyph of a non-visual object.
class NonVisualView : public QFrame {
    Q_OBJECT
public:
    NonVisualView(objects::ObjectKind kind, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap glyph_;
};

// A flat area with a caption: panels, OLE containers, docks, tool bars, media players, and
// the graphic objects that draw a dashed rectangle around whatever they show.
class CaptionedArea : public QFrame {
    Q_OBJECT
public:
    enum class Outline { None, Raised, Sunken, Dashed, DashDot, Dock, ToolBar };

    CaptionedArea(Outline outline, QWidget* parent);
    void setCaption(const QString& caption);
    void setFill(const QColor& fill, const QColor& ink);
    void setCaptionAlignment(Qt::Alignment alignment) { alignment_ = alignment; update(); }
    void setCaptionFont(const QFont& font) { captionFont_ = font; hasFont_ = true; update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Outline outline_;
    QString caption_;
    QColor fill_;
    QColor ink_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    QFont captionFont_;
    bool hasFont_ = false;
};

} // namespace hanu::designer
