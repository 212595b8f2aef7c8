// The selection driven as a user drives it on the design surface: clicks, Shift+clicks,
// dragging a frame, the editing keys and the popup menu.
#include "design_fixture.h"

#include "designer/selection/surface_selection.h"
#include "objects/editing/bounds.h"
#include "support/cp949.h"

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

} // namespace
} // namespace hanu
