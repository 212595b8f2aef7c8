/*
 * TQVMovSizs keeps one selection frame for each selected object of a designed window, rebuilding
 * them in syncFrames after each change that may alter the selection. As the session's observer, it
 * passes model events about added, removed, moved or restacked objects to the SelectionHost, so
 * the views follow the model, and it refits or raises frames. A mouse drag runs BeginDrag, DragTo,
 * EndDrag: only drag rectangles, outlines and the hint change until EndDrag applies one model
 * change. Edits that change the project post UM_PROJECT_CHANGED on the bus.
 */
#include "designer/selection/selection_manager.h"

#include "designer/pointer_confinement.h"
#include "objects/creation.h"
#include "objects/editing/bounds.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace hanu::designer {
namespace {

using objects::Component;
namespace editing = objects::editing;

// Both convert between the model's left/top/width/height and QRect without changing any value.
objects::Rect toModel(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
QRect toQRect(const objects::Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

// An object counts as non-visual by its name prefix alone.
bool isNonVisualObject(const Component& c) { return c.Name().starts_with(objects::kNonVisualPrefix); }

} // namespace

TQVMovSizs::TQVMovSizs(Component& window, SelectionHost& host, project::EnvironmentBus& bus)
    : session_(window), host_(host), bus_(bus), hint_(std::make_unique<TPosInfo_f>()) {
    session_.SetObserver(this);
}

TQVMovSizs::~TQVMovSizs() {
    session_.SetObserver(nullptr);
    // frames_ holds QPointers, so a frame already deleted with its parent view reads as null, and
    // deleting null does nothing.
    for (const auto& frame : frames_)
        delete frame.data();
}

// --- Selection

std::vector<TQVMovSiz*> TQVMovSizs::frames() const {
    // A copy with dead pointers filtered out, so callers may drop frames while iterating it.
    std::vector<TQVMovSiz*> live;
    for (const auto& frame : frames_)
        if (frame)
            live.push_back(frame.data());
    return live;
}

TQVMovSiz* TQVMovSizs::FrameOf(const Component& object) const {
    for (TQVMovSiz* frame : frames())
        if (&frame->CtrlComponent() == &object)
            return frame;
    return nullptr;
}

bool TQVMovSizs::IsFrame(const QWidget* widget) const {
    return widget && std::ranges::any_of(frames_, [&](const auto& frame) { return frame.data() == widget; });
}

void TQVMovSizs::dropFrame(TQVMovSiz* frame) {
    // Clearing pressed_ keeps DragTo and EndDrag from using the deleted frame.
    if (pressed_ == frame)
        pressed_ = nullptr;
    // Also prunes any entries whose frame is already gone.
    std::erase_if(frames_, [&](const auto& f) { return f.data() == frame || !f; });
    delete frame;
}

void TQVMovSizs::syncFrames() {
    // The drop loop runs over the frames() copy, so erasing from frames_ inside dropFrame does not
    // disturb it.
    const std::vector<Component*> selected = session_.Selected();
    // Drop the frames of objects no longer selected.
    for (TQVMovSiz* frame : frames())
        if (std::ranges::find(selected, &frame->CtrlComponent()) == selected.end())
            dropFrame(frame);
    std::vector<QPointer<TQVMovSiz>> ordered;
    // Several selected objects get kMultiPointColor and a single one kPointColor; existing frames
    // are recoloured to match.
    const QColor color(selected.size() > 1 ? kMultiPointColor : kPointColor);
    for (Component* object : selected) {
        TQVMovSiz* frame = FrameOf(*object);
        if (!frame) {
            QWidget* parentView = host_.ViewOf(object->parent());
            // An object whose parent has no view gets no frame and is left out of frames_.
            if (!parentView)
                continue;
            frame = new TQVMovSiz(*this, *object, parentView, color, kDefaultPointSize);
            frame->show();
        }
        frame->SetPointColor(color);
        frame->Refit();
        // Frames are raised in selection order, so the last selected ends on top, and frames_
        // takes that same order.
        frame->raise();
        ordered.emplace_back(frame);
    }
    frames_ = std::move(ordered);
}

TQVMovSiz* TQVMovSizs::SelectOnly(Component* object) {
    // Selection changes are refused mid-drag. nullptr also comes back when the session declines.
    if (Dragging())
        return nullptr;
    const bool selected = session_.SelectOnly(object);
    syncFrames();
    return selected ? FrameOf(*object) : nullptr;
}

TQVMovSiz* TQVMovSizs::AddToSelection(Component* object) {
    if (Dragging() || !session_.AddToSelection(object))
        return nullptr;
    syncFrames();
    return FrameOf(*object);
}

void TQVMovSizs::ClearSelection() {
    session_.ClearSelection();
    syncFrames();
}

void TQVMovSizs::hideFrames() {
    for (TQVMovSiz* frame : frames())
        frame->hide();
}

void TQVMovSizs::showFrames() {
    for (TQVMovSiz* frame : frames()) {
        frame->show();
        frame->raise();
    }
}

// --- The model speaks, the views follow

void TQVMovSizs::ObjectAdded(Component& object) { host_.AddObjectView(object); }

void TQVMovSizs::ObjectRemoving(Component& object) {
    // The frame is dropped first, while its object still exists, and then the host drops the
    // views.
    if (TQVMovSiz* frame = FrameOf(object))
        dropFrame(frame);
    host_.RemoveObjectView(object);
}

void TQVMovSizs::BoundsChanged(Component& object) {
    host_.SyncObject(object);
    // The notices are posted only when the frame's geometry actually changed.
    if (TQVMovSiz* frame = FrameOf(object); frame && frame->Refit()) {
        bus_.Post(project::UM_OBJECT_RESIZED);
        bus_.Post(project::UM_OBJECT_MOVED);
    }
}

void TQVMovSizs::OrderChanged(Component& object) {
    host_.SyncOrder(object);
    // The frames stay above the objects they frame.
    for (TQVMovSiz* frame : frames())
        frame->raise();
}

void TQVMovSizs::modified() { bus_.Post(project::UM_PROJECT_CHANGED); }

// --- Editing

void TQVMovSizs::Arrange(editing::Arrangement arrangement) {
    if (session_.SelectionCount() == 0)
        return;
    session_.Arrange(arrangement);
    modified();
}

void TQVMovSizs::NudgeMove(editing::Direction direction) {
    if (session_.SelectionCount() == 0 || Dragging())
        return;
    session_.NudgeMove(direction);
    modified();
}

void TQVMovSizs::NudgeSize(editing::Direction direction) {
    if (session_.SelectionCount() == 0 || Dragging())
        return;
    session_.NudgeSize(direction);
    modified();
}

editing::CopyResult TQVMovSizs::CopySelection() {
    return session_.CopySelection();
}

bool TQVMovSizs::CutSelection() {
    // The delete runs only after a successful copy, so a failed copy leaves the selection in
    // place.
    if (session_.SelectionCount() == 0 || CopySelection() != editing::CopyResult::Copied)
        return false;
    return DeleteSelection();
}

std::vector<Component*> TQVMovSizs::PasteClipboard() {
    std::vector<Component*> pasted = session_.PasteClipboard();
    // Frames are re-synced whether or not anything was pasted; only a non-empty paste marks the
    // project modified.
    syncFrames();
    if (!pasted.empty())
        modified();
    return pasted;
}

bool TQVMovSizs::DeleteSelection() {
    if (Dragging() || !session_.DeleteSelection())
        return false;
    syncFrames();
    // Keyboard focus is handed to the window's view.
    if (QWidget* view = host_.ViewOf(&window()))
        view->setFocus();
    modified();
    return true;
}

bool TQVMovSizs::Reorder(Component* object, editing::Layer layer) {
    if (Dragging() || !session_.Reorder(object, layer))
        return false;
    modified();
    return true;
}

editing::EditSession::UndoOutcome TQVMovSizs::UndoLast() {
    // Mid-drag no undo runs, and a default outcome comes back.
    if (Dragging())
        return {};
    auto outcome = session_.UndoLast();
    // Frames are re-synced after every undo attempt, but the project is marked modified only when
    // something was undone.
    syncFrames();
    if (outcome.kind != editing::UndoKind::None)
        modified();
    return outcome;
}

// --- Dragging

objects::Component* TQVMovSizs::objectAt(QPoint global) {
    QWidget* top = host_.ViewOf(&window());
    if (!top)
        return nullptr;
    top = top->window();
    // Frames are hidden around childAt so the hit lands on the object view beneath, not on a
    // frame. The point is mapped into the top-level window holding the window's view.
    hideFrames();
    QWidget* under = top->childAt(top->mapFromGlobal(global));
    showFrames();
    return under ? host_.ObjectOfView(under) : nullptr;
}

QRect TQVMovSizs::hintBounds(const TQVMovSiz& frame) const {
    return BoundsOfDragRect(frame.drag().rect, kDefaultPointSize);
}

void TQVMovSizs::BeginDrag(TQVMovSiz& frame, QPoint local, QPoint global, Qt::KeyboardModifiers modifiers) {
    // A Shift press starts nothing and leaves pressGlobal_ unchanged.
    if (modifiers & Qt::ShiftModifier)
        return;
    pressGlobal_ = global;
    // With dragging disabled only the press point is recorded. pressed_ stays null, so DragTo and
    // EndDrag do nothing further.
    if (!draggingAllowed_)
        return;
    const std::vector<TQVMovSiz*> all = frames();
    const bool single = all.size() == 1;
    for (TQVMovSiz* f : all) {
        if (!f->isVisible())
            continue;
        TQVMovSiz::Drag& drag = f->drag();
        drag.active = true;
        // The trims are added back, so the drag rectangle is the untrimmed frame, which
        // BoundsOfDragRect maps back to the object's bounds.
        drag.rect = f->geometry().adjusted(0, 0, f->trimRight(), f->trimBottom());
        // Only a lone frame can resize; with several, every frame moves by its body. Hidden frames
        // stay inactive.
        drag.handle = single ? f->points().HitTest(local) : kBodyHandle;
        drag.grab = GrabOffset(drag.handle, local, f->width(), f->height());
    }
    if (single && frame.drag().handle == kBodyHandle) {
        const objects::Rect bounds = editing::BoundsOf(frame.CtrlComponent());
        const int half = kDefaultPointSize / 2;
        // Example: for bounds 100x50 and half 3, the press is on the object when x is 3..103 and y
        // is 3..53, edges included. x 1 is on the margin.
        const bool onObject = local.x() >= half && local.x() <= half + bounds.width && local.y() >= half &&
                              local.y() <= half + bounds.height;
        if (!onObject) {
            // A press on the margin between handles selects what lies under it instead.
            frame.drag().active = false;
            if (Component* other = objectAt(global); other && other != &frame.CtrlComponent())
                bus_.Post(project::UM_SELECT_FROM_FRAME, other);
            return;
        }
    }
    pressed_ = &frame;
    // Deletion through the session stays off until EndDrag restores it.
    session_.EnabledDel = false;
    for (TQVMovSiz* f : all)
        if (f->drag().active)
            f->ShowOutline(hintBounds(*f));
    hint_->ShowBounds(hintBounds(frame), global);
}

QPoint TQVMovSizs::confined(QPoint global) const {
    const QWidget* area = pressed_ ? pressed_->parentWidget() : nullptr;
    // Confined to the pressed frame's parent view; with no pressed frame the point passes through
    // unchanged.
    return area ? ConfinePointer(global, *area) : global;
}

void TQVMovSizs::DragTo(QPoint global) {
    if (!pressed_)
        return;
    // The pointer stays inside the client area of the frame's parent while dragging.
    global = confined(global);
    // Every frame follows the mouse as the pressed frame sees it.
    const QPoint mouse = pressed_->mapFromGlobal(global);
    for (TQVMovSiz* f : frames()) {
        TQVMovSiz::Drag& drag = f->drag();
        if (!drag.active)
            continue;
        // f->geometry() is still the frame from the press, since frames move only when the model
        // does.
        drag.rect = DragRect(drag.handle, mouse, f->geometry(), drag.grab, f->trimRight(), f->trimBottom());
        f->ShowOutline(hintBounds(*f));
    }
    hint_->ShowBounds(hintBounds(*pressed_), global);
}

void TQVMovSizs::EndDrag(QPoint global) {
    // The hint hides on any release, even one that began no drag.
    hint_->HideHint();
    if (!pressed_)
        return;
    global = confined(global);
    TQVMovSiz& frame = *pressed_;
    // The handle and the framed object are read before the drag state is reset below.
    const int handle = frame.drag().handle;
    Component& framed = frame.CtrlComponent();

    std::vector<std::pair<Component*, objects::Rect>> bounds;
    bool changed = false;
    bool nonVisualSized = false;
    for (TQVMovSiz* f : frames()) {
        TQVMovSiz::Drag& drag = f->drag();
        if (!drag.active)
            continue;
        const QRect wanted = hintBounds(*f);
        const objects::Rect now = editing::BoundsOf(f->CtrlComponent());
        changed = changed || wanted != toQRect(now);
        // Resizing a non-visual object is flagged so that UM_DESELECT is posted after the change.
        nonVisualSized = nonVisualSized || (isNonVisualObject(f->CtrlComponent()) && wanted.size() != toQRect(now).size());
        bounds.emplace_back(&f->CtrlComponent(), toModel(wanted));
        drag = {};
        f->HideOutline();
    }
    // Cleared before the model changes, so any observer callback it triggers finds no pressed
    // frame.
    pressed_ = nullptr;
    // One model change for the whole drag; a click that moved nothing keeps the undo step.
    if (changed) {
        session_.MoveResize(bounds);
        modified();
    }
    session_.EnabledDel = true;
    if (nonVisualSized)
        bus_.Post(project::UM_DESELECT);
    // A click is a body press released at the very same screen point, compared after confinement.
    if (handle == kBodyHandle && global == pressGlobal_) {
        // A click on a selected container selects the object under the mouse.
        Component* under = objectAt(global);
        // Neither the framed object itself nor the window is selected this way.
        if (under && under != &framed && under != &window())
            bus_.Post(project::UM_SELECT_FROM_FRAME, under);
    }
}

} // namespace hanu::designer
