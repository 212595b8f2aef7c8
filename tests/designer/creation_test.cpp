/*
 * Drives the designer through the shared fixture with Qt test events. Drags and clicks on the
 * designed window's client area, or on an object's view, create an object of the kind the test
 * chose on the palette. The test then reads the model's bounds and names, pumps the environment
 * bus so the posted messages reach the host's current object, and checks that the views follow the
 * model. Later tests cover selection by clicks and arrow keys, the popup menu and the close
 * question, and the tiled backdrop and palette glyph. Each test builds its own fixture, so no
 * state passes between tests.
 */
#include "design_fixture.h"

#include "designer/object_views.h"
#include "designer/palette_glyphs.h"
#include "designer/tile.h"
#include "objects/object_kind.h"
#include "project/environment_messages.h"
#include "support/cp949.h"
#include "support/qt_screen.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace hanu {
namespace {

using objects::Component;
namespace kind = objects::kind;

// Narrows the property to int so that EXPECT_EQ compares it with plain int literals.
int intOf(const Component& c, const char* name) { return static_cast<int>(c.GetInteger(name)); }

// Drags with the left button on a widget from one point to another (its coordinates).
void drag(QWidget& on, QPoint from, QPoint to) {
    // The move half way and the move to the end point give the surface motion between press and
    // release, so it sees a drag and not a bare click.
    QTest::mousePress(&on, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(&on, (from + to) / 2);
    QTest::mouseMove(&on, to);
    QTest::mouseRelease(&on, Qt::LeftButton, Qt::NoModifier, to);
    // Lets the work queued by the release run before the caller reads the model.
    QApplication::processEvents();
}

// A new object is appended as its parent's last child, which makes this the newest creation. It
// returns null for a childless parent so ASSERT_NE can catch a creation that did not happen.
Component* lastChild(Component& parent) { return parent.children().empty() ? nullptr : parent.children().back(); }

TEST(Designer, DraggingWithTheEditToolCreatesEditsWithTheDraggedBoundsAndNames) {
    test::DesignFixture f;
    QWidget* client = f.view->clientArea();

    f.tool.kind = kind::Edit;
    // From (20, 30) to (150, 52): left 20, top 30, width 150 − 20 = 130, height 52 − 30 = 22.
    drag(*client, {20, 30}, {150, 52});
    Component* first = lastChild(*f.window);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->kind(), kind::Edit);
    // Display names are numbered per kind from 0. Identifiers drop the number for the first
    // object, so here "QVEdit" and later "QVEdit1".
    EXPECT_EQ(first->QVName(), test::cp949("에디트0"));
    EXPECT_EQ(first->Name(), "QVEdit");
    EXPECT_EQ(intOf(*first, "Left"), 20);
    EXPECT_EQ(intOf(*first, "Top"), 30);
    EXPECT_EQ(intOf(*first, "Width"), 130);
    EXPECT_EQ(intOf(*first, "Height"), 22);
    // After a creation the surface calls ReleasePaletteButtons, which resets ChosenTool to
    // NoObject, so each new creation has to set the kind again.
    EXPECT_EQ(f.tool.kind, kind::NoObject) << "one object per palette choice";

    // Dragging from bottom-right to top-left gives the same normalised rectangle.
    f.tool.kind = kind::Edit;
    // Left = min(200, 60) = 60, top = min(120, 90) = 90, width = 200 − 60 = 140, height = 120 − 90
    // = 30.
    drag(*client, {200, 120}, {60, 90});
    Component* second = lastChild(*f.window);
    EXPECT_EQ(second->QVName(), test::cp949("에디트1"));
    EXPECT_EQ(second->Name(), "QVEdit1");
    EXPECT_EQ(intOf(*second, "Left"), 60);
    EXPECT_EQ(intOf(*second, "Top"), 90);
    EXPECT_EQ(intOf(*second, "Width"), 140);

    // Each creation posts 2039 and 2040 with the new object, which becomes current.
    f.bus.Pump();
    EXPECT_EQ(f.host.current, second);
    // Each creation marks the project modified at least once, so two creations give at least 2.
    EXPECT_GE(f.host.modified, 2);

    // The views show what the model holds.
    auto* edit = qobject_cast<QLineEdit*>(f.view->ViewOf(second));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("에디트1"));
    // The view's rectangle is the model's 60, 90, 140, 30 from the second drag.
    EXPECT_EQ(edit->geometry(), QRect(60, 90, 140, 30));
    EXPECT_EQ(edit->focusPolicy(), Qt::NoFocus);
    test::SaveScreen("designer-two-edits");
}

TEST(Designer, AClickWithoutMovingGivesTheDefaultSizeAndObjectsGoIntoTheirContainer) {
    test::DesignFixture f;
    QWidget* client = f.view->clientArea();

    f.tool.kind = kind::Panel;
    // The drag makes a 200 × 120 panel at (100, 50) on the window.
    drag(*client, {100, 50}, {300, 170});
    Component* panel = lastChild(*f.window);
    ASSERT_EQ(panel->kind(), kind::Panel);
    QWidget* panelView = f.view->ViewOf(panel);
    ASSERT_NE(panelView, nullptr);

    // A label dragged inside the panel belongs to the panel, in its coordinates.
    f.tool.kind = kind::Label;
    // Points are in the panel view's coordinates, so the label's Left is 10 relative to the panel,
    // not 110.
    drag(*panelView, {10, 10}, {90, 34});
    Component* label = lastChild(*panel);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->kind(), kind::Label);
    EXPECT_EQ(label->parent(), panel);
    EXPECT_EQ(intOf(*label, "Left"), 10);
    // The label's view is parented to the panel's view, just as the label's model is parented to
    // the panel.
    EXPECT_EQ(f.view->ViewOf(label)->parentWidget(), panelView);

    // A click with the timer tool on the panel 30 pixels from its left edge places a
    // 32 × 32 timer on the window at the panel's left + 30.
    f.tool.kind = kind::Timer;
    // The click lands at (30, 20) inside the panel. In window coordinates that is 100 + 30 = 130
    // and 50 + 20 = 70, and the timer goes on the window, not into the panel.
    QTest::mouseClick(panelView, Qt::LeftButton, Qt::NoModifier, {30, 20});
    QApplication::processEvents();
    Component* timer = lastChild(*f.window);
    ASSERT_EQ(timer->kind(), kind::Timer);
    EXPECT_EQ(timer->parent(), f.window.get());
    EXPECT_EQ(intOf(*timer, "Left"), 130);
    EXPECT_EQ(intOf(*timer, "Top"), 70);
    EXPECT_EQ(f.view->ViewOf(timer)->size(), QSize(32, 32));
    // Numbering is per kind, so this first timer gets 0 even though a panel and a label already
    // exist.
    EXPECT_EQ(timer->QVName(), test::cp949("시계0"));

    // A click (no drag) with the button tool: its default size at the click point.
    f.tool.kind = kind::BitBtn;
    // A click without movement uses the kind's default size; for the button that is 80 × 30,
    // placed at the click point.
    QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, {20, 200});
    QApplication::processEvents();
    Component* button = lastChild(*f.window);
    ASSERT_EQ(button->kind(), kind::BitBtn);
    EXPECT_EQ(intOf(*button, "Width"), 80);
    EXPECT_EQ(intOf(*button, "Height"), 30);
    EXPECT_EQ(intOf(*button, "Left"), 20);
    test::SaveScreen("designer-panel-label-timer-button");
}

TEST(Designer, WithAToolChosenADragOnASelectedContainerCreatesInsideIt) {
    test::DesignFixture f;
    f.tool.kind = kind::Panel;
    // The drag makes a 200 × 120 panel at (100, 50), as in the previous test.
    drag(*f.view->clientArea(), {100, 50}, {300, 170});
    // Pumping makes the new panel current, and that is what gives it a selection frame.
    f.bus.Pump();
    Component* panel = lastChild(*f.window);
    ASSERT_EQ(f.host.current, panel) << "the new panel is selected";
    const auto frames = f.surface->selection().Current()->frames();
    ASSERT_EQ(frames.size(), 1u);

    // The press lands on the panel's selection frame, which lies over the panel.
    f.tool.kind = kind::Label;
    // Maps the panel's origin through global coordinates into the frame's coordinates, so that
    // offset + (10, 10) on the frame is (10, 10) in the panel.
    const QPoint offset = frames[0]->mapFromGlobal(f.view->ViewOf(panel)->mapToGlobal(QPoint(0, 0)));
    drag(*frames[0], offset + QPoint(10, 10), offset + QPoint(90, 34));
    Component* label = lastChild(*panel);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->kind(), kind::Label);
    EXPECT_EQ(intOf(*label, "Left"), 10);
    EXPECT_EQ(intOf(*label, "Top"), 10);
    // The press lands on the frame, yet it creates an object and does not start a move of the
    // panel.
    EXPECT_EQ(intOf(*panel, "Left"), 100) << "the panel does not move";
    EXPECT_EQ(intOf(*panel, "Top"), 50);
}

TEST(Designer, EveryPaletteKindGetsAViewThatFollowsTheModel) {
    test::DesignFixture f;
    // The window is enlarged to 760 × 520 so that every kind fits in rows, and SyncAll carries the
    // new size to the view.
    f.window->Set("ClientWidth", std::int64_t{760});
    f.window->Set("ClientHeight", std::int64_t{520});
    f.window->Set("Left", std::int64_t{10});
    f.window->Set("Top", std::int64_t{10});
    f.view->SyncAll();
    const objects::ObjectKind kinds[] = {
        kind::Edit,  kind::Memo,   kind::CheckBox,   kind::RadioButton, kind::ListBox,  kind::ComboBox,
        kind::GroupBox, kind::Panel, kind::BitBtn,   kind::StringGrid,  kind::ScrollBar, kind::Splitter,
        kind::ProgressBar, kind::Label, kind::Dock,  kind::Toolbar,     kind::FileVw,   kind::DirTree,
        kind::MulImage, kind::MediaPlayer, kind::OleContainer, kind::MultiBtn, kind::MultiLabel, kind::AniGif,
        kind::DBGrid, kind::Function, kind::Timer,   kind::OSDialog,    kind::ColorDialog, kind::FontDialog,
        kind::PrintDialog, kind::PowCvs, kind::Table, kind::SQL};
    int x = 8;
    int y = 8;
    for (const objects::ObjectKind k : kinds) {
        const auto defaults = objects::CreationDefaultsOf(k);
        // Width falls back to 100 and height to 20 when a kind's default is not positive, then
        // they are capped at 150 and 90. For example, a kind with default width 0 gets 100.
        const int width = std::min(defaults.width > 0 ? defaults.width : 100, 150);
        const int height = std::min(defaults.height > 0 ? defaults.height : 20, 90);
        // Wraps to a new row when the object would pass x = 750. The 96-pixel row pitch is the
        // 90-pixel height cap plus a 6-pixel gap.
        if (x + width > 750) {
            x = 8;
            y += 96;
        }
        Component& object = objects::CreateObject(k, *f.window, {x, y, width, height});
        // CreateObject changes only the model; AddObjectView builds the widget for it.
        f.view->AddObjectView(object);
        QWidget* view = f.view->ViewOf(&object);
        ASSERT_NE(view, nullptr) << int(k);
        // The view maps back to its model object.
        EXPECT_EQ(designer::ComponentOfView(view), &object);
        EXPECT_EQ(view->pos(), QPoint(x, y)) << int(k);
        x += width + 8;
    }
    // A change of the model shows after a sync.
    Component& label = objects::CreateObject(kind::Label, *f.window, {600, 480, 120, 24});
    f.view->AddObjectView(label);
    // The caption is stored in cp949, while the QLabel shows the same text as a Unicode QString.
    label.Set("Caption", test::cp949("안녕하세요"));
    f.view->SyncObject(label);
    EXPECT_EQ(qobject_cast<QLabel*>(f.view->ViewOf(&label))->text(), QStringLiteral("안녕하세요"));
    QApplication::processEvents();
    test::SaveScreen("designer-every-kind");
    test::SaveScreenshot(*f.view, "designer-every-kind-window");
}

TEST(Designer, WithoutAToolAPressSelectsAndTheSecondPressOnlyRefreshesTheEditor) {
    test::DesignFixture f;
    Component& edit = objects::CreateObject(kind::Edit, *f.window, {10, 10, 100, 20});
    f.view->AddObjectView(edit);
    std::vector<Component*> shown;
    designer::SurfaceHooks hooks;
    // Records every call the surface makes to show an object in the property editor, including
    // null.
    hooks.showInEditor = [&](Component* c) { shown.push_back(c); };
    f.surface->setHooks(hooks);

    QTest::mouseClick(f.view->ViewOf(&edit), Qt::LeftButton, Qt::NoModifier, {5, 5});
    f.bus.Pump();
    EXPECT_EQ(f.host.current, &edit);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back(), &edit);

    // A click on the already current edit still calls showInEditor, so the count rises to 2 while
    // the current object stays the same.
    QTest::mouseClick(f.view->ViewOf(&edit), Qt::LeftButton, Qt::NoModifier, {5, 5});
    f.bus.Pump();
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(f.host.current, &edit);

    // A press on the window itself: no object is current.
    QTest::mouseClick(f.view->clientArea(), Qt::LeftButton, Qt::NoModifier, {300, 250});
    f.bus.Pump();
    EXPECT_EQ(f.host.current, nullptr);

    // No current window: 2040 leaves the editor empty.
    f.host.window = nullptr;
    f.bus.Post(project::UM_SELECT_OBJECT, &edit);
    f.bus.Pump();
    EXPECT_EQ(f.host.current, nullptr);
    EXPECT_EQ(shown.back(), nullptr);
}

TEST(Designer, ArrowKeysSelectTheNearestObjectAndEscapeGoesToTheParent) {
    test::DesignFixture f;
    Component& a = objects::CreateObject(kind::Edit, *f.window, {100, 100, 60, 20});
    // b lies far below a but has the greater left edge of the two objects whose left is below 100.
    Component& b = objects::CreateObject(kind::Edit, *f.window, {40, 250, 40, 20}); // left 40, far below
    Component& c = objects::CreateObject(kind::Edit, *f.window, {5, 10, 10, 20});
    Component& panel = objects::CreateObject(kind::Panel, *f.window, {200, 20, 250, 100});
    // inner belongs to the panel, and only the window's direct children get views here.
    Component& inner = objects::CreateObject(kind::CheckBox, panel, {150, 10, 80, 18}); // left 150 in the panel
    for (Component* o : {&a, &b, &c, &panel})
        f.view->AddObjectView(*o);
    // Activating the window lets the key clicks below reach the view.
    f.view->activateWindow();
    f.host.current = &a;

    QTest::keyClick(f.view, Qt::Key_Left);
    f.bus.Pump();
    // From a (left 100), the candidates to the left are b (40) and c (5), and b has the greater
    // left edge.
    EXPECT_EQ(f.host.current, &b) << "greatest left below 100, whatever its vertical distance";
    QTest::keyClick(f.view, Qt::Key_Left);
    f.bus.Pump();
    EXPECT_EQ(f.host.current, &c);
    // From c (left 5), no object has a smaller left edge.
    QTest::keyClick(f.view, Qt::Key_Left);
    f.bus.Pump();
    EXPECT_EQ(f.host.current, &c) << "no candidate: the current object stays";

    f.host.current = &inner;
    // Escape moves from inner to its parent panel. From the panel the parent is the window, and
    // then no object is current.
    QTest::keyClick(f.view, Qt::Key_Escape);
    f.bus.Pump();
    EXPECT_EQ(f.host.current, &panel);
    QTest::keyClick(f.view, Qt::Key_Escape);
    f.bus.Pump();
    EXPECT_EQ(f.host.current, nullptr);
}

TEST(Designer, ThePopupMenuHasItsItemsAndTheSurfaceAsksBeforeClosing) {
    test::DesignFixture f;
    QMenu& popup = f.surface->objPopup();
    QStringList captions;
    // Separators are skipped, so the captions list holds only the ten items.
    for (QAction* action : popup.actions())
        if (!action->isSeparator())
            captions << action->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("위치 맞추기"), QStringLiteral("크기 맞추기"),
                                     QStringLiteral("간격 맞추기"), QStringLiteral("되살리기"), QStringLiteral("복사"),
                                     QStringLiteral("잘라내기"), QStringLiteral("붙여넣기"), QStringLiteral("삭제"),
                                     QStringLiteral("위에 덮어"), QStringLiteral("밑에 깔아")}));
    // The alignment items are found by object name and stay hidden when there is no selection.
    for (const char* name : {"Pos_Align", "Size_Align", "Tab_Align"}) {
        const QList<QAction*> actions = popup.actions();
        const auto found = std::find_if(actions.begin(), actions.end(),
                                        [&](QAction* a) { return a->objectName() == QLatin1String(name); });
        ASSERT_NE(found, actions.end()) << name;
        EXPECT_FALSE((*found)->isVisible()) << "shown only for a multiple selection";
    }
    // The index counts separators too, so it shifts if an action is inserted above.
    EXPECT_EQ(popup.actions()[4]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));

    // Answer 2 keeps the environment open; another answer closes the project and the surface.
    f.host.askAnswer = 2;
    // The fixture's host returns askAnswer from AskSaveProject; the close counter shows whether
    // CloseProject ran.
    EXPECT_FALSE(f.surface->close());
    EXPECT_EQ(f.host.closed, 0);
    f.host.askAnswer = 7;
    EXPECT_TRUE(f.surface->close());
    EXPECT_EQ(f.host.closed, 1);
}

TEST(Designer, TheBackdropIsTiledAndNonVisualObjectsShowTheirPaletteGlyph) {
    test::EnsureScreenApplication();
    designer::TTile tile;
    QPixmap square(10, 10);
    square.fill(Qt::red);
    // A 10 × 10 red tile is repeated over a 35 × 25 backdrop.
    tile.SetTile(square);
    tile.resize(35, 25);
    tile.MakeTiles();
    const QImage picture = tile.Picture().toImage();
    // (34, 24) lies in the fourth column and third row of tiles, inside a partial tile, so partial
    // tiles at the edge are painted too.
    EXPECT_EQ(picture.pixelColor(34, 24), QColor(Qt::red));

    tile.SetTile(QPixmap());
    tile.MakeTiles(); // a tile of zero size draws nothing and does not hang
    // With an empty tile the picture keeps the widget's size.
    EXPECT_EQ(tile.Picture().size(), QSize(35, 25));

    const QImage glyph = designer::PaletteGlyph(kind::Timer).toImage();
    EXPECT_EQ(glyph.size(), QSize(24, 24));
    // The glyph's centre pixel is not fully transparent, which shows that something was drawn.
    EXPECT_NE(glyph.pixelColor(12, 12).alpha(), 0);
}

} // namespace
} // namespace hanu
