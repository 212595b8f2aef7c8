// The undoable editing actions of a designed window as command objects. A command names the
// objects it acts on by their component names (unique within the window and never shown),
// not by pointers, so it stays valid when objects are deleted and re-created by other
// commands; reverting a command that re-creates objects records the names they got, so the
// command can be applied again. The commands are kept in an UndoStack.
#pragma once

#include "objects/component.h"
#include "objects/creation.h"
#include "objects/editing/model_observer.h"
#include "platform/stream/component_stream.h"

#include <string>
#include <vector>

namespace hanu::objects::editing {

// What the last undoable action was: the classic undo kinds, and bringing an object to the
// front or sending it to the back.
enum class UndoKind : int { None = 0, Delete = 1, Paste = 2, MoveResize = 3, Reorder = 4 };

// The window a command acts on and the views that follow it (may be null).
struct EditTarget {
    Component& window;
    ModelObserver* observer = nullptr;
};

class EditCommand {
public:
    virtual ~EditCommand() = default;
    virtual UndoKind kind() const = 0;
    virtual void apply(EditTarget target) = 0;
    virtual void revert(EditTarget target) = 0;
    // The component names of the objects the command acts on.
    virtual std::vector<std::string> objectNames() const = 0;
};

// New bounds for objects: a mouse move or resize, an alignment, a nudge.
class BoundsCommand final : public EditCommand {
public:
    struct Change {
        std::string name;
        Rect before;
        Rect after;
    };
    explicit BoundsCommand(std::vector<Change> changes) : changes_(std::move(changes)) {}
    UndoKind kind() const override { return UndoKind::MoveResize; }
    void apply(EditTarget target) override;
    void revert(EditTarget target) override;
    std::vector<std::string> objectNames() const override;
    const std::vector<Change>& changes() const { return changes_; }

private:
    std::vector<Change> changes_;
};

// An object moved within its parent's children (bring to front, send to back): its place
// before and after, counted from the bottom of the stacking order.
class ReorderCommand final : public EditCommand {
public:
    ReorderCommand(std::string name, std::size_t before, std::size_t after)
        : name_(std::move(name)), before_(before), after_(after) {}
    UndoKind kind() const override { return UndoKind::Reorder; }
    void apply(EditTarget target) override { moveTo(target, after_); }
    void revert(EditTarget target) override { moveTo(target, before_); }
    std::vector<std::string> objectNames() const override { return {name_}; }

private:
    void moveTo(EditTarget target, std::size_t position);

    std::string name_;
    std::size_t before_;
    std::size_t after_;
};

// Objects (with everything parented to them) leaving the window. Each is kept as its stream
// tree with its script name and parent, so that reverting brings it back: under its former
// parent (the window when that is gone too), with its old script name when still free and
// otherwise that name with a number, and with the same component names when still free.
class DeleteCommand final : public EditCommand {
public:
    // Records the objects as they are now; apply() then removes them.
    DeleteCommand(const Component& window, const std::vector<Component*>& objects);
    UndoKind kind() const override { return UndoKind::Delete; }
    void apply(EditTarget target) override;
    void revert(EditTarget target) override;
    std::vector<std::string> objectNames() const override;

private:
    struct Entry {
        std::string name;       // component name
        std::string scriptName; // at the time of the delete
        std::string parentName; // component name of the former parent
        platform::stream::ObjectNode tree;
    };
    std::vector<Entry> entries_;
};

// Objects created from the designer clipboard. Each entry holds the tree to create (with
// the component and script names it proposes), the container's component name and the
// position.
class PasteCommand final : public EditCommand {
public:
    struct Entry {
        platform::stream::ObjectNode tree;
        std::string scriptName;
        std::string parentName;
        std::string name; // the component name it got; set by apply()
    };
    explicit PasteCommand(std::vector<Entry> entries) : entries_(std::move(entries)) {}
    UndoKind kind() const override { return UndoKind::Paste; }
    void apply(EditTarget target) override;
    void revert(EditTarget target) override;
    std::vector<std::string> objectNames() const override;

private:
    std::vector<Entry> entries_;
};

// Creates the objects of a tree on the window under `parent`: component names as stored
// when free, else made unique; the root's script name made unique from `scriptName`, those
// of the objects below it from their stored ones. Returns the root.
Component& BuildFromTree(Component& window, Component& parent, const platform::stream::ObjectNode& tree,
                         std::string_view scriptName);

} // namespace hanu::objects::editing
