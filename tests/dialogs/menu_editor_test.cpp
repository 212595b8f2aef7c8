// The menu editor's tree operations and drop rules, on a designed window's main menu, and
// the designed window's menu bar built from that menu.
#include "designer/designed_window.h"
#include "dialogs/modal_driver.h"
#include "editors/menu_editor/menu_editor.h"
#include "editors/menu_editor/menu_form.h"
#include "editors/menu_editor/menu_tree.h"
#include "objects/creation.h"
#include "support/cp949.h"

#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using hanu::editors::TMenu_f;
using hanu::objects::Component;
using hanu::test::cp949;

// The tree as text: "name(child child)" for each root, separated by blanks.
std::string Shape(QTreeWidgetItem* node) {
    // Each node is named by the model item it holds (ItemOf), not by its shown text, so a matching
    // string also shows the tree is still linked to the right components.
    std::string text = hanu::test::utf8(TMenu_f::ItemOf(node)->QVName());
    if (node->childCount() == 0)
        return text;
    text += "(";
    for (int i = 0; i < node->childCount(); ++i)
        text += (i ? " " : "") + Shape(node->child(i));
    return text + ")";
}

// Top-level items are joined by blanks with no parentheses around them, so the whole tree reads
// like "메뉴0(메뉴1(메뉴2) 메뉴3) 메뉴4".
std::string Shape(const QTreeWidget& tree) {
    std::string text;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        text += (i ? " " : "") + Shape(tree.topLevelItem(i));
    return text;
}

// The model's menu as text, in the same form.
std::string Shape(const Component& item, bool root) {
    // With root set, the menu component adds neither its own name nor parentheses. That makes
    // Shape(menu, true) the same form as the tree's string, so the two can be compared directly.
    std::string text = root ? std::string() : hanu::test::utf8(item.QVName());
    if (item.children().empty())
        return text;
    if (!root)
        text += "(";
    for (std::size_t i = 0; i < item.children().size(); ++i)
        text += (i ? " " : "") + Shape(*item.children()[i], false);
    return root ? text : text + ")";
}

// Searches the whole tree for an exact match on the shown text and returns the first hit, or null
// when no item has that text; the names built here are unique, so the first hit is the only one.
QTreeWidgetItem* Node(QTreeWidget& tree, const char* name) {
    for (QTreeWidgetItem* node : tree.findItems(QString::fromUtf8(name), Qt::MatchExactly | Qt::MatchRecursive))
        return node;
    return nullptr;
}

// The members are set up in declaration order: menu is bound to the main menu of the window made
// just above it, so window must stay first.
struct MenuFixture : ::testing::Test {
    std::unique_ptr<Component> window = hanu::objects::NewWindow("QVForm", "Form0");
    Component& menu = hanu::editors::MainMenuOf(*window);
    // Ensures the screen application exists before any test builds a widget.
    MenuFixture() { hanu::test::EnsureScreenApplication(); }

    // An editor on a menu made of: 메뉴0(메뉴1(메뉴2) 메뉴3) 메뉴4 (sub-items as written).
    std::unique_ptr<TMenu_f> Built() {
        // AddItem puts the new item beside the current one, or at the top level when nothing is
        // current. AddSubItem puts it under the current one. Names count up (메뉴0, 메뉴1, …) in the
        // order items are made.
        auto editor = std::make_unique<TMenu_f>(nullptr, menu);
        QTreeWidget& tree = *editor->tree();
        QTreeWidgetItem* first = editor->AddItem();
        tree.setCurrentItem(first);
        QTreeWidgetItem* second = editor->AddSubItem();
        tree.setCurrentItem(second);
        // The expected shape shows that adding does not change the current item: 메뉴1 is still
        // current, so 메뉴2 goes under it and the next AddItem lands beside it.
        editor->AddSubItem();
        editor->AddItem(); // beside 메뉴1: 메뉴3 under 메뉴0
        // Clearing the selection makes the fifth item, 메뉴4, a top-level item after 메뉴0.
        tree.setCurrentItem(nullptr);
        editor->AddItem();
        return editor;
    }
};

// Three clicks with nothing selected give three top-level items, and the model gets the same
// items. The caption is the item's name in CP949, and the item belongs to the designed window.
TEST_F(MenuFixture, AddingItemsNamesThemInTurn) {
    TMenu_f editor(nullptr, menu);
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("메뉴 관리"));
    EXPECT_EQ(editor.selectedLabel()->text(), QStringLiteral("선택된 메뉴명: 선택 메뉴 없음"));
    for (int i = 0; i < 3; ++i)
        editor.addButton()->click();
    EXPECT_EQ(Shape(*editor.tree()), "메뉴0 메뉴1 메뉴2");
    EXPECT_EQ(Shape(menu, true), "메뉴0 메뉴1 메뉴2");
    const Component* item = TMenu_f::ItemOf(editor.tree()->topLevelItem(0));
    EXPECT_EQ(item->kind(), hanu::objects::kind::MenuItem);
    EXPECT_EQ(item->GetText("Caption"), cp949("메뉴0"));
    EXPECT_EQ(&item->window(), window.get());
    EXPECT_TRUE(editor.changed());

    editor.tree()->setCurrentItem(editor.tree()->topLevelItem(1));
    EXPECT_EQ(editor.selectedLabel()->text(), QStringLiteral("선택된 메뉴명: 메뉴1"));
    // A click at the dialog's lower-left corner, away from the tree, clears the selection, and the
    // label returns to its "no menu selected" text.
    QTest::mouseClick(&editor, Qt::LeftButton, {}, QPoint(1, editor.height() - 1));
    EXPECT_EQ(editor.selectedLabel()->text(), QStringLiteral("선택된 메뉴명: 선택 메뉴 없음"));
}

// A label already called 메뉴0 in the same window pushes the first menu item on to 메뉴1, so the names
// are kept unique across all of the window's components, not only among menu items.
TEST_F(MenuFixture, ANameInUseIsSkipped) {
    Component& label = hanu::objects::CreateObject(hanu::objects::kind::Label, *window, {0, 0, 40, 20});
    label.SetQVName(cp949("메뉴0"));
    TMenu_f editor(nullptr, menu);
    editor.AddItem();
    EXPECT_EQ(Shape(*editor.tree()), "메뉴1");
}

TEST_F(MenuFixture, SubItemsAndTheirPlaces) {
    auto editor = Built();
    EXPECT_EQ(Shape(*editor->tree()), "메뉴0(메뉴1(메뉴2) 메뉴3) 메뉴4");
    EXPECT_EQ(Shape(menu, true), "메뉴0(메뉴1(메뉴2) 메뉴3) 메뉴4");
    // Adding a sub-item leaves its parent expanded.
    EXPECT_TRUE(Node(*editor->tree(), "메뉴0")->isExpanded());
}

TEST_F(MenuFixture, DeletingFreesTheWholeSubtree) {
    auto editor = Built();
    // Menu items count among the window's components. Deleting 메뉴1 also removes its child 메뉴2, so
    // the count drops by two.
    const std::size_t before = window->components().size();
    editor->tree()->setCurrentItem(Node(*editor->tree(), "메뉴1"));
    editor->deleteButton()->click();
    EXPECT_EQ(Shape(*editor->tree()), "메뉴0(메뉴3) 메뉴4");
    EXPECT_EQ(Shape(menu, true), "메뉴0(메뉴3) 메뉴4");
    EXPECT_EQ(window->components().size(), before - 2);
    // With nothing selected nothing goes.
    editor->tree()->setCurrentItem(nullptr);
    // DeleteItem with no current item leaves both the tree and the model as they were.
    editor->DeleteItem();
    EXPECT_EQ(Shape(menu, true), "메뉴0(메뉴3) 메뉴4");
}

TEST_F(MenuFixture, DropRules) {
    struct Case {
        const char* dragged;
        const char* target;
        bool onIcon;
        const char* shape;
    } cases[] = {
        // On the icon: just before the target, as its sibling.
        {"메뉴4", "메뉴0", true, "메뉴4 메뉴0(메뉴1(메뉴2) 메뉴3)"},
        {"메뉴4", "메뉴3", true, "메뉴0(메뉴1(메뉴2) 메뉴4 메뉴3)"},
        {"메뉴3", "메뉴1", true, "메뉴0(메뉴3 메뉴1(메뉴2)) 메뉴4"},
        // Elsewhere on the row: the target's last child, with its own sub-items in order.
        {"메뉴0", "메뉴4", false, "메뉴4(메뉴0(메뉴1(메뉴2) 메뉴3))"},
        {"메뉴1", "메뉴4", false, "메뉴0(메뉴3) 메뉴4(메뉴1(메뉴2))"},
        {"메뉴2", "메뉴0", false, "메뉴0(메뉴1 메뉴3 메뉴2) 메뉴4"},
        // Onto itself, a direct child or a deeper one: nothing happens.
        {"메뉴0", "메뉴0", false, "메뉴0(메뉴1(메뉴2) 메뉴3) 메뉴4"},
        {"메뉴0", "메뉴1", false, "메뉴0(메뉴1(메뉴2) 메뉴3) 메뉴4"},
        {"메뉴0", "메뉴1", true, "메뉴0(메뉴1(메뉴2) 메뉴3) 메뉴4"},
        {"메뉴0", "메뉴2", false, "메뉴0(메뉴1(메뉴2) 메뉴3) 메뉴4"},
    };
    // A drop changes the tree, so each case builds the same five-item menu again. The previous
    // case's editor lives only for one loop pass, so it is gone before its window is replaced.
    for (const Case& c : cases) {
        // A fresh window for each case.
        window = hanu::objects::NewWindow("QVForm", "Form0");
        Component& fresh = hanu::editors::MainMenuOf(*window);
        auto editor = std::make_unique<TMenu_f>(nullptr, fresh);
        QTreeWidget& tree = *editor->tree();
        tree.setCurrentItem(editor->AddItem());
        tree.setCurrentItem(editor->AddSubItem());
        editor->AddSubItem();
        editor->AddItem();
        tree.setCurrentItem(nullptr);
        editor->AddItem();
        // Drop takes the dragged and target items directly, so the placement rules are tested
        // apart from any mouse geometry.
        editor->Drop(Node(tree, c.dragged), Node(tree, c.target), c.onIcon);
        EXPECT_EQ(Shape(tree), c.shape) << c.dragged << " on " << c.target;
        EXPECT_EQ(Shape(fresh, true), c.shape) << c.dragged << " on " << c.target;
    }
}

TEST_F(MenuFixture, ADropFromTheMouseTellsTheIconFromTheRow) {
    auto editor = Built();
    editor->resize(360, 420);
    editor->show();
    hanu::editors::MenuTree& tree = *editor->tree();
    QTreeWidgetItem* target = Node(tree, "메뉴4");
    const QRect row = tree.visualItemRect(target);
    // The hit test is on screen positions: 8 pixels in from the row's left edge counts as the
    // icon, and 4 pixels in from its right edge does not.
    EXPECT_TRUE(tree.onIcon(*target, QPoint(row.left() + 8, row.center().y())));
    EXPECT_FALSE(tree.onIcon(*target, QPoint(row.right() - 4, row.center().y())));

    // Let go on the row's text, then on an icon.
    tree.setCurrentItem(Node(tree, "메뉴3"));
    // dropAt drags the current item (메뉴3) to the given point. On the row's text it becomes 메뉴4's
    // last child.
    tree.dropAt(QPoint(row.right() - 4, row.center().y()));
    EXPECT_EQ(Shape(tree), "메뉴0(메뉴1(메뉴2)) 메뉴4(메뉴3)");
    // The rectangle is read again because the first drop moved the rows. A drop on 메뉴0's icon then
    // puts 메뉴3 before it as a sibling.
    const QRect first = tree.visualItemRect(Node(tree, "메뉴0"));
    tree.dropAt(QPoint(first.left() + 8, first.center().y()));
    EXPECT_EQ(Shape(tree), "메뉴3 메뉴0(메뉴1(메뉴2)) 메뉴4");
    // SaveDialogShot is declared only when HANU_ARTIFACTS_DIR is defined.
    hanu::test::SaveDialogShot(*editor, "menu-editor");
}

TEST_F(MenuFixture, EditWindowMenuReportsAChangeAndSelectsNothing) {
    hanu::project::EnvironmentBus bus;
    std::vector<Component*> selected;
    bus.SetHandler(hanu::project::UM_SELECT_OBJECT,
                   [&](const std::any& argument) { selected.push_back(std::any_cast<Component*>(argument)); });
    // The answer is armed before the modal call: its timer fires only once the dialog's own event
    // loop is running.
    hanu::test::WhenModal<TMenu_f>([](TMenu_f& editor) { editor.closeButton()->click(); });
    // The result reports whether the menu changed, so closing without edits gives false.
    EXPECT_FALSE(hanu::editors::EditWindowMenu(nullptr, *window, &bus));
    hanu::test::WhenModal<TMenu_f>([](TMenu_f& editor) {
        EXPECT_EQ(TMenu_f::Open(), &editor);
        editor.AddItem();
        editor.reject(); // leaving any way keeps the edits
    });
    EXPECT_TRUE(hanu::editors::EditWindowMenu(nullptr, *window, &bus));
    EXPECT_EQ(TMenu_f::Open(), nullptr);
    EXPECT_EQ(Shape(menu, true), "메뉴0");
    // Pump delivers the queued UM_SELECT_OBJECT messages: one selection of nothing for each of the
    // two editor calls.
    bus.Pump();
    EXPECT_EQ(selected, (std::vector<Component*>{nullptr, nullptr}));
}

TEST_F(MenuFixture, TheDesignedWindowShowsTheMenuAndAClickSelectsTheItem) {
    auto editor = Built();
    // Destroying the editor keeps its items in the model, and the designed window builds its menu
    // bar from the model alone.
    editor.reset();
    hanu::project::EnvironmentBus bus;
    std::vector<Component*> selected;
    bus.SetHandler(hanu::project::UM_SELECT_OBJECT,
                   [&](const std::any& argument) { selected.push_back(std::any_cast<Component*>(argument)); });
    hanu::designer::DesignedWindow view(*window, bus, nullptr);
    // SyncAll builds the window's widgets, the menu bar among them. The two top-level items give
    // two bar entries, and 메뉴0's menu holds 메뉴1 (with its submenu) and 메뉴3.
    view.SyncAll();
    QMenuBar* bar = view.findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0]->text(), QStringLiteral("메뉴0"));
    QMenu* first = bar->actions()[0]->menu();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->actions().size(), 2);
    ASSERT_TRUE(first->actions()[0]->menu());
    EXPECT_EQ(first->actions()[0]->menu()->actions()[0]->text(), QStringLiteral("메뉴2"));

    // Triggering a leaf action queues a selection of its component, and Pump then delivers them in
    // the order they were triggered.
    first->actions()[1]->trigger(); // 메뉴3
    bar->actions()[1]->trigger();   // 메뉴4
    bus.Pump();
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0]->QVName(), cp949("메뉴3"));
    EXPECT_EQ(selected[1]->QVName(), cp949("메뉴4"));
}

} // namespace
