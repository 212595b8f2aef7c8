// TCommand_Editor: the window in which command texts are written ("편집창"). It edits one
// text at a time — one event of one object, the project's init commands, or a user
// function's slot (declaration line above its body) — and shows the whole-project listing
// read-only. OK stores the trimmed text, Cancel drops it, "문법 검사(&S)" checks it in its
// context without storing; Ctrl+Q completes; a pause in typing checks the text quietly and
// marks the first fault's line.
#pragma once

#include "editors/command_editor/syntax/member_lists.h"
#include "editors/object_editor/command_editor_link.h"
#include "objects/help_context.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QLabel;
class QsciPrinter;
class QMenu;
class QPushButton;
class QSplitter;
class QTimer;

namespace hanu::project {
class EnvironmentBus;
class Prompts;
class TInOutObject;
} // namespace hanu::project

namespace hanu::script {
struct Diagnostic;
}

namespace hanu::editors {

class TQVSTMemo;
class CompletionPopup;
class LiveCheck;

// What the editor reaches of the other windows; a hook not set does nothing.
struct CommandEditorHooks {
    std::function<void()> hideErrorWindow;
    // After OK stored an object's text: the object editor shows the object's values again.
    std::function<void(objects::Component*)> refreshObjectEditor;
    // A mouse press on the text or the top panel, handed to the designer's mouse handling.
    std::function<void(Qt::MouseButton, QPoint)> mousePress;
};

class TCommand_Editor : public QMainWindow, public CommandEditorLink {
    Q_OBJECT
public:
    static constexpr int kPanelHeight = 89;
    static constexpr int kDeclarationHeight = 40;
    static constexpr int kStatusPanelWidth = 50;
    static constexpr int kLabelGap = 50;
    static constexpr double kWidthShare = 0.7;
    static constexpr double kHeightShare = 0.8;
    // The pause after typing before the text is checked quietly.
    static constexpr int kLiveCheckDelayMs = 600;

    TCommand_Editor(project::TInOutObject& project, project::EnvironmentBus& bus, project::Prompts& prompts,
                    QWidget* parent = nullptr);
    ~TCommand_Editor() override;

    void setHooks(CommandEditorHooks hooks) { hooks_ = std::move(hooks); }

    // ---- CommandEditorLink
    void SetWholeProjectMode(bool on) override { wholeProjectMode_ = on; }
    void SetTargetWindow(objects::Component* window) override { targetWindow_ = window; }
    void SetTargetObject(objects::Component* object) override { targetObject_ = object; }
    void SetTitle(const std::string& title) override { title_ = title; }
    void SetTargetEvent(objects::EventId event) override { targetEvent_ = event; }
    void SetFunctionSlot(int slot) override { functionSlot_ = slot; }
    void OpenEditor(const std::string& text) override;
    void OpenDeclaration(const std::string& head) override;
    void ShowAllCommands(const std::string& listing) override;
    void Command_OKClick() override;
    bool IsShown() const override { return isVisible(); }

    // The init commands (F11): no window, no object, event 1, the project's text.
    void EditInitCommands();
    // Opens the text a fault of the error list was found in (an event, a function slot or
    // the init commands) with the caret on its line; when the open text has unsaved edits
    // the user is asked first (store, discard, stay). False: nothing was opened.
    bool OpenAtFault(const script::Diagnostic& fault);

    // "문법 검사(&S)".
    void CmdChk_BtnClick();
    void Command_CancelClick();
    // Ctrl+Q and the popup's "명령하기": fills and opens the completion list.
    void FillCompletionList();
    // "문서 파일로 저장(&A)...": the save dialog, then the chosen format.
    void SaveAsDocument();
    // Writes the text (the declaration line first while shown) in a format by its filter
    // index (1 HTML, 2 RTF, 3 text) to `path` with that format's extension; false on failure.
    bool ExportTo(const QString& path, int filterIndex);
    // "인쇄": one job, the declaration line first while shown; with `selectionOnly` the
    // selection of the command text alone (Ctrl+P).
    bool PrintTo(QsciPrinter& printer, bool selectionOnly);
    void Find();
    void Replace();

    bool WholeProjectMode() const { return wholeProjectMode_; }
    objects::EventId TargetEvent() const { return targetEvent_; }
    objects::Component* TargetObject() const { return targetObject_; }
    objects::Component* TargetWindow() const { return targetWindow_; }
    // Whether the text differs from what was opened.
    bool HasUnsavedEdits() const;
    // What F1 opens while the editor is the active window: help on the edited event.
    objects::HelpKey HelpKeyOfEvent() const;

    TQVSTMemo& Cmd_Edit() const { return *cmdEdit_; }
    TQVSTMemo& FuncHead_m() const { return *funcHead_; }
    QLabel& Event_Lbl() const { return *eventLabel_; }
    QPushButton& CmdChk_Btn() const { return *checkButton_; }
    QPushButton& Command_Cancel() const { return *cancelButton_; }
    QPushButton& Command_OK() const { return *okButton_; }
    QAction& CheckMenuItem() const { return *checkItem_; }
    QMenu& PopupMenu() const { return *popup_; }
    CompletionPopup& Completion() const { return *completion_; }
    LiveCheck& Live() const { return *live_; }
    QString LineStatusText(int panel) const;

protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPanel();
    void buildMemos();
    void buildMenus();
    void updateLineStatus();
    void updateInsertStatus();
    QString CaptionName() const;
    bool editsInitCommands() const;
    bool editsFunction() const;
    // The memo the popup's edit items act on: the declaration line while it has the focus.
    TQVSTMemo& FocusedMemo() const;
    // The first character CP949 cannot hold, named for the user; empty when all can.
    std::string Cp949Refusal() const;
    void store(const std::string& text);
    void scheduleLiveCheck();
    void runLiveCheck();
    void printWithDialog(bool selectionOnly);
    void insertCompletion(const syntax::CompletionEntry& entry, const QString& typedPrefix);

    project::TInOutObject& project_;
    project::EnvironmentBus& bus_;
    project::Prompts& prompts_;
    CommandEditorHooks hooks_;

    bool wholeProjectMode_ = false;
    objects::Component* targetWindow_ = nullptr;
    objects::Component* targetObject_ = nullptr;
    std::string title_;
    objects::EventId targetEvent_ = objects::event::NoEvent;
    int functionSlot_ = 0;
    QString openedText_; // as opened, to tell unsaved edits
    QString openedHead_;

    QWidget* panel_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* checkButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QLabel* eventLabel_ = nullptr;
    QSplitter* split_ = nullptr;
    TQVSTMemo* funcHead_ = nullptr;
    TQVSTMemo* cmdEdit_ = nullptr;
    QLabel* insertStatus_ = nullptr;
    QLabel* lineStatus_ = nullptr;
    QAction* checkItem_ = nullptr;
    QMenu* popup_ = nullptr;
    CompletionPopup* completion_ = nullptr;
    LiveCheck* live_ = nullptr;
    QTimer* liveTimer_ = nullptr;
};

} // namespace hanu::editors
