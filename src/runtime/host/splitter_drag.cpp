/*
 * Lets the user drag a splitter in an AlignLayout. A left-button press picks the widget aligned
 * just before the splitter, each move resizes it by the pointer's travel since the press and
 * rearranges the layout, and the release calls moved only if some move changed the size. The
 * filter never consumes events, so the splitter still sees them all.
 */
#include "runtime/host/splitter_drag.h"

#include "runtime/host/align_layout.h"

#include <QMouseEvent>
#include <algorithm>

namespace hanu::runtime::host {

SplitterDrag::SplitterDrag(QWidget& splitter, std::function<int()> minimum, std::function<void()> moved)
    : QObject(&splitter), splitter_(splitter), minimum_(std::move(minimum)), moved_(std::move(moved)) {
    splitter.installEventFilter(this);
}

bool SplitterDrag::eventFilter(QObject* watched, QEvent* event) {
    // Events of other objects, or of a splitter with no parent, pass through untouched.
    if (watched != &splitter_ || !splitter_.parentWidget())
        return false;
    AlignLayout& layout = AlignLayout::Of(*splitter_.parentWidget());
    const int align = layout.alignOf(splitter_);
    // Left and Right splitters change the sibling's width; all other alignments change its height.
    const bool across = align == AlignLayout::Left || align == AlignLayout::Right;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* press = static_cast<QMouseEvent*>(event);
        sibling_ = press->button() == Qt::LeftButton ? layout.alignedBefore(splitter_) : nullptr;
        if (sibling_) {
            start_ = press->globalPosition().toPoint();
            startSize_ = across ? sibling_->width() : sibling_->height();
            changed_ = false;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* move = static_cast<QMouseEvent*>(event);
        if (!sibling_ || !(move->buttons() & Qt::LeftButton))
            break;
        // Press and move are compared in global coordinates, which do not shift when arrange()
        // moves the splitter itself.
        const QPoint delta = move->globalPosition().toPoint() - start_;
        // Dragging away from the sibling's edge makes it larger.
        const int grown = align == AlignLayout::Left ? delta.x()
                          : align == AlignLayout::Right ? -delta.x()
                          : align == AlignLayout::Top   ? delta.y()
                                                        : -delta.y();
        // The size never drops below max(0, minimum()). A Left-aligned sibling 120 wide dragged 30
        // px left becomes 90, or 100 if the minimum is 100.
        const int size = std::max(std::max(0, minimum_()), startSize_ + grown);
        // An unchanged size skips arrange and leaves changed_ as it was.
        if (size == (across ? sibling_->width() : sibling_->height()))
            break;
        if (across)
            sibling_->resize(size, sibling_->height());
        else
            sibling_->resize(sibling_->width(), size);
        layout.arrange();
        changed_ = true;
        break;
    }
    case QEvent::MouseButtonRelease:
        if (sibling_ && changed_ && moved_)
            moved_();
        sibling_ = nullptr;
        changed_ = false;
        break;
    default: break;
    }
    return false;
}

} // namespace hanu::runtime::host
