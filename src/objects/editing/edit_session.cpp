/*
 * Drives the editing of one window. The selection is kept as component names and resolved on each
 * use. Nudges and alignments are applied through a BoundsCommand that is never recorded. Move or
 * resize, reorder, delete and paste are built as commands, applied at once and pushed onto the
 * undo stack. Copy stores the selected objects as trees in the clipboard, and paste rebuilds them
 * in a container at a growing offset. Undo takes the last command, reverts it, drops selection
 * names that no longer resolve and reselects the objects of a move or resize.
 */
#include "objects/editing/edit_session.h"

#include "objects/editing/bounds.h"
#include "objects/window_stream.h"

#include <algorithm>

namespace hanu::objects::editing {
namespace {

// The one-pixel step of a nudge in each direction (x, y).
struct Step {
    int dx;
    int dy;
};
constexpr Step stepOf(Direction direction) {
    switch (direction) {
    case Direction::Left: return {-1, 0};
    case Direction::Up: return {0, -1};
    case Direction::Right: return {1, 0};
    case Direction::Down: return {0, 1};
    }
    // Reached only for a value outside the four enumerators, and it yields no movement.
    return {0, 0};
}

// A pasted object's caption: an edit keeps its copied text; a label, a group box or a
// visual panel shows the script name of the object it was copied from; a non-visual
// object shows none.
void setPastedCaption(Component& copy) {
    if (!copy.HasProperty("Caption"))
        return;
    const ObjectKind k = copy.kind();
    if (k == kind::Label || k == kind::GroupBox || k == kind::Panel || k == kind::MediaPlayer)
        copy.Set("Caption", copy.QVName());
    else if (isNonVisualKind(k))
        copy.Set("Caption", std::string());
}

} // namespace

EditSession::EditSession(Component& window, std::size_t undoDepth) : window_(window), undo_(undoDepth) {}

// --- Selection

bool EditSession::selectable(const Component* object) const {
    if (!object || object == &window_ || &object->window() != &window_ || !object->parent() || !HasBounds(*object))
        return false;
    const Rect r = BoundsOf(*object);
    const Size client = ClientSizeOf(*object->parent());
    // Selectable only when the bounds overlap the rectangle from (0,0) to the parent's client
    // size. With a client area of 100 × 50, a left of 100 is refused, while a left of -20 with a
    // width of 21 (right edge at 1) is kept.
    return r.left < client.width && r.top < client.height && r.left + r.width > 0 && r.top + r.height > 0;
}

bool EditSession::SelectOnly(Component* object) {
    // The selection is cleared first, so a refused object leaves nothing selected.
    selection_.clear();
    if (!selectable(object))
        return false;
    selection_.push_back(object->Name());
    return true;
}

bool EditSession::AddToSelection(Component* object) {
    if (!selectable(object) || IsSelected(*object))
        return false;
    const std::vector<Component*> selected = Selected();
    // The parent is compared with that of the first selected object that still resolves.
    if (!selected.empty() && selected.front()->parent() != object->parent())
        return false;
    selection_.push_back(object->Name());
    return true;
}

std::vector<Component*> EditSession::Selected() const {
    std::vector<Component*> objects;
    // Names whose objects are gone are skipped, so the result can be shorter than
    // SelectionCount().
    for (const std::string& name : selection_)
        if (Component* object = FindComponent(window_, name))
            objects.push_back(object);
    return objects;
}

bool EditSession::IsSelected(const Component& object) const {
    // The window check stops an object of another window that has the same name from counting as
    // selected.
    return &object.window() == &window_ && std::ranges::find(selection_, object.Name()) != selection_.end();
}

void EditSession::pruneSelection() {
    std::erase_if(selection_, [&](const std::string& name) { return FindComponent(window_, name) == nullptr; });
}

// --- Bounds

void EditSession::applyBounds(const std::vector<std::pair<Component*, Rect>>& bounds) {
    std::vector<BoundsCommand::Change> changes;
    for (const auto& [object, rect] : bounds)
        if (object && HasBounds(*object))
            changes.push_back({object->Name(), BoundsOf(*object), rect});
    // The command is applied and then discarded, so these changes never reach the undo stack.
    // Objects without bounds are dropped.
    BoundsCommand(std::move(changes)).apply(target());
}

void EditSession::Arrange(Arrangement arrangement) {
    const std::vector<Component*> objects = Selected();
    std::vector<Rect> before;
    for (const Component* object : objects)
        before.push_back(BoundsOf(*object));
    const std::vector<Rect> after = editing::Arrange(arrangement, before);
    std::vector<std::pair<Component*, Rect>> bounds;
    // Arrange returns one rect per input in selection order, so results are paired with objects by
    // index.
    for (std::size_t i = 0; i < objects.size(); ++i)
        bounds.emplace_back(objects[i], after[i]);
    applyBounds(bounds);
}

void EditSession::NudgeMove(Direction direction) {
    const Step step = stepOf(direction);
    std::vector<std::pair<Component*, Rect>> bounds;
    for (Component* object : Selected()) {
        Rect r = BoundsOf(*object);
        // For example, Left on a rect at left 10 gives left 9.
        r.left += step.dx;
        r.top += step.dy;
        bounds.emplace_back(object, r);
    }
    applyBounds(bounds);
}

void EditSession::NudgeSize(Direction direction) {
    const Step step = stepOf(direction);
    std::vector<std::pair<Component*, Rect>> bounds;
    for (Component* object : Selected()) {
        Rect r = BoundsOf(*object);
        // Left or Up on a width or height of 0 gives -1, which SetBounds stores as 0.
        r.width += step.dx;
        r.height += step.dy;
        bounds.emplace_back(object, r);
    }
    applyBounds(bounds);
}

void EditSession::MoveResize(const std::vector<std::pair<Component*, Rect>>& bounds) {
    std::vector<BoundsCommand::Change> changes;
    // Unlike applyBounds, this also drops objects of other windows, and the command goes onto the
    // undo stack.
    for (const auto& [object, rect] : bounds)
        if (object && &object->window() == &window_ && HasBounds(*object))
            changes.push_back({object->Name(), BoundsOf(*object), rect});
    auto command = std::make_unique<BoundsCommand>(std::move(changes));
    command->apply(target());
    undo_.Push(std::move(command));
}

// --- Stacking order

bool EditSession::CanReorder(const Component* object) const {
    if (!object || object == &window_ || &object->window() != &window_ || !object->parent())
        return false;
    // A non-visual object's placeholder is recognised by its name prefix, and the main menu by its
    // class name.
    return !object->Name().starts_with(kNonVisualPrefix) && object->kind() != kind::MenuItem &&
           object->className() != MainMenuClass().className;
}

bool EditSession::Reorder(Component* object, Layer layer) {
    if (!CanReorder(object))
        return false;
    const std::vector<Component*>& siblings = object->parent()->children();
    // The object's index among its siblings counts from the bottom of the stacking order.
    const auto before = static_cast<std::size_t>(std::ranges::find(siblings, object) - siblings.begin());
    // With four siblings, Front gives 3 and Back gives 0.
    const std::size_t after = layer == Layer::Front ? siblings.size() - 1 : 0;
    // When the object is already in place, no command is pushed, so the existing undo step is
    // kept.
    if (before == after)
        return false;
    auto command = std::make_unique<ReorderCommand>(object->Name(), before, after);
    command->apply(target());
    undo_.Push(std::move(command));
    return true;
}

// --- Clipboard

CopyResult EditSession::CopySelection() {
    const std::vector<Component*> objects = Selected();
    if (objects.empty())
        return CopyResult::NothingSelected;
    // A single dock refuses the whole copy before the clipboard or offset is touched.
    if (std::ranges::any_of(objects, [](const Component* o) { return o->kind() == kind::Dock; }))
        return CopyResult::ContainsDock;
    // A fresh copy restarts the offset, so its first paste lands 3 pixels right and 3 down.
    pasteOffset_ = kPasteOffsetStep;
    clipboard_.CopyFrom(objects);
    return CopyResult::Copied;
}

bool EditSession::CutSelection() {
    if (CopySelection() != CopyResult::Copied)
        return false;
    // Only the delete is undoable. The copy stays in the clipboard even after an undo.
    return DeleteSelection();
}

Component& EditSession::pasteTarget() const {
    const std::vector<Component*> objects = Selected();
    // The container rule: with nothing selected the window receives the paste, a container
    // selected first receives it itself, and otherwise the paste goes to the first selected
    // object's parent, or to the window when it has none.
    if (objects.empty())
        return window_;
    Component* first = objects.front();
    if (isContainerKind(first->kind()))
        return *first;
    return first->parent() ? *first->parent() : window_;
}

std::vector<Component*> EditSession::PasteClipboard() {
    Component& container = pasteTarget();
    const Size room = ClientSizeOf(container);
    std::vector<PasteCommand::Entry> entries;
    bool first = true;
    for (const ClipboardCopy& copy : clipboard_.copies()) {
        // A temporary object is built from the copy and named after its source. This lets its
        // bounds and caption be adjusted before it becomes a tree again.
        std::unique_ptr<Component> probe = MakeComponent(copy.tree.className);
        ReadPropertiesInto(copy.tree, *probe);
        probe->SetName(copy.key);
        if (HasBounds(*probe)) {
            Rect r = BoundsOf(*probe);
            // Only the first copy decides whether the offset restarts, and all copies then shift
            // by the same amount. With room 200 wide, a first left of 190 and an offset of 3, the
            // check is 200 < 203, so the offset becomes -190 and the copy lands at 0. The top
            // check can then override the offset with -top.
            if (first) {
                if (room.width < r.left + pasteOffset_ + kPasteRoom)
                    pasteOffset_ = -r.left;
                if (room.height < r.top + pasteOffset_ + kPasteRoom)
                    pasteOffset_ = -r.top;
            }
            // The clamp keeps copies shifted by a negative offset from going past the container's
            // left or top edge.
            r.left = std::max(r.left + pasteOffset_, 0);
            r.top = std::max(r.top + pasteOffset_, 0);
            SetBounds(*probe, r);
        }
        first = false;
        setPastedCaption(*probe);
        platform::stream::ObjectNode tree = ComponentToNode(*probe);
        // Children are taken unchanged from the stored copy; only the root passed through the
        // probe.
        tree.children = copy.tree.children;
        entries.push_back({std::move(tree), probe->QVName(), container.Name(), {}});
    }
    auto command = std::make_unique<PasteCommand>(std::move(entries));
    command->apply(target());
    std::vector<Component*> pasted;
    // After apply, the entries' names resolve to the created roots.
    for (const std::string& name : command->objectNames())
        if (Component* object = FindComponent(window_, name))
            pasted.push_back(object);
    undo_.Push(std::move(command));
    // Successive pastes of one copy land at offsets 3, 6, 9 and so on.
    pasteOffset_ += kPasteOffsetStep;
    return pasted;
}

// --- Delete and undo

bool EditSession::DeleteSelection() {
    const std::vector<Component*> objects = Selected();
    if (objects.empty())
        return false;
    // The command records the objects' trees before the selection is cleared and the objects are
    // released.
    auto command = std::make_unique<DeleteCommand>(window_, objects);
    selection_.clear();
    command->apply(target());
    undo_.Push(std::move(command));
    return true;
}

EditSession::UndoOutcome EditSession::UndoLast() {
    std::unique_ptr<EditCommand> command = undo_.TakeLast();
    if (!command)
        return {};
    UndoOutcome outcome{command->kind(), {}};
    // The selection is rebuilt below from the command's objects.
    if (outcome.kind == UndoKind::MoveResize)
        selection_.clear();
    command->revert(target());
    // This drops names whose objects the revert removed, such as the roots of an undone paste.
    pruneSelection();
    if (outcome.kind == UndoKind::Paste)
        return outcome;
    for (const std::string& name : command->objectNames())
        if (Component* object = FindComponent(window_, name)) {
            outcome.objects.push_back(object);
            if (outcome.kind == UndoKind::MoveResize)
                AddToSelection(object);
        }
    return outcome;
}

} // namespace hanu::objects::editing
