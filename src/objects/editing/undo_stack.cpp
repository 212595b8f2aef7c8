/*
 * Keeps the applied commands in a deque capped at the depth, oldest at the front, and hands back
 * the newest for undo.
 */
#include "objects/editing/undo_stack.h"

namespace hanu::objects::editing {

void UndoStack::Push(std::unique_ptr<EditCommand> command) {
    // A null command is ignored, so it never takes a slot or pushes out an older command.
    if (!command)
        return;
    commands_.push_back(std::move(command));
    // With the default depth of 1, a second push drops the first command, so size stays 1.
    while (commands_.size() > depth_)
        commands_.pop_front();
}

UndoKind UndoStack::Kind() const { return commands_.empty() ? UndoKind::None : commands_.back()->kind(); }

std::unique_ptr<EditCommand> UndoStack::TakeLast() {
    if (commands_.empty())
        return nullptr;
    std::unique_ptr<EditCommand> last = std::move(commands_.back());
    commands_.pop_back();
    return last;
}

} // namespace hanu::objects::editing
