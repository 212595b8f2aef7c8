// Editing one designed window: the selection, alignment and nudges, the designer clipboard,
// deletion and undo. Every operation changes the model; the views hear of it through the
// ModelObserver. The selection frames of the designer (TQVMovSizs) sit on top of this.
//
// The selection is a list of component names in selection order; all selected objects
// share one parent. Undoable actions (delete, paste, a move or resize by the mouse, bringing
// an object to the front or sending it to the back) are commands recorded in an UndoStack
// of one step, as the designer has always offered.
#pragma once

#include "objects/component.h"
#include "objects/creation.h"
#include "objects/editing/arrangement.h"
#include "objects/editing/designer_clipboard.h"
#include "objects/editing/direction.h"
#include "objects/editing/edit_command.h"
#include "objects/editing/undo_stack.h"

#include <string>
#include <utility>
#include <vector>

namespace hanu::objects::editing {

// Where bring to front and send to back put an object among its siblings.
enum class Layer { Front, Back };

enum class CopyResult {
    Copied,
    NothingSelected, // the clipboard keeps what it held
    ContainsDock,    // a dock is not copied: show DockNotCopiedText; the clipboard keeps what it held
};

// The distance of the next paste from the copied objects, and its step.
inline constexpr int kPasteOffsetStep = 3;
// A paste that would leave less than this much of the container to the right of or below
// the first copy starts again at the container's edge.
inline constexpr int kPasteRoom = 10;

class EditSession {
public:
    explicit EditSession(Component& window, std::size_t undoDepth = kClassicUndoDepth);

    Component& window() const { return window_; }
    // The views that follow the model (may be null).
    void SetObserver(ModelObserver* observer) { observer_ = observer; }

    // --- Selection
    // Clears the selection, then selects the object alone. False (nothing selected) for no
    // object, the window, an object of another window or without bounds or parent, and one
    // lying entirely outside its parent's client area.
    bool SelectOnly(Component* object);
    // Adds the object (Shift+click). False for an object SelectOnly refuses, one already
    // selected and one whose parent differs from that of the objects already selected.
    bool AddToSelection(Component* object);
    void ClearSelection() { selection_.clear(); }
    // The selected objects in selection order.
    std::vector<Component*> Selected() const;
    std::size_t SelectionCount() const { return selection_.size(); }
    bool IsSelected(const Component& object) const;

    // --- Bounds (not recorded for undo)
    void Arrange(Arrangement arrangement);
    // Moves every selected object by one pixel.
    void NudgeMove(Direction direction);
    // Left/up make the selected objects one pixel narrower/lower, right/down wider/higher.
    void NudgeSize(Direction direction);

    // --- A move or resize by the mouse: one undoable step for all the objects.
    void MoveResize(const std::vector<std::pair<Component*, Rect>>& bounds);

    // --- Stacking order
    // Whether the object can go to the front or the back: an object of this window with a
    // parent that is neither a non-visual object's placeholder, the main menu nor a menu item.
    bool CanReorder(const Component* object) const;
    // Moves the object to the top (Front) or the bottom (Back) of its parent's children, as
    // one undoable step. False (nothing recorded) when it cannot be layered or already
    // stands there.
    bool Reorder(Component* object, Layer layer);

    // --- Clipboard
    CopyResult CopySelection();
    // Copy, then delete; false (nothing deleted) when the copy was refused.
    bool CutSelection();
    // Creates new objects from the clipboard (see the container rule in the source) and
    // returns them; the selection is not changed.
    std::vector<Component*> PasteClipboard();
    DesignerClipboard& clipboard() { return clipboard_; }
    // SetCurrentWindow: this window takes over the copies of the window that was current.
    void TakeClipboardFrom(EditSession& other) { clipboard_.TakeFrom(other.clipboard_); }
    int PasteOffset() const { return pasteOffset_; }

    // --- Delete and undo
    // Removes the selected objects (undoable) and clears the selection; false with nothing
    // selected.
    bool DeleteSelection();
    struct UndoOutcome {
        UndoKind kind = UndoKind::None;
        std::vector<Component*> objects; // restored or moved back; empty after a paste
    };
    // Reverts the last undoable action. After a move or resize the objects are selected
    // again; objects brought back by undoing a delete are not selected; undoing a change of
    // the stacking order leaves the selection as it is.
    UndoOutcome UndoLast();
    void ForgetUndo() { undo_.Forget(); }
    UndoKind UndoKindNow() const { return undo_.Kind(); }

    // The Delete key may delete (false while a frame is dragged).
    bool EnabledDel = true;

private:
    bool selectable(const Component* object) const;
    void applyBounds(const std::vector<std::pair<Component*, Rect>>& bounds);
    Component& pasteTarget() const;
    void pruneSelection();
    EditTarget target() { return {window_, observer_}; }

    Component& window_;
    ModelObserver* observer_ = nullptr;
    std::vector<std::string> selection_;
    DesignerClipboard clipboard_;
    UndoStack undo_;
    int pasteOffset_ = kPasteOffsetStep;
};

} // namespace hanu::objects::editing
