// The command editor: opening a 20,000-line text with highlighting, restyling after one
// typed character, the completion list for a window with 500 objects, and the quiet check
// of a 5,000-line text, through the editor itself on the offscreen platform.
#include "editors/command_editor/command_editor.h"
#include "editors/command_editor/live_check.h"
#include "editors/command_editor/project_completion.h"
#include "editors/command_editor/qvst_memo.h"
#include "objects/creation.h"
#include "platform/codepage.h"
#include "project/project_session.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace hanu;

// Used by the open and keystroke runs. The seven-line pattern fills 20,000 lines as 2,857 whole
// rounds (19,999 lines) plus one more line, which is the pattern's first line, the comment.
constexpr int kOpenLines = 20000;
// The quiet check runs on this many pattern lines, with one declaration line put in front of them.
constexpr int kCheckLines = 5000;
// These are all buttons on the project's one window, laid out 40 to a row.
constexpr int kObjects = 500;

// Every text given to the project, the editor and the checker here is converted to CP949 first.
std::string Cp949(const char* utf8) { return platform::codepage::utf8ToCp949(utf8); }

// Lines of every class: reserved words, strings, numbers, comments, names.
std::string CommandText(int lines) {
    const std::string pattern[] = {
        Cp949("// 합을 구한다"),
        Cp949("합 := 0;"),
        Cp949("되풀이(i := 1..100)"),
        Cp949("{"),
        Cp949("    만일(i > 50) { 합 := 합 + i * 2.5; } 아니면 { 합 := 합 - $1F; }"),
        Cp949("    단추1.제목 := \"합: \" + #13 + #$0A;"),
        Cp949("}"),
    };
    std::string text;
    for (int i = 0; i < lines; ++i) {
        text += pattern[static_cast<std::size_t>(i) % std::size(pattern)];
        text += "\r\n";
    }
    return text;
}

// The project and editor shared by every benchmark. Members are destroyed in reverse order, so the
// editor, built on the session's project, bus and prompts, goes first, and the folder holding the
// environment goes last.
struct Scene {
    QTemporaryDir folder;
    project::ScriptedPrompts prompts;
    std::unique_ptr<project::ProjectSession> session;
    std::unique_ptr<editors::TCommand_Editor> editor;
    // These do not own anything. They point at objects held by the session's project.
    objects::Component* window = nullptr;
    objects::Component* button = nullptr;

    Scene() {
        project::EnvironmentInfo environment;
        environment.envDir = folder.path().toStdString() + "/env/";
        environment.useSettings = false;
        session = std::make_unique<project::ProjectSession>(environment, prompts);
        session->project.NewProject();
        window = session->project.CurrentWindowForm();
        for (int i = 0; i < kObjects; ++i) {
            // Object i sits at (i % 40 × 10, i / 40 × 10). Object 85 is at (50, 20).
            objects::Component& object =
                objects::CreateObject(objects::kind::BitBtn, *window, {i % 40 * 10, i / 40 * 10, 8, 8});
            // The first button made becomes the editor's target object.
            if (!button)
                button = &object;
        }
        // The pattern's lines refer to 단추1, so the target button takes that name.
        button->SetQVName(Cp949("단추1"));
        editor = std::make_unique<editors::TCommand_Editor>(session->project, session->bus, prompts);
    }

    // Window, object and event are all set again before each open, so every run edits the same
    // click handler whatever ran before it.
    void open(const std::string& text) {
        editor->SetWholeProjectMode(false);
        editor->SetTargetWindow(window);
        editor->SetTargetObject(button);
        editor->SetTargetEvent(objects::event::Click);
        editor->OpenEditor(text);
    }
};

// main sets this once QApplication exists and before any benchmark runs. scene() dereferences it
// without a check.
Scene* shared = nullptr;
Scene& scene() { return *shared; }

// Open and paint: the lines on screen are styled.
void BM_Open20000Lines(benchmark::State& state) {
    Scene& s = scene();
    // The text is built outside the loop, so only the open and the paint are timed.
    const std::string text = CommandText(kOpenLines);
    for (auto _ : state) {
        s.open(text);
        // repaint() paints at once instead of waiting for the event loop, so the styling of the
        // visible lines falls inside the timed loop.
        s.editor->Cmd_Edit().repaint();
    }
}

// One character typed in the middle of the text, then the restyle and repaint it causes.
void BM_KeystrokeRestyle(benchmark::State& state) {
    Scene& s = scene();
    // The text is opened once. Each iteration adds one more character to it.
    s.open(CommandText(kOpenLines));
    editors::TQVSTMemo& memo = s.editor->Cmd_Edit();
    memo.setCursorPosition(kOpenLines / 2, 4);
    memo.ensureCursorVisible();
    memo.repaint();
    for (auto _ : state) {
        const long at = memo.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
        memo.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, static_cast<unsigned long>(at), "x");
        const long line = memo.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(at));
        const long end = memo.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
        // Only the edited line is restyled, from its first position to its end.
        memo.SendScintilla(QsciScintillaBase::SCI_COLOURISE,
                           static_cast<unsigned long>(memo.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                                                         static_cast<unsigned long>(line))),
                           end);
    }
}

void BM_Completion500Objects(benchmark::State& state) {
    Scene& s = scene();
    const editors::ProjectCompletion view(s.session->project);
    // Argument 0 gives an empty text before the cursor. Argument 1 gives the text "창1.".
    const std::string before = state.range(0) == 0 ? std::string() : std::string("창1.");
    for (auto _ : state) {
        editors::syntax::CompletionContext context{before, "창1", false};
        benchmark::DoNotOptimize(editors::syntax::Complete(context, view));
    }
    state.SetLabel(state.range(0) == 0 ? "general list" : "after the window's name");
}

void BM_IdleCheck5000Lines(benchmark::State& state) {
    Scene& s = scene();
    // This runs only the checker behind the editor's quiet check, on a snapshot. No editor widget
    // is involved.
    editors::LiveCheck check(s.session->project);
    editors::LiveSnapshot snapshot;
    snapshot.window = s.window;
    snapshot.object = s.button;
    snapshot.event = objects::event::Click;
    // The declaration line comes first because the pattern lines use 합 and i.
    snapshot.text = Cp949("실수 합; 실수 i;\r\n") + CommandText(kCheckLines);
    for (auto _ : state)
        benchmark::DoNotOptimize(check.Run(snapshot));
}

BENCHMARK(BM_Open20000Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeRestyle)->Unit(benchmark::kMicrosecond);
// Registered twice, so the list is timed both without a prefix and after the prefix.
BENCHMARK(BM_Completion500Objects)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleCheck5000Lines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform lets the widgets run without a display. A value already set in the
    // environment is left alone.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // This must exist before Scene, because Scene builds the editor widgets.
    QApplication application(argc, argv);
    auto made = std::make_unique<Scene>();
    shared = made.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The scene and its widgets are destroyed while the QApplication is still alive.
    made.reset();
    benchmark::Shutdown();
    return 0;
}
