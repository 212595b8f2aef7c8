// "메뉴 관리": the menu editor. The window's main menu shown as a tree whose nodes carry the
// menu items; items are added, added below, deleted and moved by drag and drop, and every
// change goes to the model at once, so any way of leaving the editor keeps the edits.
#pragma once

#include "objects/component.h"

#include <QDialog>

class QLabel;
class QMenu;
class QMenuBar;
class QToolButton;
class QTreeWidgetItem;

namespace hanu::editors {

class MenuTree;

class TMenu_f : public QDialog {
    Q_OBJECT
public:
    // The editor on `menu`, the main menu of a designed window.
    TMenu_f(QWidget* parent, objects::Component& menu);
    ~TMenu_f() override;

    // The open editor, or null: while it lives the designer leaves keys alone.
    static TMenu_f* Open();

    // Whether the menu has changed since the editor opened.
    bool changed() const { return changed_; }

    // The menu item a node carries.
    static objects::Component* ItemOf(const QTreeWidgetItem* node);

    // "추가": a new item as the last sibling of the selected node (the last root node when
    // nothing is selected). Returns its node.
    QTreeWidgetItem* AddItem();
    // "하위 메뉴": a new item as the last child of the selected node, which is expanded (the
    // last root node when nothing is selected).
    QTreeWidgetItem* AddSubItem();
    // "삭제": frees the selected node's item and every item below it, without a question.
    void DeleteItem();
    // A node dropped onto another: onto its icon, it moves to just before the target;
    // elsewhere on the target's row, it becomes the target's last child. Nothing happens
    // when the target is the dragged node or lies below it. True when something moved.
    bool Drop(QTreeWidgetItem* dragged, QTreeWidgetItem* target, bool onIcon);

    MenuTree* tree() const { return tree_; }
    QLabel* selectedLabel() const { return selLbl_; }
    QMenu* popup() const { return popup_; }
    QMenuBar* menuBar() const { return menuBar_; }
    QToolButton* addButton() const { return addBtn_; }
    QToolButton* subItemButton() const { return insBtn_; }
    QToolButton* deleteButton() const { return delBtn_; }
    QToolButton* closeButton() const { return crtBtn_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fillNode(objects::Component& item, QTreeWidgetItem* node);
    QTreeWidgetItem* nodeOf(objects::Component& item, QTreeWidgetItem* parentNode, int position);
    objects::Component& newItem(objects::Component& parent);
    // The component a node's children hang from in the model: its item, or the menu.
    objects::Component& modelParentOf(QTreeWidgetItem* node) const;
    void showSelected(const objects::Component* item);

    objects::Component& menu_;
    objects::Component& window_;
    bool changed_ = false;
    bool placed_ = false;
    QMenuBar* menuBar_ = nullptr;
    QToolButton* addBtn_ = nullptr;
    QToolButton* insBtn_ = nullptr;
    QToolButton* delBtn_ = nullptr;
    QToolButton* crtBtn_ = nullptr;
    QLabel* selLbl_ = nullptr;
    MenuTree* tree_ = nullptr;
    QMenu* popup_ = nullptr;
};

} // namespace hanu::editors
