/*
 * Sets up a tree widget for internal drag-and-drop moves and turns each drop into a dropRequested
 * signal carrying the current node, the node under the drop point and whether that point lies on
 * the node's icon. The view itself never moves the rows.
 */
#include "editors/menu_editor/menu_tree.h"

#include <QDropEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace hanu::editors {

MenuTree::MenuTree(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("MenuTree"));
    setHeaderHidden(true);
    setIndentation(kIndent);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
}

// Rebuilds the style option the view would paint this row with, forcing a decoration, and asks the
// style for the icon rectangle, so the test follows the current style, indentation and icon size.
bool MenuTree::onIcon(const QTreeWidgetItem& item, const QPoint& viewportPoint) const {
    const QModelIndex index = indexFromItem(&item);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.features |= QStyleOptionViewItem::HasDecoration;
    option.icon = item.icon(0);
    option.decorationSize = iconSize().isValid() ? iconSize() : option.decorationSize;
    const QRect icon = style()->subElementRect(QStyle::SE_ItemViewItemDecoration, &option, this);
    return icon.contains(viewportPoint);
}

void MenuTree::dragMoveEvent(QDragMoveEvent* event) {
    // A drop is accepted everywhere; what it does is decided when it happens.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void MenuTree::dropEvent(QDropEvent* event) {
    // The nodes are moved here; the view must not remove the dragged rows itself.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The event's position is in viewport coordinates, which is what dropAt expects.
    dropAt(event->position().toPoint());
}

void MenuTree::dropAt(const QPoint& viewportPoint) {
    QTreeWidgetItem* target = itemAt(viewportPoint);
    // The current node stands for the dragged one; with single selection, pressing a node to drag
    // it makes it current.
    QTreeWidgetItem* dragged = currentItem();
    // A drop on empty space has no target and does nothing.
    if (dragged && target)
        emit dropRequested(dragged, target, onIcon(*target, viewportPoint));
}

} // namespace hanu::editors
