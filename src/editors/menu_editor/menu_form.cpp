/*
 * Builds the menu editor dialog: a menu bar, a button panel with the selection label, and a
 * MenuTree whose nodes each hold the address of one menu-item component. Every add, delete and
 * drop changes the tree and the component model together and sets changed_. The tree is filled
 * recursively from the menu's MenuItem children when the dialog is built, and gOpenEditor tracks
 * the live editor for Open. The dialog centres itself on its first show and accepts itself once
 * another window becomes active.
 */
#include "editors/menu_editor/menu_form.h"

#include "components/qt_text.h"
#include "editors/menu_editor/menu_tree.h"
#include "objects/unique_names.h"
#include "platform/codepage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace hanu::editors {
namespace {

using objects::Component;

constexpr int kPanelHeight = 48;
constexpr int kLabelPixelSize = 16;
constexpr int kEditorWidth = 360;
constexpr int kEditorHeight = 420;
constexpr int kButtonSize = 36;
// kMenuItemClass is the class each new item is made from; kItemComponentBase is the base from
// which UniqueComponentName derives each new item's component name.
constexpr const char* kMenuItemClass = "TQVMenuItem";
constexpr std::string_view kItemComponentBase = "QVMenuItem";
// Each node stores its component's address under this role as a quintptr; ItemOf reads it back.
constexpr int kItemRole = Qt::UserRole;

const QString kSelectedPrefix = QStringLiteral("선택된 메뉴명: ");
const QString kNoneSelected = QStringLiteral("선택 메뉴 없음");

// The constructor sets this and the destructor clears it only while it still points at that
// editor, so destroying an older editor cannot clear a newer one.
TMenu_f* gOpenEditor = nullptr;

// An item without a Caption property gets an empty node text.
QString CaptionOf(const Component& item) {
    return item.HasProperty("Caption") ? components::FromCp949(item.GetText("Caption")) : QString();
}

// Makes an auto-raised square tool button of kButtonSize pixels with a standard style icon; the
// object name lets it be found by name.
QToolButton* ToolButton(QWidget* parent, const char* name, const QString& hint, QStyle::StandardPixmap glyph) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    button->setIcon(parent->style()->standardIcon(glyph));
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setAutoRaise(true);
    return button;
}

// Whether `node` is `ancestor` or lies below it.
bool Within(const QTreeWidgetItem* node, const QTreeWidgetItem* ancestor) {
    // This walks up the parent links, so its cost is the node's depth; a null node gives false.
    for (; node; node = node->parent())
        if (node == ancestor)
            return true;
    return false;
}

} // namespace

// window_ is the menu's window; new items are adopted by it and named uniquely within it, not
// within the menu.
TMenu_f::TMenu_f(QWidget* parent, Component& menu) : QDialog(parent), menu_(menu), window_(menu.window()) {
    setObjectName(QStringLiteral("Menu_f"));
    setWindowTitle(QStringLiteral("메뉴 관리"));
    resize(kEditorWidth, kEditorHeight);

    menuBar_ = new QMenuBar(this);
    // Non-native, so the bar stays inside the dialog (layout->setMenuBar places it) even on
    // platforms with a global menu bar.
    menuBar_->setNativeMenuBar(false);
    QMenu* mainMenu = menuBar_->addMenu(QStringLiteral("메뉴(&M)"));
    mainMenu->setObjectName(QStringLiteral("MainMenu1"));
    mainMenu->addAction(QStringLiteral("추가(&A)"), this, [this] { AddItem(); });
    mainMenu->addAction(QStringLiteral("하위 메뉴(&I)"), this, [this] { AddSubItem(); });
    mainMenu->addAction(QStringLiteral("삭제(&D)"), this, [this] { DeleteItem(); });
    // 확인 only accepts, because the edits are already in the model and there is nothing to apply.
    mainMenu->addAction(QStringLiteral("확인(&O)"), this, &QDialog::accept);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Ed_Pan"));
    panel->setFixedHeight(kPanelHeight);
    addBtn_ = ToolButton(panel, "AddBtn", QStringLiteral("추가"), QStyle::SP_FileDialogNewFolder);
    insBtn_ = ToolButton(panel, "InsBtn", QStringLiteral("하위 메뉴"), QStyle::SP_ArrowRight);
    delBtn_ = ToolButton(panel, "DelBtn", QStringLiteral("삭제"), QStyle::SP_TrashIcon);
    crtBtn_ = ToolButton(panel, "CrtBtn", QStringLiteral("확인"), QStyle::SP_DialogOkButton);
    selLbl_ = new QLabel(panel);
    selLbl_->setObjectName(QStringLiteral("Sel_Lbl"));
    QFont labelFont(QString::fromLatin1(components::kUiFontFamily));
    labelFont.setPixelSize(kLabelPixelSize);
    labelFont.setBold(true);
    selLbl_->setFont(labelFont);
    auto* panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(4, 4, 4, 4);
    for (QToolButton* button : {addBtn_, insBtn_, delBtn_, crtBtn_})
        panelLayout->addWidget(button);
    panelLayout->addWidget(selLbl_, 1);

    tree_ = new MenuTree(this);
    popup_ = new QMenu(tree_);
    popup_->setObjectName(QStringLiteral("MenuDeg_P"));
    popup_->addAction(QStringLiteral("추가             &A"), this, [this] { AddItem(); });
    popup_->addAction(QStringLiteral("삭제             &D"), this, [this] { DeleteItem(); });
    popup_->addSeparator();
    popup_->addAction(QStringLiteral("하위 메뉴      &I"), this, [this] { AddSubItem(); });
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The context-menu position comes in viewport coordinates, so it is mapped to global
    // coordinates from the viewport, not from the tree.
    connect(tree_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popup_->popup(tree_->viewport()->mapToGlobal(at)); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(panel);
    layout->addWidget(tree_, 1);

    connect(addBtn_, &QToolButton::clicked, this, [this] { AddItem(); });
    connect(insBtn_, &QToolButton::clicked, this, [this] { AddSubItem(); });
    connect(delBtn_, &QToolButton::clicked, this, [this] { DeleteItem(); });
    connect(crtBtn_, &QToolButton::clicked, this, &QDialog::accept);
    // The previous node is ignored; a null current node shows the none-selected text.
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { showSelected(ItemOf(node)); });
    connect(tree_, &MenuTree::dropRequested, this, &TMenu_f::Drop);

    // Only MenuItem children become nodes; each top-level item is appended to the roots and
    // fillNode then builds its subtree.
    for (Component* item : menu_.children())
        if (item->kind() == objects::kind::MenuItem)
            fillNode(*item, nodeOf(*item, nullptr, tree_->topLevelItemCount()));
    showSelected(nullptr);
    gOpenEditor = this;
}

TMenu_f::~TMenu_f() {
    if (gOpenEditor == this)
        gOpenEditor = nullptr;
}

TMenu_f* TMenu_f::Open() { return gOpenEditor; }

Component* TMenu_f::ItemOf(const QTreeWidgetItem* node) {
    // A node without this data converts to zero and so gives null.
    return node ? reinterpret_cast<Component*>(node->data(0, kItemRole).value<quintptr>()) : nullptr;
}

// Depth-first: each MenuItem child is appended at its parent node's current child count, so the
// tree keeps the model's order.
void TMenu_f::fillNode(Component& item, QTreeWidgetItem* node) {
    for (Component* sub : item.children())
        if (sub->kind() == objects::kind::MenuItem)
            fillNode(*sub, nodeOf(*sub, node, node->childCount()));
}

QTreeWidgetItem* TMenu_f::nodeOf(Component& item, QTreeWidgetItem* parentNode, int position) {
    auto* node = new QTreeWidgetItem({CaptionOf(item)});
    node->setData(0, kItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(&item)));
    node->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
    if (parentNode)
        parentNode->insertChild(position, node);
    else
        tree_->insertTopLevelItem(position, node);
    return node;
}

// The root (a null node) maps to menu_ itself, so top-level items are children of the menu
// component.
Component& TMenu_f::modelParentOf(QTreeWidgetItem* node) const {
    Component* item = ItemOf(node);
    return item ? *item : menu_;
}

// Names each item twice: a unique script name built from "메뉴0" in CP949, which is also its caption
// and the text the label shows, and a unique component name from kItemComponentBase.
Component& TMenu_f::newItem(Component& parent) {
    auto created = objects::MakeComponent(kMenuItemClass);
    const std::string name = objects::UniqueScriptName(window_, platform::codepage::utf8ToCp949("메뉴0"));
    created->SetQVName(name);
    created->SetName(objects::UniqueComponentName(window_, kItemComponentBase));
    created->Set("Caption", name);
    changed_ = true;
    return window_.Adopt(std::move(created), parent);
}

// The new item goes beside the selection, under the selected node's parent, which is the menu when
// a root is selected or nothing is; for example, with three roots and one of them selected, the
// new node goes in at position 3, the last root.
QTreeWidgetItem* TMenu_f::AddItem() {
    QTreeWidgetItem* selected = tree_->currentItem();
    QTreeWidgetItem* parentNode = selected ? selected->parent() : nullptr;
    Component& item = newItem(modelParentOf(parentNode));
    const int position = parentNode ? parentNode->childCount() : tree_->topLevelItemCount();
    return nodeOf(item, parentNode, position);
}

// With nothing selected, modelParentOf(null) is the menu and the node goes to the end of the
// roots, just as AddItem does.
QTreeWidgetItem* TMenu_f::AddSubItem() {
    QTreeWidgetItem* selected = tree_->currentItem();
    Component& item = newItem(modelParentOf(selected));
    QTreeWidgetItem* node = nodeOf(item, selected, selected ? selected->childCount() : tree_->topLevelItemCount());
    if (selected)
        selected->setExpanded(true);
    return node;
}

void TMenu_f::DeleteItem() {
    QTreeWidgetItem* selected = tree_->currentItem();
    Component* item = ItemOf(selected);
    if (!item)
        return;
    // Deleting the node also deletes every node below it, matching Release, which takes the item's
    // whole subtree, so no remaining node holds a freed item's address.
    delete selected;
    window_.Release(*item); // with every item below it
    changed_ = true;
    // After the deletion the label follows whichever node Qt has made current, or shows none.
    showSelected(ItemOf(tree_->currentItem()));
}

bool TMenu_f::Drop(QTreeWidgetItem* dragged, QTreeWidgetItem* target, bool onIcon) {
    // A node cannot move onto itself or below itself.
    if (!dragged || !target || Within(target, dragged))
        return false;
    Component& item = *ItemOf(dragged);
    QTreeWidgetItem* from = dragged->parent();
    // The node is detached first, so the insert index below is computed without it; for example,
    // dragging the first of roots A, B, C onto C's icon finds C at index 1, which gives B, A, C.
    if (from)
        from->removeChild(dragged);
    else
        tree_->takeTopLevelItem(tree_->indexOfTopLevelItem(dragged));

    if (onIcon) {
        QTreeWidgetItem* parentNode = target->parent();
        const int position = parentNode ? parentNode->indexOfChild(target) : tree_->indexOfTopLevelItem(target);
        if (parentNode)
            parentNode->insertChild(position, dragged);
        else
            tree_->insertTopLevelItem(position, dragged);
        // Reparent moves the item under the matching model parent, and MoveChild then gives it the
        // node's index, so the model order matches the tree.
        Component& parent = modelParentOf(parentNode);
        window_.Reparent(item, parent);
        parent.MoveChild(item, static_cast<std::size_t>(position));
    } else {
        // Elsewhere on the row the node becomes the target's last child, and the target is
        // expanded so the node stays in view; the model is only reparented here, with no
        // MoveChild.
        target->setExpanded(true);
        target->addChild(dragged);
        window_.Reparent(item, *ItemOf(target));
    }
    // The moved node stays current, so a following delete or drag acts on it.
    tree_->setCurrentItem(dragged);
    changed_ = true;
    return true;
}

void TMenu_f::showSelected(const Component* item) {
    // The label shows the item's QV name, not its caption.
    selLbl_->setText(kSelectedPrefix + (item ? components::FromCp949(item->QVName()) : kNoneSelected));
}

void TMenu_f::mousePressEvent(QMouseEvent* event) {
    // A click on the window's background shows no item.
    showSelected(nullptr);
    QDialog::mousePressEvent(event);
}

void TMenu_f::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // placed_ limits the centring to the first show, so a later show keeps the position the user
    // gave the dialog.
    if (placed_)
        return;
    placed_ = true;
    // Falls back to the primary screen while the dialog has no screen; frameGeometry includes the
    // frame, so the whole window is centred in the screen's available area.
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TMenu_f::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Leaving the editor closes it (the edits are in the model already). A popup of its own
    // or a drag in progress does not count as leaving.
    if (event->type() != QEvent::ActivationChange || isActiveWindow() || !isVisible())
        return;
    // The check waits one event-loop turn, because at the moment activation changes, the context
    // menu or a drag may not yet count as active; if the editor is active again or hidden by then,
    // nothing happens.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && !isActiveWindow() && !QApplication::activePopupWidget())
            accept();
    });
}

} // namespace hanu::editors
