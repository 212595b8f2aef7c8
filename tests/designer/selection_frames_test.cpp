/*
 * Exercises the TQVMovSiz selection frames that the fixture's frame manager places 3 pixels
 * outside each selected object. The tests cover trimming at the client edge, black for one
 * selected object and gray for several, moves and resizes by body and handle drags, nudges, and
 * delete, copy, paste and undo. Mouse events go straight to a frame in its own coordinates. The
 * model changes only on release, and each change posts bus messages that the fixture records.
 * boundsOf turns the model's bounds into a QRect to compare with view and frame geometry.
 */
#include "selection_host_fixture.h"

#include "designer/selection/handle_geometry.h"

#include <gtest/gtest.h>

namespace hanu::designer {
namespace {

using objects::Component;
using objects::Rect;
using objects::kind::BitBtn;
using objects::kind::Panel;
namespace editing = objects::editing;

QRect boundsOf(const Component& c) {
    const Rect r = editing::BoundsOf(c);
    return QRect(r.left, r.top, r.width, r.height);
}

TEST(SelectionFrames, AFrameSurroundsItsObjectAndIsTrimmedAtTheClientEdge) {
    test::SelectionFixture f(200, 200);
    Component& button = objects::CreateObject(BitBtn, *f.window, {10, 10, 100, 20});
    Component& flush = objects::CreateObject(BitBtn, *f.window, {150, 50, 50, 20});
    Component& wide = objects::CreateObject(BitBtn, *f.window, {150, 100, 60, 20});
    f.Show();

    TQVMovSiz* frame = f.frames->SelectOnly(&button);
    ASSERT_NE(frame, nullptr);
    // The frame is 10 − 3 = 7 at left and top, and 100 + 6 = 106 by 20 + 6 = 26.
    EXPECT_EQ(frame->geometry(), QRect(7, 7, 106, 26));
    EXPECT_EQ(frame->PointColor(), QColor(Qt::black));
    // Flush with the right edge: 3 pixels narrower; 10 past it: no trim.
    EXPECT_EQ(f.frames->SelectOnly(&flush)->geometry(), QRect(147, 47, 53, 26));
    EXPECT_EQ(f.frames->SelectOnly(&wide)->geometry(), QRect(147, 97, 66, 26));
    EXPECT_EQ(f.frames->frames().size(), 1u);
    // Windows are never framed.
    EXPECT_EQ(f.frames->SelectOnly(f.window.get()), nullptr);
    EXPECT_TRUE(f.frames->frames().empty());
}

TEST(SelectionFrames, ShiftSelectionTurnsEveryFrameGrayAndKeepsOneParent) {
    test::SelectionFixture f;
    Component& a = objects::CreateObject(BitBtn, *f.window, {20, 20, 80, 30});
    Component& b = objects::CreateObject(BitBtn, *f.window, {140, 60, 80, 30});
    Component& panel = objects::CreateObject(Panel, *f.window, {40, 130, 200, 120});
    Component& inPanel = objects::CreateObject(BitBtn, panel, {10, 10, 80, 30});
    f.Show();

    f.frames->SelectOnly(&a);
    ASSERT_NE(f.frames->AddToSelection(&b), nullptr);
    ASSERT_NE(f.frames->AddToSelection(&panel), nullptr);
    // inPanel has a different parent from the objects already selected, so it is refused and the
    // selection stays at three.
    EXPECT_EQ(f.frames->AddToSelection(&inPanel), nullptr);
    ASSERT_EQ(f.frames->frames().size(), 3u);
    for (TQVMovSiz* frame : f.frames->frames())
        EXPECT_EQ(frame->PointColor(), QColor(128, 128, 128));
    test::SaveScreenshot(f.views->root(), "selection_multiple");

    f.frames->ClearSelection();
    EXPECT_TRUE(f.frames->frames().empty());
}

TEST(SelectionFrames, DraggingTheBodyMovesEverySelectedObjectOnceOnRelease) {
    test::SelectionFixture f;
    Component& a = objects::CreateObject(BitBtn, *f.window, {20, 20, 80, 30});
    Component& b = objects::CreateObject(BitBtn, *f.window, {140, 60, 80, 30});
    f.Show();
    f.frames->SelectOnly(&a);
    f.frames->AddToSelection(&b);
    TQVMovSiz& frame = *f.frames->FrameOf(a);

    test::SendMouse(frame, QEvent::MouseButtonPress, {40, 15});
    test::SendMouse(frame, QEvent::MouseMove, {60, 25});
    // The press at (40, 15) and the end at (70, 45) give a shift of (30, 30): a goes from (20, 20)
    // to (50, 50) and b from (140, 60) to (170, 90).
    test::SendMouse(frame, QEvent::MouseMove, {70, 45});
    // Nothing reaches the model before the release; the hint shows the prospective bounds.
    EXPECT_EQ(boundsOf(a), QRect(20, 20, 80, 30));
    EXPECT_TRUE(f.frames->hint().isVisible());
    EXPECT_EQ(f.frames->hint().text(), QStringLiteral("50, 50, 80, 30"));
    test::SaveScreenshot(f.views->root(), "selection_drag_in_progress");

    // Delete while dragging deletes nothing.
    EXPECT_FALSE(f.frames->EnabledDel());
    EXPECT_FALSE(f.frames->DeleteSelection());

    test::SendMouse(frame, QEvent::MouseButtonRelease, {70, 45});
    EXPECT_EQ(boundsOf(a), QRect(50, 50, 80, 30));
    EXPECT_EQ(boundsOf(b), QRect(170, 90, 80, 30));
    EXPECT_EQ(f.views->ViewOf(&a)->geometry(), QRect(50, 50, 80, 30));
    // b's frame is its new bounds widened by 3 on each side.
    EXPECT_EQ(f.frames->FrameOf(b)->geometry(), QRect(167, 87, 86, 36));
    EXPECT_FALSE(f.frames->hint().isVisible());
    EXPECT_TRUE(f.frames->EnabledDel());
    EXPECT_TRUE(f.wasPosted(project::UM_PROJECT_CHANGED));
    EXPECT_TRUE(f.wasPosted(project::UM_OBJECT_MOVED));

    // One undo step puts both back and selects them again.
    f.frames->ClearSelection();
    // The undo result reports a MoveResize step, and the two restored objects get frames again.
    EXPECT_EQ(f.frames->UndoLast().kind, editing::UndoKind::MoveResize);
    EXPECT_EQ(boundsOf(a), QRect(20, 20, 80, 30));
    EXPECT_EQ(boundsOf(b), QRect(140, 60, 80, 30));
    EXPECT_EQ(f.frames->frames().size(), 2u);
}

TEST(SelectionFrames, AClickWithoutMovingKeepsTheUndoStep) {
    test::SelectionFixture f;
    Component& a = objects::CreateObject(BitBtn, *f.window, {20, 20, 80, 30});
    Component& b = objects::CreateObject(BitBtn, *f.window, {140, 60, 80, 30});
    f.Show();
    f.frames->SelectOnly(&b);
    f.frames->DeleteSelection();
    TQVMovSiz& frame = *f.frames->SelectOnly(&a);
    test::SendMouse(frame, QEvent::MouseButtonPress, {40, 15});
    test::SendMouse(frame, QEvent::MouseButtonRelease, {40, 15});
    // A press and release at the same point records no move, so the delete of b stays the latest
    // undo step.
    EXPECT_EQ(f.frames->session().UndoKindNow(), editing::UndoKind::Delete);
}

struct HandleCase {
    int handle;
    // The cases show the layout of the handles: 0–2 on the top edge, 3 and 5 on the sides, and 6–8
    // on the bottom edge. For example, handle 0 moves left and top by (5, 3) and gives (15, 13,
    // 95, 17).
    QRect expected; // after dragging the handle by (+5, +3)
};

TEST(SelectionFrames, EachHandleResizesItsEdges) {
    const HandleCase cases[] = {
        {0, {15, 13, 95, 17}}, {1, {10, 13, 100, 17}}, {2, {10, 13, 105, 17}}, {3, {15, 10, 95, 20}},
        {5, {10, 10, 105, 20}}, {6, {15, 10, 95, 23}}, {7, {10, 10, 100, 23}}, {8, {10, 10, 105, 23}},
    };
    for (const HandleCase& c : cases) {
        SCOPED_TRACE(c.handle);
        test::SelectionFixture f;
        Component& button = objects::CreateObject(BitBtn, *f.window, {10, 10, 100, 20});
        f.Show();
        TQVMovSiz& frame = *f.frames->SelectOnly(&button);
        const QPoint press = frame.points().HandleRect(c.handle).center();
        // The press point is the handle's centre, and the hit test must map it back to the same
        // handle.
        ASSERT_EQ(frame.points().HitTest(press), c.handle);
        test::SendMouse(frame, QEvent::MouseButtonPress, press);
        test::SendMouse(frame, QEvent::MouseMove, press + QPoint(5, 3));
        test::SendMouse(frame, QEvent::MouseButtonRelease, press + QPoint(5, 3));
        EXPECT_EQ(boundsOf(button), c.expected);
        // After a resize the frame still sits 3 pixels outside the object.
        EXPECT_EQ(frame.geometry(), c.expected.adjusted(-3, -3, 3, 3));
        if (c.handle == 8) {
            // Ctrl+Z restores 100 × 20.
            f.frames->UndoLast();
            EXPECT_EQ(boundsOf(button), QRect(10, 10, 100, 20));
        }
    }
}

TEST(SelectionFrames, ShiftPressOnAFrameStartsNoDrag) {
    test::SelectionFixture f;
    Component& a = objects::CreateObject(BitBtn, *f.window, {20, 20, 80, 30});
    f.Show();
    TQVMovSiz& frame = *f.frames->SelectOnly(&a);
    // A Shift press is used for adding to the selection, so it starts no drag and the later move
    // changes nothing.
    test::SendMouse(frame, QEvent::MouseButtonPress, {40, 15}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FALSE(f.frames->Dragging());
    test::SendMouse(frame, QEvent::MouseMove, {60, 25});
    test::SendMouse(frame, QEvent::MouseButtonRelease, {60, 25});
    EXPECT_EQ(boundsOf(a), QRect(20, 20, 80, 30));
}

TEST(SelectionFrames, NudgesMoveAndSizeTheObjectAndItsFrame) {
    test::SelectionFixture f;
    Component& a = objects::CreateObject(BitBtn, *f.window, {20, 20, 80, 30});
    f.Show();
    TQVMovSiz& frame = *f.frames->SelectOnly(&a);
    f.frames->NudgeMove(editing::Direction::Right);
    f.frames->NudgeMove(editing::Direction::Up);
    f.frames->NudgeSize(editing::Direction::Left);
    f.frames->NudgeSize(editing::Direction::Down);
    // Right and Up move the object by one pixel each, to (21, 19). The size nudges take one from
    // the width (79) and add one to the height (31).
    EXPECT_EQ(boundsOf(a), QRect(21, 19, 79, 31));
    EXPECT_EQ(frame.geometry(), QRect(18, 16, 85, 37));
    EXPECT_EQ(f.views->ViewOf(&a)->geometry(), QRect(21, 19, 79, 31));
    EXPECT_TRUE(f.wasPosted(project::UM_OBJECT_RESIZED));
}

TEST(SelectionFrames, DeletePasteAndUndoKeepTheViewsInStep) {
    test::SelectionFixture f;
    Component& a = objects::CreateObject(BitBtn, *f.window, {20, 20, 80, 30});
    f.Show();
    f.frames->SelectOnly(&a);
    ASSERT_EQ(f.frames->CopySelection(), editing::CopyResult::Copied);
    const auto pasted = f.frames->PasteClipboard();
    ASSERT_EQ(pasted.size(), 1u);
    ASSERT_NE(f.views->ViewOf(pasted[0]), nullptr);
    // The pasted copy sits 3 pixels down and right of the original.
    EXPECT_EQ(f.views->ViewOf(pasted[0])->geometry(), QRect(23, 23, 80, 30));
    EXPECT_EQ(pasted[0]->QVName(), test::cp949("버튼1"));

    // Delete drops the frame and the view; undo brings the view back.
    EXPECT_TRUE(f.frames->DeleteSelection());
    EXPECT_TRUE(f.frames->frames().empty());
    EXPECT_EQ(f.views->removed, 1);
    const auto outcome = f.frames->UndoLast();
    ASSERT_EQ(outcome.objects.size(), 1u);
    EXPECT_NE(f.views->ViewOf(outcome.objects[0]), nullptr);
    EXPECT_EQ(outcome.objects[0]->QVName(), test::cp949("버튼0"));
}

} // namespace
} // namespace hanu::designer
