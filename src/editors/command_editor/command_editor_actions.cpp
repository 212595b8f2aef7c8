// The command editor's actions: OK, Cancel, the syntax check, completion and the quiet
// check while typing.
#include "editors/command_editor/command_editor.h"

#include "components/qt_text.h"
#include "editors/command_editor/completion_popup.h"
#include "editors/command_editor/live_check.h"
#include "editors/command_editor/project_completion.h"
#include "editors/command_editor/qvst_memo.h"
#include "editors/command_editor/syntax/completion_rules.h"
#include "editors/command_editor/syntax/typing_rules.h"
#include "objects/event_text.h"
#include "objects/object_kind.h"
#include "platform/codepage.h"
#include "project/environment_messages.h"
#include "project/io_object.h"
#include "project/prompts.h"
#include "project/user_functions.h"
#include "script/events.h"
#include "script/script_system.h"

#include <QLabel>
#include <QScreen>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace hanu::editors {
namespace {

// Turns a UTF-8 literal into CP949 bytes, the same encoding `store` writes, so the messages built
// below match the stored texts.
std::string Cp949(const char* utf8) { return platform::codepage::utf8ToCp949(utf8); }

// Converted once on first use and kept in a function-local static, so each call returns the same
// string.
const std::string& NoObjectText() {
    static const std::string text = Cp949("선택되어있는 객체가 없습니다.");
    return text;
}

// "Fun3Head" / "Fun3": the properties of a function slot.
std::string SlotProperty(int slot, bool head) { return "Fun" + std::to_string(slot) + (head ? "Head" : ""); }

// The name of the first character of `utf8` CP949 cannot hold, with its line; empty when
// every character converts.
std::string RefusalOf(const QString& text) {
    // The whole text is converted first; the failing offset is looked at only when that conversion
    // throws.
    const std::string utf8 = text.toStdString();
    try {
        (void)platform::codepage::utf8ToCp949(utf8);
        return {};
    } catch (const platform::codepage::ConversionError& error) {
        // The offset from the error is clamped to the text's length, so the substring and the line
        // count below stay inside the string.
        const std::size_t offset = std::min(error.offset(), utf8.size());
        char32_t character = 0;
        // Reads the code point that starts at the failing offset, for the U+ form written below.
        platform::codepage::DecodeUtf8(std::string_view(utf8).substr(offset), character);
        const auto line = 1 + std::count(utf8.begin(), utf8.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
        char code[16];
        // At least four hex digits, more above U+FFFF (e.g. U+1F600); 16 bytes hold any 32-bit
        // value with the prefix.
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
        return std::to_string(line) + Cp949("번째줄의 글자 ") + code +
               Cp949("은(는) 저장할 수 없는 글자입니다. 그 글자를 지우거나 바꾼 뒤 다시 확인하십시오.");
    }
}

} // namespace

// The declaration line is checked only while it is shown, and before the body, so a fault in it is
// reported first.
std::string TCommand_Editor::Cp949Refusal() const {
    if (funcHead_->isVisible())
        if (std::string refusal = RefusalOf(funcHead_->text()); !refusal.empty())
            return refusal;
    return RefusalOf(cmdEdit_->text());
}

void TCommand_Editor::Command_OKClick() {
    completion_->hide();
    // The whole-project listing is read-only, so OK only closes it and turns the mode off for the
    // next open.
    if (wholeProjectMode_) {
        hide();
        wholeProjectMode_ = false;
        return;
    }
    // A character the stored form cannot hold is never dropped: the editor stays open.
    if (const std::string refusal = Cp949Refusal(); !refusal.empty()) {
        prompts_.ErrorBox(refusal);
        return;
    }
    hide();
    // The memo is rewritten with the trimmed text, so the shown text, the stored text and
    // openedText_ (taken after it) agree, and HasUnsavedEdits then reports none.
    const std::string trimmed = syntax::TrimCommandText(cmdEdit_->text().toStdString());
    cmdEdit_->setText(QString::fromStdString(trimmed));
    store(platform::codepage::utf8ToCp949(trimmed));
    // From here on, unsaved edits are measured against what was just stored.
    openedText_ = cmdEdit_->text();
    openedHead_ = funcHead_->text();
    if (targetObject_ && hooks_.refreshObjectEditor)
        hooks_.refreshObjectEditor(targetObject_);
    // The change is announced on the bus only after the text has been stored.
    bus_.Post(project::UM_PROJECT_CHANGED);
}

// Where the text goes: InitCommands when the init commands are edited with no object, else both
// slot properties of a function object, else the object's event text. Without a target object,
// nothing is stored.
void TCommand_Editor::store(const std::string& text) {
    if (editsInitCommands() && !targetObject_) {
        project_.InitCommands = text;
        return;
    }
    if (!targetObject_)
        return;
    objects::Component& object = *targetObject_;
    // A function object keeps each slot as two properties, e.g. slot 3 as "Fun3Head" and "Fun3".
    // The head comes from the declaration memo, not from `text`.
    if (object.kind() == objects::kind::Function) {
        object.Set(SlotProperty(functionSlot_, true), components::ToCp949(funcHead_->text()));
        object.Set(SlotProperty(functionSlot_, false), text);
        // RebuildMembers runs only for a window record that is found and loaded.
        if (project::TIOForm* record = project_.FindRecord(object.window().QVName()); record && record->loaded())
            project_.RebuildMembers(*record);
        return;
    }
    // Kinds at or above NoObject are not edited; the user is told and nothing is stored.
    if (object.kind() >= objects::kind::NoObject) {
        prompts_.ErrorBox(NoObjectText());
        return;
    }
    objects::SetEventText(object, targetEvent_, text);
}

void TCommand_Editor::Command_CancelClick() {
    completion_->hide();
    hide();
}

void TCommand_Editor::CmdChk_BtnClick() {
    script::ScriptSystem* system = project_.Script();
    if (!system || wholeProjectMode_)
        return;
    if (const std::string refusal = Cp949Refusal(); !refusal.empty()) {
        prompts_.ErrorBox(refusal);
        return;
    }
    const std::string text = components::ToCp949(cmdEdit_->text());
    const script::CheckPlace place{targetWindow_ ? targetWindow_->QVName() : std::string(),
                                   targetObject_ ? targetObject_->QVName() : std::string()};
    // Globals and errors from an earlier check are dropped, so the list holds this check's results
    // alone.
    system->globals.clear();
    system->errors.ClearErrors();
    // The init commands are checked alone with no place, and ConcludeCheck is called only on this
    // path.
    if (editsInitCommands()) {
        system->Check(script::InitCommandsCheck(text));
        system->errors.ConcludeCheck();
        return;
    }
    // A fault in the init commands is what the list shows; the text is not checked then.
    if (!system->Check(script::InitCommandsCheck(project_.InitCommands, place)))
        return;
    // The init commands passed, but an event or function check still needs a real object.
    if (!targetObject_ || targetObject_->kind() >= objects::kind::NoObject) {
        prompts_.ErrorBox(NoObjectText());
        return;
    }
    // Objects kept for undoing a delete go for good; changed windows get their members.
    for (const auto& [name, record] : project_.WindowList()) {
        if (!record->loaded())
            continue;
        project_.Designer().ForgetUndo(*record->Form);
        if (record->Modified)
            project_.RebuildMembers(*record);
    }
    objects::Component& object = *targetObject_;
    // Any non-function object has its event text checked against its script object at the window
    // and object place.
    if (object.kind() != objects::kind::Function) {
        system->Check(script::EventCheck(&project_.ScriptObjectOf(object), place, targetEvent_, text));
        return;
    }
    // The edited slot stands in the object while it is checked, then the stored one returns.
    const std::string headProperty = SlotProperty(functionSlot_, true);
    const std::string bodyProperty = SlotProperty(functionSlot_, false);
    // The stored head and body are read before they are overwritten, so they can be put back after
    // CheckFunction.
    const std::string storedHead = object.GetText(headProperty);
    const std::string storedBody = object.GetText(bodyProperty);
    object.Set(headProperty, components::ToCp949(funcHead_->text()));
    object.Set(bodyProperty, text);
    system->RefreshWindowNames();
    project::CheckFunction(project_, object, functionSlot_, place);
    object.Set(headProperty, storedHead);
    object.Set(bodyProperty, storedBody);
}

// ---- Completion

void TCommand_Editor::FillCompletionList() {
    // No completion in the read-only listing or while the memo reports composing.
    if (wholeProjectMode_ || cmdEdit_->composing())
        return;
    // The bytes before the caret on its line are what the completion rules work from; the window
    // name is converted from CP949 to UTF-8 (lossy).
    const QByteArray before = cmdEdit_->lineBeforeCaret();
    const std::string currentWindow =
        targetWindow_ ? platform::codepage::cp949ToUtf8Lossy(targetWindow_->QVName()) : std::string();
    syntax::CompletionContext context;
    context.lineBeforeCaret = std::string_view(before.constData(), static_cast<std::size_t>(before.size()));
    context.currentWindow = currentWindow;
    context.initCommands = editsInitCommands();
    const ProjectCompletion view(project_);
    const syntax::Completion completion = syntax::Complete(context, view);
    // One of three outcomes: a dot is inserted for the user, the list opens, or nothing happens.
    switch (completion.action) {
    case syntax::Completion::Action::TypeDot: cmdEdit_->insertAtCaret(QStringLiteral("."), 1); break;
    case syntax::Completion::Action::ShowList: {
        // The caret's pixel position plus one line height, mapped from the viewport to screen
        // coordinates, puts the popup just under the line being typed.
        const long position = cmdEdit_->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
        const int x = static_cast<int>(
            cmdEdit_->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position));
        const int y = static_cast<int>(
            cmdEdit_->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position));
        const int lineHeight = static_cast<int>(cmdEdit_->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL));
        completion_->Open(completion.entries, cmdEdit_->viewport()->mapToGlobal(QPoint(x, y + lineHeight)));
        break;
    }
    case syntax::Completion::Action::Nothing: break;
    }
}

void TCommand_Editor::insertCompletion(const syntax::CompletionEntry& entry, const QString& typedPrefix) {
    // What was typed while the list was open gives way to the choice.
    const long caret = cmdEdit_->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    // Counted in UTF-8 bytes because Scintilla positions are byte offsets; e.g. a typed "가" is 3
    // bytes.
    const long typed = static_cast<long>(typedPrefix.toUtf8().size());
    // Selecting the typed prefix makes the insert replace it; e.g. caret 20 after typing "ab"
    // selects 18 to 20.
    if (typed > 0) {
        cmdEdit_->SendScintilla(QsciScintillaBase::SCI_SETSELECTIONSTART, static_cast<unsigned long>(caret - typed));
        cmdEdit_->SendScintilla(QsciScintillaBase::SCI_SETSELECTIONEND, static_cast<unsigned long>(caret));
    }
    // PlaceCaret splits the entry's template into its text and the caret offset within that text.
    const syntax::PlacedText placed = syntax::PlaceCaret(entry.insert);
    QString text = QString::fromStdString(placed.text);
    // Template lines end in CR LF like the rest of the text.
    const QString beforeCaret = QString::fromStdString(placed.text.substr(0, placed.caret));
    // Each "\n" before the caret becomes "\r\n" and adds one character, so the caret offset grows
    // by their count; e.g. caret 10 with two breaks before it lands at 12.
    const int breaksBefore = static_cast<int>(beforeCaret.count(QLatin1Char('\n')));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    cmdEdit_->insertAtCaret(text, static_cast<int>(placed.caret) + breaksBefore);
    cmdEdit_->setFocus();
}

// ---- The quiet check

void TCommand_Editor::runLiveCheck() {
    // Skipped while hidden, in the listing, or while the memo is composing.
    if (!isVisible() || wholeProjectMode_ || cmdEdit_->composing())
        return;
    // The snapshot copies the target, both texts and the project's init commands. The texts are
    // converted lossily, so a character CP949 lacks does not stop the check.
    LiveSnapshot snapshot;
    snapshot.window = targetWindow_;
    snapshot.object = targetObject_;
    snapshot.event = targetEvent_;
    snapshot.slot = functionSlot_;
    snapshot.text = platform::codepage::utf8ToCp949Lossy(cmdEdit_->text().toStdString());
    snapshot.head = platform::codepage::utf8ToCp949Lossy(funcHead_->text().toStdString());
    snapshot.initCommands = project_.InitCommands;
    const LiveFault fault = live_->Run(snapshot);
    // The memo marks the fault's line and shows its report, converted back from CP949.
    cmdEdit_->markFault(fault.line, components::FromCp949(fault.report));
}

} // namespace hanu::editors
