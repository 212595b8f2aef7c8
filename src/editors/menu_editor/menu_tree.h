// The tree of the menu editor: one node per menu item. Dragging a node and dropping it is
// reported as a request (which node, onto which, on the node's icon or elsewhere on its
// row); the editor decides what happens.
#pragma once

#include <QTreeWidget>

namespace hanu::editors {

class MenuTree : public QTreeWidget {
    Q_OBJECT
public:
    // The indent of each level.
    static constexpr int kIndent = 19;

    explicit MenuTree(QWidget* parent);

    // Whether a point of the viewport lies on the icon of the node shown there.
    bool onIcon(const QTreeWidgetItem& item, const QPoint& viewportPoint) const;
    // The dragged (current) node let go at a point of the viewport.
    void dropAt(const QPoint& viewportPoint);

signals:
    void dropRequested(QTreeWidgetItem* dragged, QTreeWidgetItem* target, bool onIcon);

protected:
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

} // namespace hanu::editors
