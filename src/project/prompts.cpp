/*
 * Answers the Prompts interface from queues: each call first records what would have been shown,
 * then takes the next queued answer, file or folder, or falls back when that queue is empty.
 */
#include "project/prompts.h"

namespace hanu::project {

PromptAnswer ScriptedPrompts::Ask(const std::string& text, const std::string& caption, PromptButtons buttons,
                                  PromptIcon icon) {
    shown_.push_back(Shown{text, caption, buttons, icon, std::nullopt});
    // An Ok-only box takes nothing from the queue, so queued answers line up with real questions
    // only.
    if (buttons == PromptButtons::Ok)
        return PromptAnswer::Ok;
    if (answers_.empty())
        return fallback_;
    const PromptAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedPrompts::ChooseFile(const FileDialogRequest& request) {
    // File and folder dialogs are recorded with Ok and no icon; their request carries the detail.
    shown_.push_back(Shown{request.title, {}, PromptButtons::Ok, PromptIcon::None, request});
    if (files_.empty())
        return std::nullopt;
    std::optional<std::string> path = std::move(files_.front());
    files_.pop_front();
    return path;
}

FolderChoice ScriptedPrompts::ChooseFolder(const std::string& startFolder) {
    FileDialogRequest request;
    request.initialFolder = startFolder;
    shown_.push_back(Shown{{}, {}, PromptButtons::Ok, PromptIcon::None, request});
    // An empty queue gives the default FolderChoice, whose outcome is Cancelled.
    if (folders_.empty())
        return {};
    FolderChoice choice = std::move(folders_.front());
    folders_.pop_front();
    return choice;
}

} // namespace hanu::project
