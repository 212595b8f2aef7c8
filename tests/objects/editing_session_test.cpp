/*
 * Tests EditSession, which edits the objects of one window: selection, alignment, nudges, mouse
 * move and resize, copy, cut and paste, delete, layer changes and undo. A fixture builds a window
 * with a 400 x 300 client area and a session whose observer records what the views would be told.
 * Each test then checks the model's bounds, script names (QVName) and component names (Name), and
 * those notifications. Objects are found again by script name or component name after undo
 * restores them. Window, objects and script names all come from creation helpers, with literals
 * converted through cp949 before comparison.
 */
#include "objects/editing/bounds.h"
#include "objects/editing/edit_session.h"
#include "objects/editing/editing_texts.h"

#include "objects/creation.h"
#include "objects/unique_names.h"
#include "objects/window_stream.h"

#include "support/cp949.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace hanu::objects::editing {
namespace {

using test::cp949;

// Records what the views would hear.
struct RecordingObserver final : ModelObserver {
    // Each vector gathers the component names passed to one notification, in call order.
    std::vector<std::string> added, removing, moved, restacked;
    void ObjectAdded(Component& o) override { added.push_back(o.Name()); }
    void ObjectRemoving(Component& o) override { removing.push_back(o.Name()); }
    void BoundsChanged(Component& o) override { moved.push_back(o.Name()); }
    void OrderChanged(Component& o) override { restacked.push_back(o.Name()); }
};

// Sets the client size explicitly because the visibility checks in SelectOnly and the edge rule in
// paste compare against it.
std::unique_ptr<Component> newWindow(const char* scriptName, const char* componentName) {
    auto window = NewWindow(componentName, cp949(scriptName));
    window->Set("ClientWidth", std::int64_t{400});
    window->Set("ClientHeight", std::int64_t{300});
    return window;
}

class EditSessionTest : public ::testing::Test {
protected:
    // Members initialise in declaration order, and session is built from *window, so window must
    // stay declared before session.
    std::unique_ptr<Component> window = newWindow("창0", "QVForm1");
    EditSession session{*window};
    RecordingObserver views;

    // The observer is attached before any test body runs, so every notification a test causes is
    // recorded.
    void SetUp() override { session.SetObserver(&views); }

    // Creates a BitBtn on the window, or inside on when one is given, with bounds r.
    Component& button(Rect r, Component* on = nullptr) { return CreateObject(kind::BitBtn, on ? *on : *window, r); }
    // Linear search over w.components() comparing each QVName with the cp949 form of utf8. Returns
    // nullptr when no object has that script name, which is how tests check deletions.
    Component* byScriptName(Component& w, const char* utf8) {
        for (const auto& c : w.components())
            if (c->QVName() == cp949(utf8))
                return c.get();
        return nullptr;
    }
    // BoundsOf gives the model bounds, the values the editing operations change.
    static Rect at(const Component& c) { return BoundsOf(c); }
};

bool same(Rect a, Rect b) { return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height; }
// Checks all four bounds in one expectation.
#define EXPECT_BOUNDS(component, l, t, w, h) EXPECT_TRUE(same(BoundsOf(component), Rect{l, t, w, h}))

// Selection is refused for the window itself, for null, for an object lying wholly outside the
// client area, and for an object of another window.
TEST_F(EditSessionTest, SelectOnlyRefusesWindowsOutsidersAndObjectsOfOtherWindows) {
    Component& inside = button({10, 10, 100, 20});
    Component& right = button({400, 10, 50, 20});    // left at the client width
    Component& above = button({10, -20, 50, 20});    // bottom at 0
    Component& partly = button({-40, 10, 50, 20});   // right edge at 10: still visible
    auto other = newWindow("창1", "QVForm2");
    Component& foreign = CreateObject(kind::BitBtn, *other, {10, 10, 20, 20});

    // The window object is never selectable as an editable object.
    EXPECT_FALSE(session.SelectOnly(window.get()));
    EXPECT_FALSE(session.SelectOnly(nullptr));
    EXPECT_FALSE(session.SelectOnly(&right));
    EXPECT_FALSE(session.SelectOnly(&above));
    EXPECT_FALSE(session.SelectOnly(&foreign));
    // partly starts at -40 but its right edge is at 10 inside the client area, so it is accepted.
    EXPECT_TRUE(session.SelectOnly(&partly));
    EXPECT_TRUE(session.SelectOnly(&inside));
    EXPECT_EQ(session.Selected(), std::vector<Component*>{&inside});
    // SelectOnly clears first, even when it then refuses.
    EXPECT_FALSE(session.SelectOnly(&right));
    EXPECT_EQ(session.SelectionCount(), 0u);
}

// A selection holds objects of one parent only and keeps them in the order they were added.
TEST_F(EditSessionTest, AddToSelectionKeepsOneParentAndNoDuplicates) {
    Component& onWindow = button({10, 10, 50, 20});
    Component& second = button({10, 40, 50, 20});
    Component& panel = CreateObject(kind::Panel, *window, {100, 100, 150, 100});
    Component& inPanel = button({5, 5, 40, 20}, &panel);

    ASSERT_TRUE(session.SelectOnly(&onWindow));
    // inPanel's parent is the panel, not the window, so it is refused. onWindow is refused next
    // because it is already selected. The panel itself sits on the window and is accepted.
    EXPECT_FALSE(session.AddToSelection(&inPanel));
    EXPECT_FALSE(session.AddToSelection(&onWindow));
    EXPECT_TRUE(session.AddToSelection(&second));
    EXPECT_TRUE(session.AddToSelection(&panel));
    EXPECT_EQ(session.Selected(), (std::vector<Component*>{&onWindow, &second, &panel}));
}

// Each Arrange applies to all three selected objects. Later arrangements start from the results of
// earlier ones: c ends at left 10 from AlignLeft, top 5 from AlignTop and width 100 from
// WidthLargest.
TEST_F(EditSessionTest, AlignmentChangesTheModelOfEverySelectedObject) {
    Component& a = button({10, 20, 100, 20});
    Component& b = button({50, 5, 60, 30});
    Component& c = button({30, 70, 80, 25});
    session.SelectOnly(&a);
    session.AddToSelection(&b);
    session.AddToSelection(&c);

    session.Arrange(Arrangement::AlignLeft);
    EXPECT_EQ(at(b).left, 10);
    EXPECT_EQ(at(c).left, 10);
    session.Arrange(Arrangement::AlignTop);
    EXPECT_EQ(at(c).top, 5);
    session.Arrange(Arrangement::WidthLargest);
    EXPECT_BOUNDS(c, 10, 5, 100, 25);
    // Three arrangements times three objects gives 9 BoundsChanged calls. An object whose bounds
    // stay the same is still reported, e.g. a already at left 10 for AlignLeft.
    EXPECT_EQ(views.moved.size(), 9u);
    // Not recorded for undo.
    EXPECT_EQ(session.UndoKindNow(), UndoKind::None);
}

// NudgeMove shifts every selected object: Left takes 1 from left (10 to 9), Down adds 1 to top (10
// to 11). NudgeSize changes the width with Right (100 to 101) and the height with Up (20 to 19).
TEST_F(EditSessionTest, NudgesMoveAndSizeByOnePixel) {
    Component& a = button({10, 10, 100, 20});
    Component& b = button({10, 40, 100, 20});
    session.SelectOnly(&a);
    session.AddToSelection(&b);
    session.NudgeMove(Direction::Left);
    session.NudgeMove(Direction::Down);
    EXPECT_BOUNDS(a, 9, 11, 100, 20);
    EXPECT_BOUNDS(b, 9, 41, 100, 20);
    session.NudgeSize(Direction::Right);
    session.NudgeSize(Direction::Up);
    EXPECT_BOUNDS(a, 9, 11, 101, 19);
    // A non-visual object keeps its fixed size.
    Component& timer = CreateObject(kind::Timer, *window, {200, 200, 0, 0});
    session.SelectOnly(&timer);
    session.NudgeSize(Direction::Right);
    session.NudgeMove(Direction::Right);
    // The timer was created with size 0 x 0 yet reports 32 x 32, and NudgeSize leaves it there
    // while NudgeMove still moves it to 201.
    EXPECT_BOUNDS(timer, 201, 200, 32, 32);
}

// MoveResize takes new bounds per object and records them as one undo step. ClearSelection before
// the undo shows that undo selects a and b again, in their original order. The second UndoLast
// returns None, so the default history holds one step.
TEST_F(EditSessionTest, MouseMoveResizeIsOneUndoStepThatReselects) {
    Component& a = button({10, 10, 100, 20});
    Component& b = button({10, 40, 100, 20});
    session.SelectOnly(&a);
    session.AddToSelection(&b);
    session.MoveResize({{&a, {10, 10, 105, 23}}, {&b, {20, 50, 100, 20}}});
    EXPECT_BOUNDS(a, 10, 10, 105, 23);
    EXPECT_EQ(session.UndoKindNow(), UndoKind::MoveResize);

    session.ClearSelection();
    const auto outcome = session.UndoLast();
    EXPECT_EQ(outcome.kind, UndoKind::MoveResize);
    EXPECT_BOUNDS(a, 10, 10, 100, 20);
    EXPECT_BOUNDS(b, 10, 40, 100, 20);
    EXPECT_EQ(session.Selected(), (std::vector<Component*>{&a, &b}));
    EXPECT_EQ(session.UndoKindNow(), UndoKind::None);
    EXPECT_EQ(session.UndoLast().kind, UndoKind::None);
}

// Each paste after a copy moves its copies further from the source: 10 becomes 13 on the first
// paste and 16 on the second. Copies take the next free script number (1, then 2) and get a
// component name of their own.
TEST_F(EditSessionTest, PastesGrowTheOffsetAndNameTheCopiesAfterTheSource) {
    Component& source = button({10, 10, 100, 20});
    session.SelectOnly(&source);
    ASSERT_EQ(session.CopySelection(), CopyResult::Copied);

    const auto first = session.PasteClipboard();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->QVName(), cp949("버튼1"));
    EXPECT_NE(first[0]->Name(), source.Name());
    EXPECT_BOUNDS(*first[0], 13, 13, 100, 20);
    EXPECT_EQ(first[0]->parent(), window.get());
    // The caption of a button stays as copied; the selection is unchanged.
    EXPECT_EQ(first[0]->GetText("Caption"), cp949("버튼0"));
    EXPECT_EQ(session.Selected(), std::vector<Component*>{&source});

    const auto second = session.PasteClipboard();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]->QVName(), cp949("버튼2"));
    EXPECT_BOUNDS(*second[0], 16, 16, 100, 20);
    // One ObjectAdded per pasted object.
    EXPECT_EQ(views.added.size(), 2u);

    // Undo takes back only the last paste.
    EXPECT_EQ(session.UndoLast().kind, UndoKind::Paste);
    EXPECT_EQ(byScriptName(*window, "버튼2"), nullptr);
    EXPECT_NE(byScriptName(*window, "버튼1"), nullptr);
    // A new copy starts the offset again.
    session.CopySelection();
    EXPECT_EQ(session.PasteOffset(), kPasteOffsetStep);
}

// A label's caption on the copy equals the source's script name, while the copy itself gets the
// next number.
TEST_F(EditSessionTest, LabelsShowTheSourceNameAndPastesNearTheEdgeRestartAtZero) {
    Component& label = CreateObject(kind::Label, *window, {392, 100, 40, 12});
    session.SelectOnly(&label);
    session.CopySelection();
    const auto pasted = session.PasteClipboard();
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_EQ(pasted[0]->QVName(), cp949("이름표1"));
    EXPECT_EQ(pasted[0]->GetText("Caption"), cp949("이름표0"));
    // Near the right edge the offset becomes -left; a coordinate that would turn negative is 0.
    EXPECT_BOUNDS(*pasted[0], 0, 0, 40, 12);
}

// With a container selected the copy goes inside it. With an ordinary object selected it goes to
// that object's parent, here the panel again.
TEST_F(EditSessionTest, PasteGoesIntoASelectedContainerOrBesideTheSelectedObject) {
    Component& panel = CreateObject(kind::Panel, *window, {100, 100, 150, 100});
    Component& inPanel = button({5, 5, 40, 20}, &panel);
    Component& source = button({10, 10, 30, 20});
    session.SelectOnly(&source);
    session.CopySelection();

    session.SelectOnly(&panel);
    auto pasted = session.PasteClipboard();
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_EQ(pasted[0]->parent(), &panel);

    session.SelectOnly(&inPanel);
    pasted = session.PasteClipboard();
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_EQ(pasted[0]->parent(), &panel);
}

// TakeClipboardFrom moves the copies to the other session and empties the source session's
// clipboard. The target window already has the first number in use, so the copy is numbered 1, and
// it lands at the usual first-paste offset from 10, 10.
TEST_F(EditSessionTest, PasteIntoAnotherWindowThroughTheHandOver) {
    Component& source = button({10, 10, 100, 20});
    session.SelectOnly(&source);
    session.CopySelection();

    auto other = newWindow("창1", "QVForm2");
    CreateObject(kind::BitBtn, *other, {50, 50, 80, 30}); // 버튼0 exists there too
    EditSession otherSession(*other);
    otherSession.TakeClipboardFrom(session);
    EXPECT_TRUE(session.clipboard().empty());

    const auto pasted = otherSession.PasteClipboard();
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_EQ(&pasted[0]->window(), other.get());
    EXPECT_EQ(pasted[0]->QVName(), cp949("버튼1"));
    EXPECT_BOUNDS(*pasted[0], 13, 13, 100, 20);
    // Nothing was pasted on the first window.
    EXPECT_EQ(session.PasteClipboard().size(), 0u);
    EXPECT_EQ(session.UndoKindNow(), UndoKind::Paste);
}

// A selection containing a dock makes CopySelection fail as a whole, and the clipboard keeps the
// earlier copy, whose key is the source's component name.
TEST_F(EditSessionTest, ADockIsNotCopiedAndThePreviousCopiesStay) {
    Component& source = button({10, 10, 100, 20});
    Component& dock = CreateObject(kind::Dock, *window, {10, 100, 160, 60});
    session.SelectOnly(&source);
    session.CopySelection();
    session.AddToSelection(&dock);
    EXPECT_EQ(session.CopySelection(), CopyResult::ContainsDock);
    EXPECT_EQ(DockNotCopiedText(), cp949("ㅎ합판은 복사될 수 없습니다"));
    ASSERT_EQ(session.clipboard().copies().size(), 1u);
    EXPECT_EQ(session.clipboard().copies()[0].key, source.Name());
    // A cut that cannot copy deletes nothing.
    EXPECT_FALSE(session.CutSelection());
    EXPECT_NE(byScriptName(*window, "버튼0"), nullptr);
    // Nothing selected: the clipboard keeps its copies.
    session.ClearSelection();
    EXPECT_EQ(session.CopySelection(), CopyResult::NothingSelected);
    EXPECT_EQ(session.clipboard().copies().size(), 1u);
}

// A cut copies and then deletes, so its undo step is a Delete, and the freed number 0 is taken
// again by the paste.
TEST_F(EditSessionTest, CutRemovesAndPasteBringsBackUnderTheFreedName) {
    Component& source = button({10, 10, 100, 20});
    session.SelectOnly(&source);
    ASSERT_TRUE(session.CutSelection());
    EXPECT_EQ(byScriptName(*window, "버튼0"), nullptr);
    EXPECT_EQ(session.SelectionCount(), 0u);
    EXPECT_EQ(session.UndoKindNow(), UndoKind::Delete);
    const auto pasted = session.PasteClipboard();
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_EQ(pasted[0]->QVName(), cp949("버튼0"));
}

// The panel holds 버튼0 and loose is 버튼1. Deleting notifies removal once per selected object, not
// for the panel's child.
TEST_F(EditSessionTest, UndoOfDeleteBringsObjectsBackUnderTheirParentWithTheirNames) {
    Component& panel = CreateObject(kind::Panel, *window, {100, 100, 150, 100});
    button({5, 5, 40, 20}, &panel);
    Component& loose = button({10, 10, 30, 20});
    const std::string panelName = panel.Name();
    session.SelectOnly(&panel);
    session.AddToSelection(&loose);
    ASSERT_TRUE(session.DeleteSelection());
    EXPECT_EQ(views.removing.size(), 2u);
    EXPECT_EQ(byScriptName(*window, "밑판0"), nullptr);
    EXPECT_EQ(byScriptName(*window, "버튼0"), nullptr);

    // The freed name 버튼1 is taken meanwhile: the button comes back with another number.
    CreateObject(kind::BitBtn, *window, {0, 0, 10, 10}); // 버튼0
    CreateObject(kind::BitBtn, *window, {0, 0, 10, 10}); // 버튼1
    const auto outcome = session.UndoLast();
    EXPECT_EQ(outcome.kind, UndoKind::Delete);
    // Restoration renumbers script names that are now taken: the panel's child comes back first as
    // 버튼2, then loose as 버튼3. The panel keeps its component name, and nothing restored is
    // selected.
    ASSERT_EQ(outcome.objects.size(), 2u);
    Component* panelBack = byScriptName(*window, "밑판0");
    ASSERT_NE(panelBack, nullptr);
    EXPECT_EQ(panelBack->Name(), panelName);
    ASSERT_EQ(panelBack->children().size(), 1u);
    EXPECT_EQ(panelBack->children()[0]->QVName(), cp949("버튼2"));
    EXPECT_EQ(outcome.objects[1]->QVName(), cp949("버튼3"));
    EXPECT_EQ(session.SelectionCount(), 0u);
}

// With the default history the second delete replaces the first: undo restores only b (버튼1), and a
// stays deleted.
TEST_F(EditSessionTest, ASecondDeleteForgetsTheFirst) {
    Component& a = button({10, 10, 30, 20});
    Component& b = button({10, 40, 30, 20});
    session.SelectOnly(&a);
    session.DeleteSelection();
    session.SelectOnly(&b);
    session.DeleteSelection();
    session.UndoLast();
    EXPECT_EQ(byScriptName(*window, "버튼0"), nullptr);
    EXPECT_NE(byScriptName(*window, "버튼1"), nullptr);
    EXPECT_EQ(session.UndoLast().kind, UndoKind::None);
    // Delete with nothing selected does nothing and keeps no undo.
    EXPECT_FALSE(session.DeleteSelection());
}

// The clipboard is empty here, yet PasteClipboard still replaces the Delete step with a Paste
// step, so undo can no longer bring a back.
TEST_F(EditSessionTest, PasteWithAnEmptyClipboardStillTakesTheUndoStep) {
    Component& a = button({10, 10, 30, 20});
    session.SelectOnly(&a);
    session.DeleteSelection();
    EXPECT_TRUE(session.PasteClipboard().empty());
    EXPECT_EQ(session.UndoKindNow(), UndoKind::Paste);
    session.UndoLast();
    EXPECT_EQ(byScriptName(*window, "버튼0"), nullptr);
}

// Collects script names in children() order. Reorder changes that order: Front moves a child to
// the end, Back to the start.
std::vector<std::string> childNames(const Component& parent) {
    std::vector<std::string> names;
    for (const Component* child : parent.children())
        names.push_back(child->QVName());
    return names;
}

TEST_F(EditSessionTest, BringToFrontAndSendToBackAreOneUndoStepThatTheFileKeeps) {
    Component& a = button({10, 10, 50, 20});
    Component& b = button({20, 20, 50, 20});
    Component& c = button({30, 30, 50, 20});
    // The main menu is the window's first child and appears in the order as an empty name.
    const std::string menu; // the main menu has no script name
    const std::vector<std::string> start{menu, cp949("버튼0"), cp949("버튼1"), cp949("버튼2")};
    ASSERT_EQ(childNames(*window), start);

    struct Case {
        Component* object;
        Layer layer;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {&a, Layer::Front, {menu, cp949("버튼1"), cp949("버튼2"), cp949("버튼0")}},
        {&c, Layer::Back, {cp949("버튼2"), menu, cp949("버튼0"), cp949("버튼1")}},
    };
    // Each case moves one object, expects exactly one OrderChanged for it, checks that a save and
    // reload through WindowToStream and WindowFromStream keeps the new order, then undoes back to
    // start.
    for (const Case& k : cases) {
        views.restacked.clear();
        ASSERT_TRUE(session.Reorder(k.object, k.layer));
        EXPECT_EQ(childNames(*window), k.order);
        EXPECT_EQ(views.restacked, std::vector<std::string>{k.object->Name()});
        EXPECT_EQ(session.UndoKindNow(), UndoKind::Reorder);

        // The window file keeps the new order.
        const auto reopened = WindowFromStream(WindowToStream(*window));
        EXPECT_EQ(childNames(*reopened), k.order);

        const auto outcome = session.UndoLast();
        EXPECT_EQ(outcome.kind, UndoKind::Reorder);
        EXPECT_EQ(childNames(*window), start);
    }

    // Already on top: nothing moves and the previous undo step stays.
    session.SelectOnly(&b);
    session.DeleteSelection();
    // After b is deleted, c is already the last child, so Front is refused and the Delete step
    // stays the current undo.
    EXPECT_FALSE(session.Reorder(&c, Layer::Front));
    EXPECT_EQ(session.UndoKindNow(), UndoKind::Delete);
}

// Reorder accepts only visual objects of this window and moves them within their own parent's
// children.
TEST_F(EditSessionTest, OnlyVisualObjectsChangeTheirLayerAndOnlyAmongTheirSiblings) {
    Component& panel = CreateObject(kind::Panel, *window, {10, 10, 200, 150});
    Component& inner0 = button({5, 5, 50, 20}, &panel);
    button({10, 10, 50, 20}, &panel);
    Component& outer = button({250, 10, 50, 20});
    Component& timer = CreateObject(kind::Timer, *window, {300, 100, 10, 10});
    Component* menu = window->children().front();
    ASSERT_TRUE(timer.Name().starts_with(kNonVisualPrefix));

    // Refused: null, the window itself, the main menu, and a non-visual object whose name carries
    // kNonVisualPrefix. None of them records an undo step.
    for (Component* refused : {static_cast<Component*>(nullptr), window.get(), menu, &timer})
        EXPECT_FALSE(session.Reorder(refused, Layer::Front));
    auto other = newWindow("창1", "QVForm2");
    EXPECT_FALSE(session.Reorder(&CreateObject(kind::BitBtn, *other, {1, 1, 20, 20}), Layer::Back));
    EXPECT_EQ(session.UndoKindNow(), UndoKind::None);

    const std::vector<Component*> outside = window->children();
    // inner0 moves to the end of the panel's children while the window's own children stay as they
    // were. outer then moves before the menu to become the window's first child.
    ASSERT_TRUE(session.Reorder(&inner0, Layer::Front));
    EXPECT_EQ(panel.children().back(), &inner0);
    EXPECT_EQ(window->children(), outside);
    EXPECT_TRUE(session.Reorder(&outer, Layer::Back));
    EXPECT_EQ(window->children().front(), &outer);
}

// The records name objects by component name, so a deeper history replays through deletes
// and re-creations.
TEST(EditSessionHistory, ADeeperHistoryUndoesStepByStep) {
    auto window = newWindow("창0", "QVForm1");
    // A history depth of 3 keeps the move, the paste and the delete. CopySelection records no
    // step.
    EditSession session(*window, 3);
    Component& a = CreateObject(kind::BitBtn, *window, {10, 10, 100, 20});
    const std::string name = a.Name();
    session.SelectOnly(&a);
    session.MoveResize({{&a, {20, 20, 100, 20}}});
    session.CopySelection();
    session.PasteClipboard();
    session.SelectOnly(&a);
    session.DeleteSelection();
    EXPECT_EQ(window->components().size(), 2u); // menu and the pasted copy

    // Undo runs newest first: the delete restores a, the paste removes the copy, and the move
    // returns a, found by its component name, to 10, 10.
    EXPECT_EQ(session.UndoLast().kind, UndoKind::Delete);
    EXPECT_EQ(session.UndoLast().kind, UndoKind::Paste);
    EXPECT_EQ(session.UndoLast().kind, UndoKind::MoveResize);
    Component* back = FindComponent(*window, name);
    ASSERT_NE(back, nullptr);
    EXPECT_BOUNDS(*back, 10, 10, 100, 20);
    EXPECT_EQ(window->components().size(), 2u); // menu and the restored button
}

} // namespace
} // namespace hanu::objects::editing
