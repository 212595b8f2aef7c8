#include "components/captioned_area.h"

#include <QPainter>
#include <qdrawutil.h>

namespace hanu::components {
namespace {

constexpr int kToolBarHandleWidth = 9;
constexpr int kToolBarHandleLeft = 3;
constexpr int kToolBarHandleRight = 6;
constexpr int kToolBarGripMargin = 4;
constexpr int kToolBarGripStep = 3;
constexpr int kCaptionMargin = 2;

} // namespace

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

void CaptionedArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = rect();
    if (!transparent_)
        painter.fillRect(area, fill_);
    if (outline_ == Outline::Dock) {
        painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    } else if (outline_ == Outline::ToolBar) {
        qDrawShadePanel(&painter, area, palette(), false, 1);
        for (int y = kToolBarGripMargin; y < height() - kToolBarGripMargin; y += kToolBarGripStep) {
            painter.setPen(palette().color(QPalette::Light));
            painter.drawLine(kToolBarHandleLeft, y, kToolBarHandleRight, y);
            painter.setPen(palette().color(QPalette::Dark));
            painter.drawLine(kToolBarHandleLeft, y + 1, kToolBarHandleRight, y + 1);
        }
    }
    QRect textArea = area.adjusted(kCaptionMargin, kCaptionMargin, -kCaptionMargin, -kCaptionMargin);
    if (outline_ == Outline::ToolBar)
        textArea.setLeft(kToolBarHandleWidth + kCaptionMargin);
    if (!caption_.isEmpty()) {
        painter.setFont(hasFont_ ? captionFont_ : font());
        painter.setPen(ink_);
        painter.drawText(textArea, static_cast<int>(alignment_) | Qt::TextSingleLine, caption_);
    }
    painter.end();
    QFrame::paintEvent(event);
    if (outline_ == Outline::Dashed) {
        QPainter outline(this);
        outline.setPen(QPen(Qt::black, 1, Qt::DashLine));
        outline.drawRect(area.adjusted(0, 0, -1, -1));
    }
}

} // namespace hanu::components
