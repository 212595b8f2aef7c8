// A project with two windows built into a program with the runtime template of this build
// tree, then the program itself: its report of what it carries, and a run on the offscreen
// platform that shows its windows and ends with 0 when they close.
#include "executable/executable_builder.h"
#include "executable/format/layout.h"
#include "executable/make_executable.h"
#include "objects/creation.h"
#include "project/project_session.h"
#include "support/cp949.h"
#include "support/paths.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace hanu {
namespace {

using test::cp949;

// Each test gets its own project session over a temporary folder; the programs it builds are run
// as separate processes through the shell, so results come back only as an exit code and printed
// text.
class BuiltProgram : public ::testing::Test {
protected:
    BuiltProgram() {
        project::EnvironmentInfo environment;
        // The environment folder is the build tree itself, so the programs are built from the
        // runtime template that this tree produced.
        environment.envDir = std::string(HANU_BUILD_DIR) + "/";
        environment.useSettings = false;
        // The session is handed the prompts member, which is declared before session and so is
        // built before it and destroyed after it.
        session = std::make_unique<project::ProjectSession>(environment, prompts);
    }

    project::TInOutObject& model() { return session->project; }
    // The named window must exist, since FindWindow's result is dereferenced without a check.
    objects::Component& Window(const char* name) { return *model().FindWindow(cp949(name)); }

    // 창0 (shown) with a button and an edit box, 창1 (hidden) with a label.
    std::string Build() {
        model().NewProject();
        // NewProject starts the project with 창0 and NewWindow adds 창1: the two windows that the
        // describe test expects, in that order.
        model().NewWindow();
        // The rectangle is left, top, width, height: the run test below expects this button at
        // "10,10 80x25".
        objects::Component& button = objects::CreateObject(objects::kind::BitBtn, Window("창0"), {10, 10, 80, 25});
        button.Set("Caption", cp949("확인"));
        objects::Component& edit = objects::CreateObject(objects::kind::Edit, Window("창0"), {10, 50, 120, 21});
        edit.Set("Text", cp949("글자"));
        objects::CreateObject(objects::kind::Label, Window("창1"), {5, 5, 60, 16});
        // The objects' script names are only known after creation, so they are kept here for
        // comparison with the run's output.
        this->button = button.QVName();
        this->edit = edit.QVName();
        // With 창1 hidden, the program describes it as "hidden" and the run reports only 창0 as
        // shown.
        Window("창1").Set("QVVisibled", false);
        model().ExePath = dir.path() + "/out";
        // EXPECT rather than ASSERT, so a failed build still returns the path; the callers' checks
        // on the missing program then fail.
        EXPECT_TRUE(executable::MakeExecutable(model()));
        return executable::BuiltProgramPath(model());
    }

    test::TempDir dir;
    project::ScriptedPrompts prompts;
    std::unique_ptr<project::ProjectSession> session;
    std::string button; // the script names of 창0's objects
    std::string edit;
};

TEST_F(BuiltProgram, DescribesItsInitTextAndWindows) {
    const std::string program = Build();
    storage::TFileQV container;
    container.SetDataHeader(std::string(storage::kProjectSignature));
    // The window offsets are read here, in process, so that the program's own report can be
    // compared against them.
    const auto contents = executable::format::ReadExecutableContents(test::readFileBytes(program), container);
    ASSERT_EQ(contents.windows.size(), 2u);

    // HANURUN_DESCRIBE makes the program print what it carries instead of showing its windows;
    // single quotes keep a path with spaces as one argument.
    const test::CommandResult result = test::runCommand("HANURUN_DESCRIBE=1 '" + program + "'");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.output.find("_QVLoad_Wnd(\"창0\");\n_QVLoad_Wnd(\"창1\");\n"), std::string::npos) << result.output;
    // Both readers must agree on each window's offset and visibility, in the order 창0, 창1.
    EXPECT_NE(result.output.find("windows:\n창0 offset " + std::to_string(contents.windows[0].offset) +
                                 " shown\n창1 offset " + std::to_string(contents.windows[1].offset) + " hidden\n"),
              std::string::npos)
        << result.output;
}

TEST_F(BuiltProgram, ShowsItsShownWindowsWithTheirControlsAndEndsWithZero) {
    const std::string program = Build();
    // HANURUN_CLOSE_AFTER lets the run end without a user; stderr is discarded, so only the report
    // of the shown window is compared, including the two controls of 창0.
    const test::CommandResult result =
        test::runCommand("QT_QPA_PLATFORM=offscreen HANURUN_CLOSE_AFTER=300 '" + program + "' 2>/dev/null");
    EXPECT_EQ(result.exitCode, 0);
    // The controls stand where the objects were placed, with their captions and texts.
    EXPECT_EQ(result.output, "shown 창0 controls 2\n"
                             "  QPushButton " + test::utf8(button) + " 10,10 80x25 확인\n"
                             "  QLineEdit " + test::utf8(edit) + " 10,50 120x21 글자\n");
}

TEST_F(BuiltProgram, ProgramWithoutShownWindowsEndsAtOnce) {
    model().NewProject();
    // 창0 is made a manual window, and manual windows are not loaded by a built program, so this
    // program has nothing to show.
    model().AddManualWindow(cp949("창0"));
    model().ExePath = dir.path() + "/out";
    ASSERT_TRUE(executable::MakeExecutable(model()));
    // timeout 60 bounds the run: if the program does not end by itself, timeout kills it and exits
    // nonzero, and the test fails instead of hanging.
    const test::CommandResult result = test::runCommand(
        "QT_QPA_PLATFORM=offscreen timeout 60 '" + executable::BuiltProgramPath(model()) + "' 2>/dev/null");
    EXPECT_EQ(result.exitCode, 0);
}

TEST(Runtime, BareTemplateRefusesToRun) {
    // This runs the template itself, with no project attached to it.
    const test::CommandResult result =
        test::runCommand("HANURUN_DESCRIBE=1 '" + std::string(HANU_BUILD_DIR) + "/hanurun' 2>/dev/null");
    // Exit code 2 is the template's refusal, distinct from the 1 that hanuc uses for script
    // errors.
    EXPECT_EQ(result.exitCode, 2);
}

} // namespace
} // namespace hanu

namespace hanu {
namespace {

// The project is saved by a session that lives only inside SavedProject, so the command-line tool
// reads it purely from the files on disk.
class HanucBuild : public ::testing::Test {
protected:
    // Saves a new project whose init commands are `init` as DIR/p.qvp.
    std::string SavedProject(const std::string& init) {
        project::EnvironmentInfo environment;
        environment.envDir = dir.path() + "/env/";
        environment.useSettings = false;
        project::ScriptedPrompts prompts;
        project::ProjectSession session(environment, prompts);
        session.project.NewProject();
        session.project.InitCommands = test::cp949(init);
        // SaveProjectAs asks for its file names through the prompts, first the project and then
        // the window 창0, so they are queued in that order.
        prompts.QueueFile(dir.file("p.qvp"));
        prompts.QueueFile(dir.file("창0.qvw"));
        EXPECT_TRUE(session.project.SaveProjectAs());
        // Pumping the bus before the session goes out of scope lets the work queued by the save
        // finish.
        session.bus.Pump();
        return dir.file("p.qvp");
    }

    test::TempDir dir;
};

TEST_F(HanucBuild, ChecksAndBuildsAProgramThatRuns) {
    // A valid declaration, so the check prints its pass line and nothing else.
    const std::string project = SavedProject("실수: 합계;");
    test::CommandResult check = test::runCommand("'" + test::hanucPath() + "' check '" + project + "'");
    EXPECT_EQ(check.exitCode, 0);
    EXPECT_EQ(check.output, "<<문법검사 합격>>\n");

    test::CommandResult built =
        test::runCommand("'" + test::hanucPath() + "' build '" + project + "' --out '" + dir.file("bin") + "'");
    EXPECT_EQ(built.exitCode, 0);
    // The tool prints the built program's path, named after the project file p.qvp.
    EXPECT_EQ(built.output, dir.file("bin") + "/p.exe\n");
    const test::CommandResult described = test::runCommand("HANURUN_DESCRIBE=1 '" + dir.file("bin/p.exe") + "'");
    EXPECT_EQ(described.exitCode, 0);
    EXPECT_NE(described.output.find("_QVLoad_Wnd(\"창0\");"), std::string::npos) << described.output;
}

TEST_F(HanucBuild, ErrorsEndWithOneAndBuildNothing) {
    // The same declaration without its colon, which fails the syntax check.
    const std::string project = SavedProject("실수 합계;");
    const test::CommandResult check = test::runCommand("'" + test::hanucPath() + "' check '" + project + "'");
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.output.find("':'가 요구됩니다<<"), std::string::npos) << check.output;
    const test::CommandResult built = test::runCommand("'" + test::hanucPath() + "' build '" + project + "' --out '" +
                                                       dir.file("bin") + "' 2>/dev/null");
    EXPECT_EQ(built.exitCode, 1);
    // A failed check leaves no program behind.
    EXPECT_FALSE(std::filesystem::exists(dir.file("bin/p.exe")));
}

} // namespace
} // namespace hanu
