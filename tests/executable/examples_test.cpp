// The sample projects that the build saves from examples/: each opens with every window it
// names, checks clean, and the greeting builds into a program that starts.
#include "executable/project_check.h"
#include "project/project_fixture.h"
#include "script/errors.h"

#include <filesystem>

namespace hanu::executable::testing {
namespace {

struct Sample {
    const char* projectFile; // below the build's examples folder
    const char* name;        // the project's name
    const char* caption;     // the caption of its window 창0
    std::size_t objects;     // objects on 창0
};

constexpr Sample kSamples[] = {
    {"greeting/인사.qvp", "인사", "인사하기", 4},
    {"calculator/계산기.qvp", "계산기", "계산기", 18},
    {"clock/시계.qvp", "시계", "시계", 4},
};

class ExamplesTest : public project::testing::ProjectTest {};

TEST_F(ExamplesTest, EverySampleOpensWithAllItsWindowsAndChecksClean) {
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.projectFile);
        // Each sample is opened after Restart(), not in the session the previous sample left
        // behind.
        Restart();
        ASSERT_TRUE(model().OpenProjectFile(test::examplePath(sample.projectFile)));
        // The bus is pumped before AnyErrorBox so that anything the opening posted has reached the
        // prompts being checked.
        session->bus.Pump();
        EXPECT_FALSE(project::testing::AnyErrorBox(*prompts));
        // The model's name is compared with the cp949 form of the table's name, so the table can
        // stay in UTF-8.
        EXPECT_EQ(model().ProjectName(), test::cp949(sample.name));
        // A window file that is missing is skipped without a word: every record must be loaded.
        ASSERT_FALSE(model().WindowList().empty());
        for (const auto& [name, record] : model().WindowList()) {
            // On failure the window name is printed through utf8 so that it stays readable.
            EXPECT_TRUE(record->loaded()) << test::utf8(name);
            EXPECT_TRUE(std::filesystem::is_regular_file(record->FileName)) << record->FileName;
        }
        objects::Component& window = Window("창0");
        EXPECT_EQ(window.GetText("Caption"), test::cp949(sample.caption));
        EXPECT_TRUE(window.GetBoolean("QVVisibled")) << "a built program shows its window";
        // This counts only the objects held directly by 창0, which is what the table's objects
        // column gives.
        EXPECT_EQ(window.components().size(), sample.objects);

        // A clean check must return true and also leave exactly one line in the script errors: the
        // success line.
        EXPECT_TRUE(CheckProject(model()));
        session->bus.Pump();
        EXPECT_EQ(session->script.errors.lines(), std::vector<std::string>{script::SuccessLine()});
    }
}

TEST_F(ExamplesTest, TheCalculatorsInitCommandsDeclareWhatItsButtonsShare) {
    ASSERT_TRUE(model().OpenProjectFile(test::examplePath("calculator/계산기.qvp")));
    session->bus.Pump();
    EXPECT_NE(model().InitCommands.find(test::cp949("실수: 앞수;")), std::string::npos);
    // The init commands must use CRLF line ends, and a doubled CR must not appear anywhere in
    // them.
    EXPECT_NE(model().InitCommands.find("\r\n"), std::string::npos) << "lines end as the editors end them";
    EXPECT_EQ(model().InitCommands.find("\r\r"), std::string::npos);
}

TEST(Examples, TheGreetingBuildsIntoAProgramThatDescribesItself) {
    const std::filesystem::path hanuc = test::hanucPath();
    // The build needs Lib/main.lib beside hanuc. Without that file the test is skipped, not
    // failed.
    if (!std::filesystem::exists(hanuc.parent_path() / "Lib" / "main.lib"))
        GTEST_SKIP() << "no runtime template beside hanuc (a build without the Qt programs)";
    test::TempDir out;
    // Each path is wrapped in single quotes for the shell, because the sample's path contains
    // non-ASCII characters.
    const test::CommandResult built = test::runCommand("'" + hanuc.string() + "' build '" +
                                                       test::examplePath("greeting/인사.qvp") + "' --out '" +
                                                       out.path() + "'");
    ASSERT_EQ(built.exitCode, 0) << built.output;
    const std::string program = out.file("인사.exe");
    // On success hanuc prints nothing but the built program's path and a newline.
    EXPECT_EQ(built.output, program + "\n");
    ASSERT_TRUE(std::filesystem::is_regular_file(program));
    // The program must be executable by its owner, or the next command could not run it.
    EXPECT_NE(std::filesystem::status(program).permissions() & std::filesystem::perms::owner_exec,
              std::filesystem::perms::none);

    // With HANURUN_DESCRIBE=1 the built program is expected to exit 0 and list 창0 with its offset,
    // marked as shown, which matches QVVisibled in the first test.
    const test::CommandResult described = test::runCommand("HANURUN_DESCRIBE=1 '" + program + "'");
    ASSERT_EQ(described.exitCode, 0) << described.output;
    EXPECT_NE(described.output.find("windows:\n창0 offset "), std::string::npos) << described.output;
    EXPECT_NE(described.output.find(" shown\n"), std::string::npos) << described.output;
}

} // namespace
} // namespace hanu::executable::testing
