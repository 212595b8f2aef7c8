/*
 * Docks a parent's aligned children into the parent's free rectangle. Of finds or makes the single
 * layout object of a parent, setAlign keeps the entries ordered by creation order and lays out
 * again, and the event filter lays out again on each resize of the parent. arrange carves edge
 * strips out of the free rectangle in entry order, then gives what is left to every Client child;
 * alignedBefore walks the same order.
 */
#include "runtime/host/align_layout.h"

#include <QEvent>
#include <algorithm>

namespace hanu::runtime::host {

AlignLayout::AlignLayout(QWidget& parent) : QObject(&parent), parent_(parent) {
    parent.installEventFilter(this);
}

AlignLayout& AlignLayout::Of(QWidget& parent) {
    // Only direct children are searched, so a nested widget's layout is never taken for this
    // parent's.
    if (auto* existing = parent.findChild<AlignLayout*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new AlignLayout(parent);
}

void AlignLayout::setAlign(QWidget& child, int align, long long order) {
    // Removes the child's old entry and, in the same pass, any entry whose widget was destroyed
    // (its QPointer became null).
    std::erase_if(entries_, [&child](const Entry& entry) { return !entry.child || entry.child == &child; });
    if (align > None && align <= Client) {
        // The new entry goes before the first entry with a greater order, so equal orders stay in
        // the order they were set; orders 3 and 7 with a new 5 give 3, 5, 7.
        const auto at = std::find_if(entries_.begin(), entries_.end(),
                                     [order](const Entry& entry) { return entry.order > order; });
        entries_.insert(at, {&child, align, order});
    }
    arrange();
}

void AlignLayout::arrange() {
    // Setting a child's geometry can resize the parent and come back through the event filter; the
    // flag stops that re-entry.
    if (arranging_)
        return;
    arranging_ = true;
    QRect free = parent_.contentsRect();
    for (const Entry& entry : entries_) {
        QWidget* child = entry.child;
        if (!child || child->isHidden())
            continue;
        switch (entry.align) {
        case Top:
            child->setGeometry(free.left(), free.top(), free.width(), child->height());
            free.setTop(free.top() + child->height());
            break;
        case Bottom:
            // The rect's bottom is inclusive, hence the +1: with a free bottom of 99 and a height
            // of 20 the child spans 80 to 99 and the free bottom becomes 79.
            child->setGeometry(free.left(), free.bottom() + 1 - child->height(), free.width(), child->height());
            free.setBottom(free.bottom() - child->height());
            break;
        case Left:
            child->setGeometry(free.left(), free.top(), child->width(), free.height());
            free.setLeft(free.left() + child->width());
            break;
        case Right:
            child->setGeometry(free.right() + 1 - child->width(), free.top(), child->width(), free.height());
            free.setRight(free.right() - child->width());
            break;
        default: break;
        }
    }
    for (const Entry& entry : entries_) {
        // The size is clamped because edge strips can overrun the area and leave a negative width
        // or height.
        if (entry.child && !entry.child->isHidden() && entry.align == Client)
            entry.child->setGeometry(QRect(free.topLeft(), QSize(std::max(0, free.width()), std::max(0, free.height()))));
    }
    arranging_ = false;
}

int AlignLayout::alignOf(const QWidget& child) const {
    for (const Entry& entry : entries_) {
        if (entry.child == &child)
            return entry.align;
    }
    return None;
}

QWidget* AlignLayout::alignedBefore(const QWidget& child) const {
    const int align = alignOf(child);
    QWidget* before = nullptr;
    for (const Entry& entry : entries_) {
        if (entry.child == &child)
            return before;
        if (entry.child && !entry.child->isHidden() && entry.align == align)
            before = entry.child;
    }
    return nullptr;
}

bool AlignLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &parent_ && event->type() == QEvent::Resize)
        arrange();
    // The event is never consumed, so the parent still handles its own resize.
    return false;
}

} // namespace hanu::runtime::host
