// The selection driven as a user drives it on the design surface: clicks, Shift+clicks,
// dragging a frame, the editing keys and the popup menu.
#include "design_fixture.h"
#include "selection_host_fixture.h"

#include "designer/selection/surface_selection.h"
#include "objects/editing/bounds.h"
#include "support/cp949.h"
#include "support/qt_screen.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace hanu {
namespace {

using objects::Component;
namespace kind = objects::kind;

QRect boundsOf(const Component& c) {
    const objects::Rect r = objects::editing::BoundsOf(c);
    return QRect(r.left, r.top, r.width, r.height);
}

struct SurfaceFixture : test::DesignFixture {
    Component& a = objects::CreateObject(kind::BitBtn, *window, {20, 20, 80, 30});
    Component& b = objects::CreateObject(kind::BitBtn, *window, {150, 70, 90, 30});
    Component& c = objects::CreateObject(kind::BitBtn, *window, {60, 150, 70, 40});

    SurfaceFixture() {
        for (Component* o : {&a, &b, &c})
            view->AddObjectView(*o);
        view->activateWindow();
        QApplication::processEvents();
    }
    designer::TQVMovSizs& frames() { return *surface->selection().Current(); }
    void click(Component& o, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(view->ViewOf(&o), Qt::LeftButton, modifiers, {5, 5});
        bus.Pump();
    }
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Keys go to the widget with the focus, as the platform sends them.
        QWidget* focus = QApplication::focusWidget();
        QWidget* target = focus && focus->window() == view ? focus : view;
        QTest::keyClick(target, static_cast<Qt::Key>(k), modifiers);
        bus.Pump();
    }
    QAction* popupItem(const char* name) { return surface->objPopup().findChild<QAction*>(QString::fromLatin1(name)); }
    // Where an object's view stands in the stacking order of its parent's views.
    qsizetype stackIndex(Component& o) {
        QWidget* v = view->ViewOf(&o);
        return v->parentWidget()->children().indexOf(v);
    }
    // The client area's point at a screen offset from its top-left corner, seen by a widget.
    QPoint clientPoint(QWidget& widget, QPoint offset) {
        return widget.mapFromGlobal(view->clientArea()->mapToGlobal(offset));
    }
};

TEST(SelectionOnTheSurface, ClickSelectsAndShiftClickAddsWithTheAlignmentMenus) {
    SurfaceFixture f;
    f.click(f.a);
    ASSERT_EQ(f.frames().frames().size(), 1u);
    EXPECT_EQ(&f.frames().frames()[0]->CtrlComponent(), &f.a);
    f.click(f.b, Qt::ShiftModifier);
    f.click(f.c, Qt::ShiftModifier);
    ASSERT_EQ(f.frames().frames().size(), 3u);
    EXPECT_TRUE(f.popupItem("Pos_Align")->isVisible());

    // Align left and equal widths through the popup menu.
    f.popupItem("Left_A")->trigger();
    f.popupItem("WSMax_A")->trigger();
    for (Component* o : {&f.a, &f.b, &f.c}) {
        EXPECT_EQ(boundsOf(*o).left(), 20);
        EXPECT_EQ(boundsOf(*o).width(), 90);
        EXPECT_EQ(f.view->ViewOf(o)->geometry(), boundsOf(*o));
    }
    f.bus.Pump();
    EXPECT_GT(f.host.modified, 0);
    test::SaveScreenshot(*f.view, "selection_surface_multiple");

    // A plain click on the window clears the selection.
    QTest::mouseClick(f.view->clientArea(), Qt::LeftButton, Qt::NoModifier, {400, 280});
    f.bus.Pump();
    EXPECT_TRUE(f.frames().frames().empty());
    EXPECT_FALSE(f.popupItem("Pos_Align")->isVisible());

    // 2043 frames the current object again.
    f.host.current = &f.b;
    f.bus.Post(project::UM_SELECTION_REFRESH);
    f.bus.Pump();
    ASSERT_EQ(f.frames().frames().size(), 1u);
    EXPECT_EQ(&f.frames().frames()[0]->CtrlComponent(), &f.b);
}

TEST(SelectionOnTheSurface, DraggingAFrameMovesTheObjectAndDeleteWaits) {
    SurfaceFixture f;
    f.click(f.a);
    designer::TQVMovSiz* frame = f.frames().frames().at(0);
    QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, {30, 15});
    QTest::mouseMove(frame, {50, 35});
    EXPECT_TRUE(f.frames().Dragging());
    // Delete while dragging deletes nothing.
    f.key(Qt::Key_Delete);
    EXPECT_NE(objects::editing::FindComponent(*f.window, f.a.Name()), nullptr);
    test::SaveScreenshot(*f.view, "selection_surface_drag");
    QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, {50, 35});
    f.bus.Pump();
    EXPECT_EQ(boundsOf(f.a), QRect(40, 40, 80, 30));
    EXPECT_EQ(f.view->ViewOf(&f.a)->geometry(), QRect(40, 40, 80, 30));

    f.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(boundsOf(f.a), QRect(20, 20, 80, 30));
}

TEST(SelectionOnTheSurface, KeysNudgeCopyPasteDeleteAndUndo) {
    SurfaceFixture f;
    f.click(f.a);
    f.key(Qt::Key_Right, Qt::ControlModifier);
    f.key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(boundsOf(f.a), QRect(21, 20, 80, 31));

    f.key(Qt::Key_C, Qt::ControlModifier);
    f.key(Qt::Key_V, Qt::ControlModifier);
    Component* pasted = f.window->children().back();
    EXPECT_EQ(pasted->QVName(), test::cp949("버튼3"));
    EXPECT_EQ(boundsOf(*pasted), QRect(24, 23, 80, 31));
    ASSERT_NE(f.view->ViewOf(pasted), nullptr);

    const std::string name = f.a.Name();
    f.key(Qt::Key_Delete);
    EXPECT_EQ(objects::editing::FindComponent(*f.window, name), nullptr);
    EXPECT_TRUE(f.frames().frames().empty());
    f.key(Qt::Key_Z, Qt::ControlModifier);
    Component* back = objects::editing::FindComponent(*f.window, name);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->QVName(), test::cp949("버튼0"));
    EXPECT_NE(f.view->ViewOf(back), nullptr);
}

TEST(SelectionOnTheSurface, EscapeMakesTheParentCurrentAndTheFramesFollowIt) {
    SurfaceFixture f;
    Component& panel = objects::CreateObject(kind::Panel, *f.window, {200, 150, 150, 100});
    f.view->AddObjectView(panel);
    Component& inside = objects::CreateObject(kind::BitBtn, panel, {10, 10, 60, 30});
    f.view->AddObjectView(inside);
    f.click(inside);
    ASSERT_EQ(f.host.current, &inside);

    f.key(Qt::Key_Escape);
    EXPECT_EQ(f.host.current, &panel);
    ASSERT_EQ(f.frames().frames().size(), 1u);
    EXPECT_EQ(&f.frames().frames()[0]->CtrlComponent(), &panel);

    // From an object on the window itself: no object is current and no frame is left.
    f.key(Qt::Key_Escape);
    EXPECT_EQ(f.host.current, nullptr);
    EXPECT_TRUE(f.frames().frames().empty());
}

TEST(SelectionOnTheSurface, LayeringFromThePopupAndTheKeysRestacksTheViewsAndUndoes) {
    SurfaceFixture f;
    // No current object: the layering items cannot act.
    f.surface->objPopup().popup(f.view->mapToGlobal(QPoint(10, 10)));
    EXPECT_FALSE(f.popupItem("N6")->isEnabled());
    f.surface->objPopup().hide();

    f.click(f.a);
    QTest::mouseClick(f.view->ViewOf(&f.a), Qt::RightButton, Qt::NoModifier, {5, 5});
    QApplication::processEvents();
    ASSERT_TRUE(f.surface->objPopup().isVisible());
    EXPECT_TRUE(f.popupItem("N6")->isEnabled());
    f.popupItem("N6")->trigger();
    f.surface->objPopup().hide();
    f.bus.Pump();
    EXPECT_EQ(f.window->children().back(), &f.a);
    EXPECT_GT(f.stackIndex(f.a), f.stackIndex(f.c));
    // The frame stays above the object it frames.
    QWidget* frame = f.frames().frames().at(0);
    EXPECT_GT(frame->parentWidget()->children().indexOf(frame), f.stackIndex(f.a));
    EXPECT_GT(f.host.modified, 0);

    f.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.window->children().back(), &f.c);
    EXPECT_LT(f.stackIndex(f.a), f.stackIndex(f.b));

    // Ctrl+D sends the current object to the back.
    f.click(f.c);
    f.key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(f.window->children().front(), &f.c);
    EXPECT_LT(f.stackIndex(f.c), f.stackIndex(f.a));
    f.key(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(f.window->children().back(), &f.c);
}

TEST(SelectionOnTheSurface, ThePopupOverAMultipleSelectionActsOnEveryItem) {
    SurfaceFixture f;
    f.click(f.a);
    f.click(f.b, Qt::ShiftModifier);
    f.click(f.c, Qt::ShiftModifier);
    QTest::mouseClick(f.view->ViewOf(&f.b), Qt::RightButton, Qt::NoModifier, {10, 10});
    QApplication::processEvents();
    ASSERT_TRUE(f.surface->objPopup().isVisible());
    for (const char* name : {"Pos_Align", "Size_Align", "Tab_Align"})
        EXPECT_TRUE(f.popupItem(name)->isVisible()) << name;
    for (QAction* item : f.surface->objPopup().findChildren<QAction*>()) {
        if (!item->isSeparator()) {
            EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
        }
    }
    QTest::qWait(20);
    test::SaveScreen("selection_popup_multiple");
    f.surface->objPopup().hide();

    // Top, then equal spacing downwards, then copy, paste, cut, undo and delete from the popup.
    f.popupItem("Top_A")->trigger();
    for (Component* o : {&f.a, &f.b, &f.c})
        EXPECT_EQ(boundsOf(*o).top(), 20);
    f.popupItem("N1")->trigger();
    f.popupItem("N3")->trigger();
    f.bus.Pump();
    EXPECT_EQ(f.window->children().size(), 7u); // the menu, three buttons and three copies
    f.popupItem("N9")->trigger();
    EXPECT_EQ(f.window->children().size(), 4u);
    f.popupItem("N2")->trigger();
    f.bus.Pump();
    EXPECT_EQ(f.window->children().size(), 1u);
    EXPECT_EQ(f.host.current, nullptr) << "a cut object is no longer current";
    f.popupItem("N9")->trigger();
    EXPECT_EQ(f.window->children().size(), 4u);
    f.click(*f.window->children().back());
    f.popupItem("N4")->trigger();
    f.bus.Pump();
    EXPECT_EQ(f.window->children().size(), 3u);
}

TEST(SelectionOnTheSurface, ADragKeepsThePointerInsideTheClientArea) {
    SurfaceFixture f;
    f.click(f.a); // 80 × 30 at (20, 20); its frame at (17, 17)
    designer::TQVMovSiz* frame = f.frames().frames().at(0);
    test::SendMouse(*frame, QEvent::MouseButtonPress, {30, 15}); // 27, 12 into the object
    // Far past the bottom-right corner: the pointer stops at the last pixel of the client area.
    test::SendMouse(*frame, QEvent::MouseMove, f.clientPoint(*frame, {900, 700}));
    EXPECT_EQ(f.frames().hint().text(), QStringLiteral("392, 287, 80, 30"));
    test::SendMouse(*frame, QEvent::MouseButtonRelease, f.clientPoint(*frame, {900, 700}));
    f.bus.Pump();
    EXPECT_EQ(boundsOf(f.a), QRect(419 - 27, 299 - 12, 80, 30));

    // Past the top-left corner: the pointer stops at (0, 0).
    frame = f.frames().frames().at(0);
    test::SendMouse(*frame, QEvent::MouseButtonPress, {30, 15});
    test::SendMouse(*frame, QEvent::MouseMove, f.clientPoint(*frame, {-300, -200}));
    test::SendMouse(*frame, QEvent::MouseButtonRelease, f.clientPoint(*frame, {-300, -200}));
    f.bus.Pump();
    EXPECT_EQ(boundsOf(f.a), QRect(-27, -12, 80, 30));
}

TEST(SelectionOnTheSurface, FramesDoNotMoveWhileTheRubberBandCreatesAnObject) {
    SurfaceFixture f;
    f.click(f.a);
    designer::TQVMovSiz* frame = f.frames().frames().at(0);
    f.tool.kind = kind::Edit;
    QTest::mousePress(f.view->clientArea(), Qt::LeftButton, Qt::NoModifier, {300, 200});
    // A press on the frame while the band runs starts no drag.
    test::SendMouse(*frame, QEvent::MouseButtonPress, {30, 15});
    test::SendMouse(*frame, QEvent::MouseMove, {60, 45});
    EXPECT_FALSE(f.frames().Dragging());
    EXPECT_EQ(boundsOf(f.a), QRect(20, 20, 80, 30));
    QTest::mouseRelease(f.view->clientArea(), Qt::LeftButton, Qt::NoModifier, {380, 260});
    f.bus.Pump();
    Component* created = f.window->children().back();
    ASSERT_EQ(created->kind(), kind::Edit);

    // Once the band has ended the new object's frame drags again.
    ASSERT_EQ(f.frames().frames().size(), 1u);
    frame = f.frames().frames().at(0);
    ASSERT_EQ(&frame->CtrlComponent(), created);
    const QRect before = boundsOf(*created);
    QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, {20, 10});
    QTest::mouseMove(frame, {10, 5});
    QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, {10, 5});
    f.bus.Pump();
    EXPECT_EQ(boundsOf(*created), before.translated(-10, -5));
}

} // namespace
} // namespace hanu
