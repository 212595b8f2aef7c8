// The undo history of a designed window: the applied commands, the last on top. The
// environment keeps one step (a new action forgets the one before, as "되살리기" has always
// done); a deeper history is a matter of the depth given here.
#pragma once

#include "objects/editing/edit_command.h"

#include <cstddef>
#include <deque>
#include <memory>

namespace hanu::objects::editing {

inline constexpr std::size_t kClassicUndoDepth = 1;

class UndoStack {
public:
    explicit UndoStack(std::size_t depth = kClassicUndoDepth) : depth_(depth == 0 ? 1 : depth) {}

    // Records a command that has just been applied; the oldest falls off beyond the depth.
    void Push(std::unique_ptr<EditCommand> command);
    // The kind of the command undo would revert (None when empty).
    UndoKind Kind() const;
    // Takes the last command off (null when empty); the caller reverts it.
    std::unique_ptr<EditCommand> TakeLast();
    // Drops the whole history.
    void Forget() { commands_.clear(); }
    std::size_t size() const { return commands_.size(); }

private:
    std::size_t depth_;
    std::deque<std::unique_ptr<EditCommand>> commands_;
};

} // namespace hanu::objects::editing
