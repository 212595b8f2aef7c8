// The command editor driven as a user drives it, on the offscreen platform: texts opened
// from the object editor's event page, typed (Hangul through input-method events), stored
// with OK, checked, completed with Ctrl+Q, marked while typing, saved as documents.
#include "editors/command_editor/command_editor.h"
#include "editors/command_editor/completion_popup.h"
#include "editors/command_editor/qvst_memo.h"
#include "editors/object_editor/object_edit_form.h"
#include "editors/object_editor/property_table_model.h"
#include "objects/creation.h"
#include "objects/event_text.h"
#include "objects/object_kind.h"
#include "project/environment_messages.h"
#include "project/project_session.h"
#include "script/events.h"
#include "support/cp949.h"
#include "support/paths.h"
#include "support/qt_screen.h"

#include <Qsci/qsciprinter.h>

#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace hanu::editors {
namespace {

using objects::Component;
using test::cp949;
using test::utf8;
namespace kind = objects::kind;

// Builds a QString from a UTF-8 literal, so Hangul expectations written in this source compare
// directly with widget text.
QString Q(const char* utf8Text) { return QString::fromUtf8(utf8Text); }

// Each test gets a fresh project in a temporary directory, a window renamed 창1 holding button 단추1
// and label 이름표1, and one command editor whose hooks count error-window hides and record the
// object handed to the object-editor refresh.
class CommandEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The offscreen application must exist before any widget below is constructed.
        test::EnsureScreenApplication();
        project::EnvironmentInfo environment;
        // The environment lives under the temporary directory and settings are off, so nothing
        // from the machine's own settings reaches these tests.
        environment.envDir = dir.path() + "/env/";
        environment.useSettings = false;
        session = std::make_unique<project::ProjectSession>(environment, prompts);
        model().NewProject();
        // Counts project-changed messages; the first test shows they arrive only when the bus is
        // pumped, not when the editor stores text.
        session->bus.SetHandler(project::UM_PROJECT_CHANGED, [this](const std::any&) { ++changes; });
        window = model().CurrentWindowForm();
        ASSERT_NE(window, nullptr);
        // The model keeps names in cp949, so every name given to it goes through cp949() first.
        ASSERT_TRUE(model().RenameWindow(window->QVName(), cp949("창1")));
        button = &objects::CreateObject(kind::BitBtn, *window, {10, 10, 80, 30});
        button->SetQVName(cp949("단추1"));
        label = &objects::CreateObject(kind::Label, *window, {10, 60, 80, 30});
        label->SetQVName(cp949("이름표1"));
        // The record is rebuilt only after both objects are created and renamed, so it reflects
        // their final names.
        if (project::TIOForm* record = model().FindRecord(window->QVName()))
            model().RebuildMembers(*record);
        // Built after the project exists, from the same model, bus and prompts the tests inspect.
        editor = std::make_unique<TCommand_Editor>(model(), session->bus, prompts);
        CommandEditorHooks hooks;
        hooks.hideErrorWindow = [this] { ++errorWindowHides; };
        hooks.refreshObjectEditor = [this](Component* object) { refreshed = object; };
        editor->setHooks(std::move(hooks));
    }
    // The editor is released before the session because it was constructed from the session's
    // model and bus.
    void TearDown() override {
        editor.reset();
        session.reset();
    }

    project::TInOutObject& model() { return session->project; }
    TQVSTMemo& memo() { return editor->Cmd_Edit(); }

    // Sets the targets in the order the event page does: per-event mode, window, object, title
    // from the event's name, event id, then opens with the text in cp949. Processing events lets
    // the editor show before a test asserts on it.
    void OpenEvent(Component& object, objects::EventId event, const char* text = "") {
        editor->SetWholeProjectMode(false);
        editor->SetTargetWindow(window);
        editor->SetTargetObject(&object);
        editor->SetTitle(objects::EventName(event));
        editor->SetTargetEvent(event);
        editor->OpenEditor(cp949(text));
        QApplication::processEvents();
    }

    // Types text as keys (ASCII) into the focused memo.
    void Type(const char* text) { QTest::keyClicks(&memo(), QString::fromUtf8(text)); }
    // Commits text through the input method, as a Hangul input method does after composing.
    void Commit(TQVSTMemo& into, const char* text) {
        // A preedit holding only the first character puts the memo into the composing state; the
        // commit that follows replaces it with the whole text. For an empty text both strings are
        // empty.
        QInputMethodEvent composing(Q(text).left(1), {});
        QApplication::sendEvent(&into, &composing);
        QInputMethodEvent commit;
        commit.setCommitString(Q(text));
        QApplication::sendEvent(&into, &commit);
    }
    // Stored event text is cp949; it comes back as UTF-8 so it can be compared with literals.
    std::string EventText(Component& object, objects::EventId event) {
        return utf8(objects::GetEventText(object, event));
    }

    test::TempDir dir;
    // Any prompt the editor raises is answered Cancel unless a test queues another answer first.
    project::ScriptedPrompts prompts{project::PromptAnswer::Cancel};
    std::unique_ptr<project::ProjectSession> session;
    std::unique_ptr<TCommand_Editor> editor;
    Component* window = nullptr;
    Component* button = nullptr;
    Component* label = nullptr;
    // Stays null until the editor calls the refresh hook.
    Component* refreshed = nullptr;
    int changes = 0;
    int errorWindowHides = 0;
};

// Drives the whole path a user takes: the object editor's event grid, the Click row's button,
// typing with Return, IME commits and ASCII keys, OK, and a reopen that shows the stored text with
// no unsaved edits.
TEST_F(CommandEditorTest, OpenedFromTheEventPageTypedStoredAndReopenedTrimmed) {
    project::ScriptedPrompts objectPrompts;
    TObjectEdit_f objectEditor(session->bus, objectPrompts);
    ObjectEditorHooks hooks;
    hooks.currentWindow = [this] { return window; };
    objectEditor.setHooks(std::move(hooks));
    // The object editor opens events in the fixture's editor rather than one of its own.
    objectEditor.setCommandEditor(editor.get());
    objectEditor.show();
    objectEditor.ShowInEditor(button);
    QApplication::processEvents();
    objectEditor.tabs()->setCurrentIndex(TObjectEdit_f::kEventPage);
    // The click row's caption, then its button.
    const auto openClickEvent = [&] {
        const auto& rows = objectEditor.model()->Rows();
        int row = -1;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].event == objects::event::Click)
                row = static_cast<int>(i);
        ASSERT_GE(row, 0);
        QTableView* grid = objectEditor.grid();
        const QModelIndex index = objectEditor.model()->index(row, 0);
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
        QApplication::processEvents();
        auto* extra = qobject_cast<QPushButton*>(objectEditor.ActiveEditor());
        ASSERT_NE(extra, nullptr);
        QTest::mouseClick(extra, Qt::LeftButton);
        QApplication::processEvents();
    };
    openClickEvent();

    ASSERT_TRUE(editor->isVisible());
    // The title quotes window.object, then a colon and three spaces before the event's name.
    EXPECT_EQ(editor->windowTitle(), Q("\"창1.단추1\" :   클릭했을때"));
    // The Click event declares no parameters, so the label stays empty.
    EXPECT_EQ(editor->Event_Lbl().text(), QString());
    memo().setFocus();
    QTest::keyClick(&memo(), Qt::Key_Return);
    Commit(memo(), "창1");
    Type(".caption := \"");
    Commit(memo(), "안녕");
    Type("\";");
    QTest::keyClick(&memo(), Qt::Key_Return);
    QTest::keyClick(&memo(), Qt::Key_Return);
    EXPECT_EQ(editor->LineStatusText(1), Q("4번째줄"));
    EXPECT_EQ(editor->LineStatusText(0), Q("Insert"));
    EXPECT_TRUE(editor->HasUnsavedEdits());
    // OK trims before storing: the blank first line and the two trailing line breaks are dropped,
    // leaving the single statement.
    QTest::mouseClick(&editor->Command_OK(), Qt::LeftButton);

    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(EventText(*button, objects::event::Click), "창1.caption := \"안녕\";");
    EXPECT_EQ(changes, 0); // posted, carried out by the bus
    session->bus.Pump();
    // One pump delivers exactly one project-changed message for one store.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(refreshed, button);
    // Only a lower bound, since opening and closing may each hide the error window.
    EXPECT_GE(errorWindowHides, 1);

    // Reopening through the grid loads what OK stored, and the unsaved-edit flag starts false
    // again.
    openClickEvent();
    EXPECT_EQ(memo().text(), Q("창1.caption := \"안녕\";"));
    EXPECT_FALSE(editor->HasUnsavedEdits());
}

// A memo holding only spaces, tabs and CR/LF trims to nothing, so OK clears the previously stored
// text and empties the memo as well.
TEST_F(CommandEditorTest, BlanksOnlyStoreTheEmptyText) {
    objects::SetEventText(*button, objects::event::Click, cp949("a := 1;"));
    OpenEvent(*button, objects::event::Click, "a := 1;");
    memo().setText(Q("  \r\n\t\r\n  "));
    editor->Command_OKClick();
    EXPECT_EQ(EventText(*button, objects::event::Click), "");
    EXPECT_EQ(memo().text(), QString());
}

// The emoji has no cp949 form: OK is refused, the editor stays open, nothing is stored, and the
// prompt names both the line and the code point.
TEST_F(CommandEditorTest, TextCp949CannotHoldIsRefusedByName) {
    OpenEvent(*button, objects::event::Click);
    memo().setText(Q("a := 1;\r\nb := \"😀\";"));
    editor->Command_OKClick();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(EventText(*button, objects::event::Click), "");
    ASSERT_FALSE(prompts.shown().empty());
    const std::string shown = utf8(prompts.shown().back().text);
    EXPECT_NE(shown.find("2번째줄"), std::string::npos) << shown;
    EXPECT_NE(shown.find("U+1F600"), std::string::npos) << shown;
}

// An editor already open hides when reopened with no window and no object, whatever text it is
// given.
TEST_F(CommandEditorTest, OpeningWithNothingToEditCloses) {
    OpenEvent(*button, objects::event::Click);
    editor->SetTargetWindow(nullptr);
    editor->SetTargetObject(nullptr);
    editor->SetTargetEvent(objects::event::Click);
    editor->OpenEditor("x");
    EXPECT_FALSE(editor->isVisible());
}

// The label holds one line per declaration line of the event, and because the target is the window
// itself the title quotes only the window name.
TEST_F(CommandEditorTest, EventLabelShowsTheParameterDeclarations) {
    OpenEvent(*window, 17); // a key event of the window
    const std::vector<std::string> lines = script::EventDeclarationLines(17);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(editor->Event_Lbl().text().split(QLatin1Char('\n')).size(), static_cast<qsizetype>(lines.size()));
    EXPECT_EQ(editor->windowTitle().left(5), Q("\"창1\" "));
    // F1 there opens help on the edited event.
    EXPECT_EQ(editor->HelpKeyOfEvent(), objects::EventHelpKey(17));
    // Reopening on another event switches the help key too, and Click's key is not empty.
    OpenEvent(*button, objects::event::Click);
    EXPECT_EQ(editor->HelpKeyOfEvent(), objects::EventHelpKey(objects::event::Click));
    EXPECT_FALSE(editor->HelpKeyOfEvent().empty());
}

// Init commands are titled with the project name and stored trimmed in the model; a function slot
// stores its head and its trimmed body as two texts of the function object.
TEST_F(CommandEditorTest, InitCommandsAndFunctionSlotsAreStoredInTheirPlaces) {
    editor->EditInitCommands();
    EXPECT_EQ(editor->windowTitle(), QString::fromStdString("\"" + utf8(model().ProjectName()) + "\" :   초기화 명령어"));
    memo().setText(Q("\r\n실수 전역;\r\n"));
    editor->Command_OKClick();
    EXPECT_EQ(utf8(model().InitCommands), "실수 전역;");

    Component& function = objects::CreateObject(kind::Function, *window, {0, 0, 32, 32});
    editor->SetTargetWindow(window);
    editor->SetTargetObject(&function);
    editor->SetTargetEvent(objects::event::UserFunction);
    // The slot number picks the property names: slot 3 stores into Fun3Head and Fun3.
    editor->SetFunctionSlot(3);
    editor->SetTitle(cp949("실수함수"));
    editor->OpenEditor("");
    // Opening a declaration shows the head memo beside the body.
    editor->OpenDeclaration("");
    EXPECT_TRUE(editor->FuncHead_m().isVisible());
    editor->FuncHead_m().setText(Q("실수함수 더해(실수: 가, 나);"));
    memo().setText(Q(" 결과 := 가 + 나; "));
    editor->Command_OKClick();
    EXPECT_EQ(utf8(function.GetText("Fun3Head")), "실수함수 더해(실수: 가, 나);");
    EXPECT_EQ(utf8(function.GetText("Fun3")), "결과 := 가 + 나;");
}

// Checking writes into the session's shared error list, reporting 1-based lines, and leaves the
// stored text alone; a passing check keeps the editor open.
TEST_F(CommandEditorTest, SyntaxCheckReportsInTheErrorListAndNeverStores) {
    OpenEvent(*button, objects::event::Click, "a := ;");
    editor->CmdChk_BtnClick();
    const auto lines = session->script.errors.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_FALSE(session->script.errors.passed());
    EXPECT_NE(utf8(lines.front()).find("1번째줄"), std::string::npos) << utf8(lines.front());
    EXPECT_EQ(EventText(*button, objects::event::Click), "");

    // Two blank lines before a valid assignment still pass, so blank lines alone are no fault.
    memo().setText(Q("\r\n\r\n단추1.제목 := \"좋아\";"));
    editor->CmdChk_BtnClick();
    EXPECT_TRUE(session->script.errors.passed()) << utf8(session->script.errors.lines().front());
    EXPECT_TRUE(editor->isVisible());
}

// A faulty init command fails the check of an empty event, so checking takes the init commands
// into account.
TEST_F(CommandEditorTest, FaultyInitCommandsAndNoObjectKind) {
    model().InitCommands = cp949("없는이름 := 1;");
    OpenEvent(*button, objects::event::Click, "");
    editor->CmdChk_BtnClick();
    EXPECT_FALSE(session->script.errors.passed());

    // A timer event is opened first, so the editor is open with a valid target before the unknown
    // one replaces it.
    Component& odd = objects::CreateObject(kind::Timer, *window, {0, 0, 32, 32});
    OpenEvent(odd, objects::event::Timer, "");
    // An object whose kind is unknown to the editor gets the box and nothing is stored.
    auto unknown = objects::MakeComponent("TUnknownThing");
    // The unknown component belongs to this test and outlives every use the editor makes of it
    // here.
    editor->SetTargetObject(unknown.get());
    editor->Command_OKClick();
    ASSERT_FALSE(prompts.shown().empty());
    EXPECT_EQ(utf8(prompts.shown().back().text), "선택되어있는 객체가 없습니다.");
}

// The whole-project listing disables check, cancel and the check menu and loads its text without
// undo history; OK only closes it, leaves whole-project mode, posts no change and re-enables the
// check menu.
TEST_F(CommandEditorTest, WholeProjectListingOkChangesNothing) {
    editor->ShowAllCommands(cp949("//______\r\n// 목록"));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), Q(" 전체 명령어"));
    EXPECT_FALSE(editor->CmdChk_Btn().isEnabled());
    EXPECT_FALSE(editor->Command_Cancel().isEnabled());
    EXPECT_FALSE(editor->CheckMenuItem().isEnabled());
    EXPECT_FALSE(memo().isUndoAvailable());
    editor->Command_OKClick();
    session->bus.Pump();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(editor->WholeProjectMode());
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(editor->CheckMenuItem().isEnabled());
}

TEST_F(CommandEditorTest, KeysOfTheMemo) {
    OpenEvent(*button, objects::event::Click, "첫줄\r\n둘째줄\r\n셋째줄");
    memo().setFocus();
    // Shift+Space types nothing.
    QTest::keyClick(&memo(), Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(memo().text(0), Q("첫줄\r\n"));
    // Ctrl+Y deletes the caret's line; Ctrl+Z brings it back, Ctrl+Shift+Z removes it again.
    QTest::keyClick(&memo(), Qt::Key_Y, Qt::ControlModifier);
    // The caret starts on the first line, so that line is the one removed, leaving the second and
    // third.
    EXPECT_EQ(memo().lines(), 2);
    QTest::keyClick(&memo(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo().lines(), 3);
    QTest::keyClick(&memo(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(memo().lines(), 2);
    // Ctrl+K I indents the block by one column, Ctrl+K U takes it back.
    memo().selectAll();
    QTest::keyClick(&memo(), Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(&memo(), Qt::Key_I);
    EXPECT_EQ(memo().text(), Q(" 둘째줄\r\n 셋째줄"));
    QTest::keyClick(&memo(), Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(&memo(), Qt::Key_U);
    EXPECT_EQ(memo().text(), Q("둘째줄\r\n셋째줄"));
    // Bookmark 3 on line 2, back to it from line 1.
    memo().setCursorPosition(1, 0);
    QTest::keyClick(&memo(), Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
    memo().setCursorPosition(0, 0);
    QTest::keyClick(&memo(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(memo().caretLine(), 2);
    // Insert toggles overwrite and the status bar says so.
    QTest::keyClick(&memo(), Qt::Key_Insert);
    // The first status field follows the overwrite mode at once.
    EXPECT_EQ(editor->LineStatusText(0), Q("Overwrite"));
    QTest::keyClick(&memo(), Qt::Key_Insert);
    EXPECT_EQ(editor->LineStatusText(0), Q("Insert"));
}

// Each replacement fires as its triggering character is typed: ;= and : = become :=, teh becomes
// the, and .; becomes ;.
TEST_F(CommandEditorTest, AutomaticReplacementsAsTyped) {
    OpenEvent(*button, objects::event::Click);
    memo().setFocus();
    Type("a ;= teh b.; c : =");
    EXPECT_EQ(memo().text(), Q("a := the b; c :="));
}

TEST_F(CommandEditorTest, HangulThroughTheInputMethodInBothMemosAndWholeSyllables) {
    Component& function = objects::CreateObject(kind::Function, *window, {0, 0, 32, 32});
    editor->SetTargetWindow(window);
    editor->SetTargetObject(&function);
    editor->SetTargetEvent(objects::event::UserFunction);
    editor->SetFunctionSlot(0);
    editor->OpenEditor("");
    editor->OpenDeclaration("");
    // The head memo accepts IME commits the same way as the body.
    Commit(editor->FuncHead_m(), "함수 인사;");
    EXPECT_EQ(editor->FuncHead_m().text(), Q("함수 인사;"));

    memo().setFocus();
    Commit(memo(), "가나다");
    // While a syllable is composed no completion opens.
    QInputMethodEvent composing(Q("라"), {});
    QApplication::sendEvent(&memo(), &composing);
    EXPECT_TRUE(memo().composing());
    // Ctrl+Q while a syllable is still being composed opens nothing.
    QTest::keyClick(&memo(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(editor->Completion().isVisible());
    QInputMethodEvent done;
    done.setCommitString(Q("라"));
    QApplication::sendEvent(&memo(), &done);
    EXPECT_FALSE(memo().composing());
    // The composed syllable lands after the three committed ones, with no duplicate from the
    // preedit.
    EXPECT_EQ(memo().text(), Q("가나다라"));
    // Backspace and Delete take whole syllables; the caret never sits inside one.
    QTest::keyClick(&memo(), Qt::Key_Backspace);
    EXPECT_EQ(memo().text(), Q("가나다"));
    memo().setCursorPosition(0, 0);
    QTest::keyClick(&memo(), Qt::Key_Delete);
    EXPECT_EQ(memo().text(), Q("나다"));
    QTest::keyClick(&memo(), Qt::Key_Right);
    int line = 0;
    int index = 0;
    memo().getCursorPosition(&line, &index);
    EXPECT_EQ(index, 1); // one character in
}

TEST_F(CommandEditorTest, CtrlQCompletesByContext) {
    OpenEvent(*button, objects::event::Click);
    memo().setFocus();
    struct Case {
        const char* before;
        const char* firstLabel;
        const char* firstDescription;
    };
    // Line start gives the templates first, after a window and a dot its objects, after an object
    // its kind's members, and after a sub-object that sub-object's members.
    const Case cases[] = {
        {"", "만일( ) { .. }", "조건문"},
        {"창1.", "단추1", "ㅎ버튼"},
        {"단추1.", "최상위로", "함수: ㅎ객체.최상위로"},
        {"단추1.글꼴.", "색상", "실수: ㅎ글꼴.색상"},
    };
    for (const Case& c : cases) {
        memo().setText(Q(c.before));
        // The caret goes to the end of the text, so the whole text is the context before it.
        memo().setCursorPosition(0, static_cast<int>(Q(c.before).size()));
        QTest::keyClick(&memo(), Qt::Key_Q, Qt::ControlModifier);
        CompletionPopup& popup = editor->Completion();
        ASSERT_TRUE(popup.isVisible()) << c.before;
        EXPECT_EQ(popup.topLevelItem(0)->text(0), Q(c.firstLabel)) << c.before;
        EXPECT_EQ(popup.topLevelItem(0)->text(1), Q(c.firstDescription)) << c.before;
        popup.hide();
    }
    // After a window name the dot is typed.
    memo().setText(Q("창1"));
    memo().setCursorPosition(0, static_cast<int>(Q("창1").size()));
    QTest::keyClick(&memo(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(memo().text(), Q("창1."));

    // A template goes in with the caret at its mark; typing narrows the list first.
    memo().setText(QString());
    QTest::keyClick(&memo(), Qt::Key_Q, Qt::ControlModifier);
    CompletionPopup& popup = editor->Completion();
    // Down moves to the second template, the if-else form; it goes in with CR/LF endings and the
    // caret between the parentheses, so the next key lands there.
    QTest::keyClick(&popup, Qt::Key_Down);
    QTest::keyClick(&popup, Qt::Key_Return);
    EXPECT_EQ(memo().text(), Q("만일(  )\r\n{\r\n\r\n}\r\n아니면\r\n{\r\n\r\n}\r\n"));
    Type("x");
    EXPECT_EQ(memo().text(0), Q("만일( x )\r\n"));

    // The popup menu's item opens the list too.
    memo().setText(Q("단추1."));
    memo().setCursorPosition(0, static_cast<int>(Q("단추1.").size()));
    editor->PopupMenu().actions().front()->trigger();
    ASSERT_TRUE(popup.isVisible());
    // Keys typed into the open list go into the memo; Backspace takes them out again.
    QTest::keyClicks(&popup, QStringLiteral("z"));
    EXPECT_EQ(memo().text(), Q("단추1.z"));
    QTest::keyClick(&popup, Qt::Key_Backspace);
    Commit(memo(), ""); // nothing
    // Choosing an entry inserts its text after the dot, replacing nothing else.
    popup.setCurrentItem(popup.findItems(Q("제목"), Qt::MatchExactly).front());
    QTest::keyClick(&popup, Qt::Key_Return);
    EXPECT_EQ(memo().text(), Q("단추1.제목"));
}

TEST_F(CommandEditorTest, LiveCheckMarksTheFaultAndClearsIt) {
    OpenEvent(*button, objects::event::Click, "a := 1;");
    memo().setText(Q("\r\n단추1.제목 := ;"));
    // The check runs only after the editor's delay; the extra wait gives it time to finish.
    QTest::qWait(TCommand_Editor::kLiveCheckDelayMs + 300);
    EXPECT_EQ(memo().markedFaultLine(), 2);
    EXPECT_NE(memo().faultReport().indexOf(Q("2번째줄")), -1) << memo().faultReport().toStdString();
    EXPECT_NE(memo().markerFindNext(0, 1 << TQVSTMemo::kFaultMarker), -1);
    // No side effects: the shared error list and the stored text are untouched.
    EXPECT_TRUE(session->script.errors.lines().empty());
    EXPECT_EQ(EventText(*button, objects::event::Click), "");
    test::SaveScreenshot(*editor, "command-editor-fault-marked");

    memo().setText(Q("\r\n단추1.제목 := \"a\";"));
    QTest::qWait(TCommand_Editor::kLiveCheckDelayMs + 300);
    EXPECT_EQ(memo().markedFaultLine(), 0);
    EXPECT_EQ(memo().markerFindNext(0, 1 << TQVSTMemo::kFaultMarker), -1);
}

TEST_F(CommandEditorTest, OpenAtFaultAsksAboutUnsavedEditsFirst) {
    objects::SetEventText(*label, objects::event::Click, cp949("단추1.제목 := \"a\";\r\n단추1.제목 := ;"));
    OpenEvent(*button, objects::event::Click, "a := 1;");
    editor->CmdChk_BtnClick(); // fine
    // A fault found elsewhere (as the error window lists it).
    editor->Command_CancelClick();
    // The label's text was set beforehand, so this check reports a fault that is not in the
    // button's text.
    OpenEvent(*label, objects::event::Click, "단추1.제목 := \"a\";\r\n단추1.제목 := ;");
    editor->CmdChk_BtnClick();
    ASSERT_FALSE(session->script.errors.passed());
    const script::Diagnostic fault = session->script.errors.diagnostics().front();

    OpenEvent(*button, objects::event::Click, "a := 1;");
    memo().setText(Q("a := 2;"));
    // Queued answers are used in order: Cancel keeps the edit and the target, Yes stores the edit
    // and then moves.
    prompts.QueueAnswer(project::PromptAnswer::Cancel); // stay
    EXPECT_FALSE(editor->OpenAtFault(fault));
    EXPECT_EQ(editor->TargetObject(), button);
    prompts.QueueAnswer(project::PromptAnswer::Yes); // store, then go
    EXPECT_TRUE(editor->OpenAtFault(fault));
    EXPECT_EQ(EventText(*button, objects::event::Click), "a := 2;");
    EXPECT_EQ(editor->TargetObject(), label);
    EXPECT_EQ(memo().caretLine(), fault.line);
    EXPECT_EQ(fault.line, 2);
}

// Cancel hides the editor, hides the error window exactly once more, and stores nothing; the text
// it was opened with was never stored, so the event text stays empty.
TEST_F(CommandEditorTest, HidingHidesTheErrorWindowAndCancelStoresNothing) {
    OpenEvent(*button, objects::event::Click, "a := 1;");
    memo().setText(Q("b := 2;"));
    const int before = errorWindowHides;
    QTest::mouseClick(&editor->Command_Cancel(), Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(errorWindowHides, before + 1);
    EXPECT_EQ(EventText(*button, objects::event::Click), "");
}

// Filters 1 to 3 write HTML, RTF and plain text, each named from the base with its extension
// replaced; every format holds the declaration before the body.
TEST_F(CommandEditorTest, ExportsEachFormatAndPrintsOneJob) {
    Component& function = objects::CreateObject(kind::Function, *window, {0, 0, 32, 32});
    editor->SetTargetWindow(window);
    editor->SetTargetObject(&function);
    editor->SetTargetEvent(objects::event::UserFunction);
    editor->SetFunctionSlot(0);
    editor->OpenEditor(cp949("// 몸\r\n나가;"));
    editor->OpenDeclaration(cp949("함수 인사;"));
    const QString base = QString::fromStdString(dir.path() + "/Source.xyz");
    struct Case {
        int filter;
        const char* file;
        const char* contains;
    };
    const Case cases[] = {
        {1, "/Source.htm", "<b>함수</b> 인사;\n<span style=\"color:#0000FF\">// 몸</span>"},
        {2, "/Source.rtf", "{\\cf2 // \\u"},
        {3, "/Source.txt", "함수 인사;\n// 몸\n나가;\n"},
    };
    for (const Case& c : cases) {
        // HTML bolds the keyword and colours the comment, RTF emits a colour group, and plain text
        // joins head and body with LF.
        ASSERT_TRUE(editor->ExportTo(base, c.filter));
        const std::string bytes = test::readFileBytes(dir.path() + c.file);
        EXPECT_NE(bytes.find(c.contains), std::string::npos) << c.file << "\n" << bytes;
    }

    QsciPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = QString::fromStdString(dir.path() + "/print.pdf");
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(editor->PrintTo(printer, false));
    const std::string printed = test::readFileBytes(pdf.toStdString());
    // The printer wrote a PDF, shown by its header bytes.
    EXPECT_EQ(printed.substr(0, 5), "%PDF-");
}

TEST_F(CommandEditorTest, ScreenshotsOfHighlightingAndCompletion) {
    // The sample mixes a comment, strings, the char codes #13 and $1F, a range loop and keywords,
    // ending on a member context.
    OpenEvent(*button, objects::event::Click,
              "// 인사하기\r\n만일(단추1.제목 = \"확인\")\r\n{\r\n    창1.제목 := \"안녕\" + #13 + $1F;\r\n}\r\n아니면\r\n{\r\n    "
              "되풀이(i := 1..10) { 다시; }\r\n}\r\n단추1.");
    // Index 9 is the last line; the caret goes to its end, right after 단추1., so Ctrl+Q opens the
    // button's member list.
    memo().setCursorPosition(9, static_cast<int>(Q("단추1.").size()));
    QApplication::processEvents();
    test::SaveScreenshot(*editor, "command-editor-highlighting");
    QTest::keyClick(&memo(), Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(editor->Completion().isVisible());
    QApplication::processEvents();
    // The whole screen is saved with the list still open.
    test::SaveScreen("command-editor-completion");
    editor->Completion().hide();
}

} // namespace
} // namespace hanu::editors
