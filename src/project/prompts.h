// Everything the core asks of or shows to a person goes through this interface: question
// and message boxes, the open and save dialogs, the hourglass cursor. The environment
// implements it with dialogs, the command line answers without asking, the tests script the
// answers. All texts are CP949, exactly as the environment shows them.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::project {

enum class PromptButtons { Ok, YesNo, YesNoCancel };
enum class PromptIcon { None, Information, Question, Warning, Error };

// The classic dialog result codes.
enum class PromptAnswer : int { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct FileDialogRequest {
    bool save = false;
    std::string title;            // empty: the platform's default title
    std::string filter;           // "description|pattern|description|pattern…"
    std::string defaultExtension; // without the point
    std::string initialFolder;
    std::string initialName;
};

// What the folder dialog gave: a folder, nothing (cancelled), or a failure to show the
// dialog at all (such as for a start folder that cannot be used).
struct FolderChoice {
    enum class Outcome { Chosen, Cancelled, Failed };
    Outcome outcome = Outcome::Cancelled;
    std::string folder; // set when Chosen
};

// The caption of the error box: "오류발생".
inline constexpr std::string_view kErrorBoxCaption = "\xBF\xC0\xB7\xF9\xB9\xDF\xBB\xFD";

class Prompts {
public:
    virtual ~Prompts() = default;

    // A modal box with the text, caption, buttons and icon; closing it answers Cancel
    // (or Ok when it only has Ok).
    virtual PromptAnswer Ask(const std::string& text, const std::string& caption, PromptButtons buttons,
                             PromptIcon icon) = 0;
    // The chosen file's full path; nothing when the dialog was cancelled.
    virtual std::optional<std::string> ChooseFile(const FileDialogRequest& request) = 0;
    // The folder selection dialog, starting at `startFolder`; it may create a missing folder
    // after asking.
    virtual FolderChoice ChooseFolder(const std::string& startFolder) = 0;
    // The hourglass cursor; calls nest.
    virtual void SetBusy(bool busy) { (void)busy; }

    // The error box: the text over the application window, caption "오류발생", error icon.
    void ErrorBox(const std::string& text) {
        Ask(text, std::string(kErrorBoxCaption), PromptButtons::Ok, PromptIcon::Error);
    }
};

// Shows the hourglass cursor for its lifetime, so every exit path restores it.
class BusyCursor {
public:
    explicit BusyCursor(Prompts& prompts) : prompts_(prompts) { prompts_.SetBusy(true); }
    ~BusyCursor() { prompts_.SetBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    Prompts& prompts_;
};

// Answers from a script given in advance and records everything that was shown. Used by the
// tests and by the command line, which never waits for a person. When the script runs out,
// a question is answered with the fallback answer and a dialog is cancelled.
class ScriptedPrompts : public Prompts {
public:
    struct Shown {
        std::string text; // the box's text, or the dialog's title
        std::string caption;
        PromptButtons buttons = PromptButtons::Ok;
        PromptIcon icon = PromptIcon::None;
        std::optional<FileDialogRequest> dialog; // set for file and folder dialogs (start folder in initialFolder)
    };

    explicit ScriptedPrompts(PromptAnswer fallback = PromptAnswer::Cancel) : fallback_(fallback) {}

    void QueueAnswer(PromptAnswer answer) { answers_.push_back(answer); }
    // Nothing: the dialog is cancelled.
    void QueueFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }
    // When none is queued, the folder dialog is cancelled.
    void QueueFolder(FolderChoice choice) { folders_.push_back(std::move(choice)); }

    PromptAnswer Ask(const std::string& text, const std::string& caption, PromptButtons buttons,
                     PromptIcon icon) override;
    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override;
    FolderChoice ChooseFolder(const std::string& startFolder) override;
    void SetBusy(bool busy) override { busyDepth_ += busy ? 1 : -1; }

    const std::vector<Shown>& shown() const { return shown_; }
    int busyDepth() const { return busyDepth_; }

private:
    PromptAnswer fallback_;
    std::deque<PromptAnswer> answers_;
    std::deque<std::optional<std::string>> files_;
    std::deque<FolderChoice> folders_;
    std::vector<Shown> shown_;
    int busyDepth_ = 0;
};

} // namespace hanu::project
