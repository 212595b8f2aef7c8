/*
 * Checks the hanuc command-line tool by running it as a child process against files in a temporary
 * folder. "project new" creates a saved project, "project show" prints its name, folder, init
 * commands, windows and manual windows, and "project make" builds a project from text-form windows
 * and an optional init file. Success exits 0 and refused input exits 2. Paths are wrapped in
 * single quotes because the folders contain spaces.
 */
#include "support/paths.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace hanu::project {
namespace {

TEST(HanucProject, NewCreatesASavedProjectThatShowPrints) {
    test::TempDir dir;
    const std::string folder = dir.path() + "/새 작업";
    // The folder name holds a space, so it is quoted for the shell.
    auto created = test::runCommand(test::hanucPath() + " project new '" + folder + "' 연습");
    ASSERT_EQ(created.exitCode, 0) << created.output;
    EXPECT_TRUE(std::filesystem::exists(folder + "/연습.qvp"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/창0.qvw"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/연습.cfg"));

    auto shown = test::runCommand(test::hanucPath() + " project show '" + folder + "/연습.qvp'");
    ASSERT_EQ(shown.exitCode, 0) << shown.output;
    // The show output has a fixed layout. Each window line holds the name, the file path and
    // "loaded", separated by two spaces.
    EXPECT_EQ(shown.output, "name: 연습\nfolder: " + folder + "\ninit commands:\nwindows:\n  창0  " + folder +
                                "/창0.qvw  loaded\nmanual windows:\n");

    // A second "new" into the same folder is refused with exit 2. Stderr is discarded to keep the
    // test output quiet.
    EXPECT_EQ(test::runCommand(test::hanucPath() + " project new '" + folder + "' 연습 2>/dev/null").exitCode, 2)
        << "an existing project is not overwritten";
    const std::string damaged = dir.path() + "/damaged.qvp";
    test::writeFileBytes(damaged, "nothing");
    // A file without a project container is refused, and so is an unknown subcommand.
    EXPECT_EQ(test::runCommand(test::hanucPath() + " project show " + damaged + " 2>/dev/null").exitCode, 2);
    EXPECT_EQ(test::runCommand(test::hanucPath() + " project frobnicate 2>/dev/null").exitCode, 2);
}

// A window in the text form with one button whose click sets a global of the init commands.
constexpr const char* kWindowText = R"(object 창0: TQVForm
  QVName = '창0'
  Caption = '연습 창'
  object QVButton1: TQVBitBtn
    QVName = '확인버튼'
    Left = 8
    Top = 8
    Width = 80
    Height = 30
    QVOnClick =
      '누른수 := 누른수 + 1;'#13#10 +
      '확인버튼.제목 := 수문(누른수);'
  end
end
)";

TEST(HanucProject, MakeSavesAProjectOfTextWindowsAndInitCommandsThatChecks) {
    test::TempDir dir;
    const std::string folder = dir.path() + "/만든 작업";
    test::writeFileBytes(dir.file("창0.txt"), kWindowText);
    test::writeFileBytes(dir.file("창1.txt"), "object 창1: TQVForm\n  QVName = '창1'\nend\n");
    // LF line ends in the file come into the project as CR LF.
    test::writeFileBytes(dir.file("init.txt"), "// 전역\n실수: 누른수;\n");
    const std::string make = test::hanucPath() + " project make '" + folder + "' 연습 ";
    // The init file and the windows are given out of order (창1 before 창0), yet show lists 창0
    // first.
    auto made = test::runCommand(make + "--init '" + dir.file("init.txt") + "' '" + dir.file("창1.txt") + "' '" +
                                 dir.file("창0.txt") + "'");
    ASSERT_EQ(made.exitCode, 0) << made.output;
    // On success, make prints only the path of the project file it wrote.
    EXPECT_EQ(made.output, folder + "/연습.qvp\n");

    auto shown = test::runCommand(test::hanucPath() + " project show '" + folder + "/연습.qvp'");
    ASSERT_EQ(shown.exitCode, 0) << shown.output;
    // Each init line is printed indented by two spaces, the comment line included.
    EXPECT_EQ(shown.output, "name: 연습\nfolder: " + folder + "\ninit commands:\n  // 전역\n  실수: 누른수;\nwindows:\n  창0  " +
                                folder + "/창0.qvw  loaded\n  창1  " + folder + "/창1.qvw  loaded\nmanual windows:\n");
    auto checked = test::runCommand(test::hanucPath() + " check '" + folder + "/연습.qvp'");
    EXPECT_EQ(checked.exitCode, 0) << checked.output;
    EXPECT_EQ(checked.output, "<<문법검사 합격>>\n");
    auto dumped = test::runCommand(test::hanucPath() + " window dump '" + folder + "/창0.qvw'");
    // The dump of the saved window still holds the second line of the button's click text.
    EXPECT_NE(dumped.output.find("'확인버튼.제목 := 수문(누른수);'"), std::string::npos) << dumped.output;

    // Made again over the old one: replaced, not refused (the build remakes its samples).
    EXPECT_EQ(test::runCommand(make + "'" + dir.file("창0.txt") + "'").exitCode, 0);
    shown = test::runCommand(test::hanucPath() + " project show '" + folder + "/연습.qvp'");
    // The remade project holds only the window given this time, so 창1 is gone.
    EXPECT_EQ(shown.output.find("창1"), std::string::npos) << shown.output;
}

TEST(HanucProject, MakeRefusesWhatIsNotAWindowAndChangesNothing) {
    test::TempDir dir;
    test::writeFileBytes(dir.file("창0.txt"), kWindowText);
    test::writeFileBytes(dir.file("button.txt"), "object QVButton1: TQVBitBtn\n  QVName = '확인'\nend\n");
    test::writeFileBytes(dir.file("broken.txt"), "object 창0: TQVForm\n  Caption = \n");
    test::writeFileBytes(dir.file("bytes.txt"), std::string("object \xff\xfe: TQVForm\nend\n"));
    const std::string folder = dir.path() + "/out";
    // Every case must exit with 2 and leave no project file in the output folder.
    const struct {
        const char* arguments;
        const char* why;
    } cases[] = {
        {"project make OUT 연습", "no window"},
        {"project make OUT 연습 DIR/button.txt", "an object that is not a window"},
        {"project make OUT 연습 DIR/broken.txt", "a damaged text"},
        {"project make OUT 연습 DIR/bytes.txt", "neither UTF-8 nor CP949"},
        {"project make OUT 연습 DIR/창0.txt DIR/창0.txt", "two windows of one name"},
        {"project make OUT 연습 --init DIR/missing.txt DIR/창0.txt", "a missing init file"},
        {"project make OUT a/b DIR/창0.txt", "a name with a folder"},
        {"project new OUT 연습 --init DIR/창0.txt", "--init for new"},
    };
    for (const auto& c : cases) {
        std::string line = c.arguments;
        // Only the three letters "DIR" are replaced, so the slash stays. For example,
        // "DIR/button.txt" becomes "<temp folder>/button.txt".
        for (auto at = line.find("DIR/"); at != std::string::npos; at = line.find("DIR/"))
            line.replace(at, 3, dir.path());
        // OUT occurs once in every case and becomes the output folder.
        line.replace(line.find("OUT"), 3, folder);
        const auto result = test::runCommand(test::hanucPath() + " " + line + " 2>/dev/null");
        EXPECT_EQ(result.exitCode, 2) << c.why;
        EXPECT_FALSE(std::filesystem::exists(folder + "/연습.qvp")) << c.why;
    }
}

} // namespace
} // namespace hanu::project
