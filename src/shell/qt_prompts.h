// The prompts of the core shown with Qt dialogs: message boxes with the given caption, text,
// buttons and icon, the open and save dialogs, and the hourglass cursor.
#pragma once

#include "project/prompts.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace hanu::shell {

class QtPrompts : public project::Prompts {
public:
    // `owner` is the window the boxes are shown over (the application's window); may be null.
    explicit QtPrompts(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }

    project::PromptAnswer Ask(const std::string& text, const std::string& caption, project::PromptButtons buttons,
                              project::PromptIcon icon) override;
    // Patterns match file names in any letter case ("*.BMP" finds "a.bmp").
    std::optional<std::string> ChooseFile(const project::FileDialogRequest& request) override;
    // Fails without showing anything when the start folder is not an existing folder. A
    // chosen folder that does not exist yet is created after asking.
    project::FolderChoice ChooseFolder(const std::string& startFolder) override;
    void SetBusy(bool busy) override;

private:
    QWidget* owner_;
    int busyDepth_ = 0;
};

} // namespace hanu::shell
