/*
 * Checks how the project model writes and reads its files through the ProjectTest fixture. The
 * .qvp file holds the init commands, a name line and one window line with a bare file name per
 * window, while the .cfg file keeps inactive windows, manual windows and the icon. The tests cover
 * byte-exact round trips, missing and damaged files, closing windows with and without a file,
 * dialog requests and prompt texts, and SplitProjectFile on its own.
 */
#include "project_fixture.h"

#include "objects/event_text.h"
#include "objects/object_kind.h"
#include "platform/ini/ini_file.h"
#include "project/project_file_format.h"
#include "storage/file_qv.h"

#include <filesystem>

namespace hanu::project::testing {
namespace {

using test::cp949;
namespace fs = std::filesystem;

// Reads a saved .qvp as lines by giving the container the project signature. A failed load is
// recorded as a test failure, and whatever lines were read are returned.
std::vector<std::string> ReadProjectLines(const std::string& path) {
    storage::TFileQV container;
    container.SetDataHeader(std::string(storage::kProjectSignature));
    std::vector<std::string> lines;
    EXPECT_TRUE(container.LoadLines(path, lines));
    return lines;
}

TEST_F(ProjectTest, InitCommandsComeBackByteForByte) {
    // The cases cover empty commands, a trailing CR LF, blank lines at both ends, and a
    // commented-out name line that must not be taken as the project name.
    const std::vector<std::string> cases = {
        "",
        cp949("실수: 합계;\r\n"),
        cp949("문자: s;\r\n실수: n;"),
        cp949("\r\n\r\n실수: a;\r\n\r\n"),
        cp949("// _프로젝트명: \"가짜\";\r\n실수: b;\r\n"),
    };
    for (const std::string& init : cases) {
        // Each case gets a fresh session and an empty project folder, so no earlier case's files
        // are read back.
        Restart();
        fs::remove_all(folder());
        model().NewProject();
        model().InitCommands = init;
        ASSERT_TRUE(SaveAllAs("project.qvp"));
        ASSERT_TRUE(Reopen()) << test::utf8(init);
        EXPECT_EQ(model().InitCommands, init) << test::utf8(init);
        EXPECT_EQ(model().ProjectName(), "project");
    }
}

TEST_F(ProjectTest, TheProjectFileListsInitCommandsNameAndBareWindowFileNames) {
    model().NewProject();
    model().NewWindow();
    model().InitCommands = cp949("실수: a;");
    ASSERT_TRUE(SaveAllAs("작업.qvp"));
    // The init commands come first, then the name line, then one window line per window holding
    // the bare file name, not the full path.
    EXPECT_EQ(ReadProjectLines(file("작업.qvp")),
              (std::vector<std::string>{cp949("실수: a;"), cp949("_프로젝트명: \"작업\";"),
                                        cp949("_창읽어(\"창0.qvw\");"), cp949("_창읽어(\"창1.qvw\");")}));
    EXPECT_EQ(model().ProjectName(), cp949("작업"));
    EXPECT_FALSE(model().Modified);
    EXPECT_FALSE(model().Untitled);
    // Saving sets the program folder to Execute under the project folder.
    EXPECT_EQ(model().ExePath, folder() + "/Execute");
    for (const auto& [name, record] : model().WindowList())
        EXPECT_FALSE(record->Modified);
}

TEST_F(ProjectTest, TheProjectNameComesFromTheNameLineNotTheFileName) {
    NewProjectSaved();
    fs::rename(file("project.qvp"), file("renamed.qvp"));
    ASSERT_TRUE(Reopen("renamed.qvp"));
    // The name is read from the name line, while PrjPath follows the folder of the file that was
    // opened.
    EXPECT_EQ(model().ProjectName(), "project");
    EXPECT_EQ(model().PrjPath, folder());
}

TEST_F(ProjectTest, AMissingWindowFileIsSkippedWithoutAMessage) {
    model().NewProject();
    model().NewWindow();
    ASSERT_TRUE(SaveAllAs("project.qvp"));
    fs::remove(file("창1.qvw"));
    // The reopened project has 창0 only. 창1 is dropped without any prompt.
    ASSERT_TRUE(Reopen());
    EXPECT_TRUE(prompts->shown().empty());
    EXPECT_NE(model().FindWindow(cp949("창0")), nullptr);
    EXPECT_EQ(model().FindRecord(cp949("창1")), nullptr);
}

TEST_F(ProjectTest, AWindowFileOutsideTheProjectFolderIsNotFoundOnReopening) {
    model().NewProject();
    // The first queued file answers the project dialog and the second answers the window dialog,
    // which points outside the project folder.
    prompts->QueueFile(file("project.qvp"));
    prompts->QueueFile(dir.path() + "/elsewhere.qvw");
    fs::create_directories(folder());
    ASSERT_TRUE(model().SaveProjectAs());
    // Only the bare name is stored. On reopening it is looked for in the project folder, where it
    // does not exist, so no window is read.
    EXPECT_EQ(ReadProjectLines(file("project.qvp")).back(), cp949("_창읽어(\"elsewhere.qvw\");"));
    ASSERT_TRUE(Reopen());
    EXPECT_TRUE(model().WindowList().empty());
}

TEST_F(ProjectTest, AProjectSavedWithAnUnsavedWindowNamesItWithAnEmptyFile) {
    model().NewProject();
    model().MarkModified();
    // No second file is queued, so the window's save dialog gets no file. SaveProjectAs reports
    // false but still writes the project file, with an empty window file name.
    prompts->QueueFile(file("project.qvp")); // the window's dialog is cancelled
    EXPECT_FALSE(model().SaveProjectAs());
    EXPECT_EQ(ReadProjectLines(file("project.qvp")).back(), cp949("_창읽어(\"\");"));
    EXPECT_TRUE(model().Modified) << "not every window was saved";
    EXPECT_TRUE(model().WindowList().begin()->second->Modified);
}

TEST_F(ProjectTest, OpeningAWindowOfALoadedNameIsRefusedAndOfAnInactiveNameTakesItsRecord) {
    NewProjectSaved();
    const std::string copy = dir.path() + "/copy.qvw";
    fs::copy_file(file("창0.qvw"), copy);
    // A window named like a loaded one is refused: "" is returned, an information box is shown,
    // and the window count stays at 1.
    EXPECT_EQ(model().OpenWindowFile(copy), "");
    const auto& box = prompts->shown().back();
    EXPECT_EQ(box.text, cp949("창0 같은 이름이 이미 존재합니다."));
    EXPECT_EQ(box.caption, cp949("알림창"));
    EXPECT_EQ(box.icon, PromptIcon::Information);
    EXPECT_EQ(model().WindowList().size(), 1u);

    // Closing 창0, which has a file, keeps its record as an inactive window.
    ASSERT_TRUE(model().CloseWindow(*model().FindRecord(cp949("창0")), false));
    TIOForm* record = model().FindRecord(cp949("창0"));
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->loaded());
    // The same name is now accepted. The inactive record is reused, becomes loaded, and points at
    // the copy's path.
    EXPECT_EQ(model().OpenWindowFile(copy), cp949("창0"));
    EXPECT_EQ(model().FindRecord(cp949("창0")), record) << "the record is taken over";
    EXPECT_TRUE(record->loaded());
    EXPECT_EQ(record->FileName, copy);
}

TEST_F(ProjectTest, ClosingAModifiedWindowAndCancellingItsSaveKeepsIt) {
    model().NewProject();
    // Yes is answered to the save question, and the save dialog that follows finds no queued file.
    prompts->QueueAnswer(PromptAnswer::Yes); // save?  then the dialog is cancelled
    TIOForm* record = model().FindRecord(cp949("창0"));
    // The cancelled save cancels the close, so the window stays loaded and current.
    EXPECT_FALSE(model().CloseWindow(*record, false));
    EXPECT_TRUE(record->loaded());
    EXPECT_EQ(model().CurrentWindow(), record);
    // The question is the second-to-last entry shown. The last entry is the one for the save that
    // got no file.
    const auto& question = prompts->shown()[prompts->shown().size() - 2];
    EXPECT_EQ(question.text, cp949("'창0'창을 저장 하시겠습니까?"));
    EXPECT_EQ(question.caption, cp949("닫기전에..."));
    EXPECT_EQ(prompts->shown().back().text, cp949("'창0'을 저장"));
}

TEST_F(ProjectTest, ClosingAnUnsavedWindowRemovesItAndOneWithAFileLeavesItInactive) {
    model().NewProject();
    model().NewWindow();
    ASSERT_TRUE(SaveAllAs("project.qvp"));
    model().NewWindow(); // 창2, never saved
    // 창2 has no file, and No is answered to saving it, so its record is removed entirely.
    prompts->QueueAnswer(PromptAnswer::No);
    ASSERT_TRUE(model().CloseWindow(*model().FindRecord(cp949("창2")), false));
    EXPECT_EQ(model().FindRecord(cp949("창2")), nullptr);
    // 창1 has a file, so closing it keeps an inactive record. The current window moves to 창0 and
    // the project becomes modified.
    ASSERT_TRUE(model().CloseWindow(*model().FindRecord(cp949("창1")), false));
    ASSERT_NE(model().FindRecord(cp949("창1")), nullptr);
    EXPECT_FALSE(model().FindRecord(cp949("창1"))->loaded());
    EXPECT_EQ(model().CurrentWindowForm(), model().FindWindow(cp949("창0")));
    EXPECT_TRUE(model().Modified);
    ASSERT_TRUE(model().SaveProject());
    const platform::IniFile config(file("project.cfg"));
    // The inactive window is listed under the InActWnd section of the project's .cfg file.
    EXPECT_EQ(config.ReadSection("InActWnd"), std::vector<std::string>{cp949("창1")});

    ASSERT_TRUE(Reopen());
    TIOForm* inactive = model().FindRecord(cp949("창1"));
    ASSERT_NE(inactive, nullptr);
    EXPECT_FALSE(inactive->loaded()) << "listed as inactive in the configuration";
    EXPECT_EQ(inactive->FileName, file("창1.qvw"));
    EXPECT_NE(model().FindWindow(cp949("창0")), nullptr);
}

TEST_F(ProjectTest, ManualWindowsAndTheIconAreKeptInTheConfiguration) {
    model().NewProject();
    model().NewWindow();
    model().AddManualWindow(cp949("창1"));
    // Adding the same manual window twice keeps one entry.
    model().AddManualWindow(cp949("창1"));
    const std::string icon = dir.path() + "/app.ico";
    test::writeFileBytes(icon, "icon");
    model().IconFile = icon;
    ASSERT_TRUE(SaveAllAs("project.qvp"));
    ASSERT_TRUE(Reopen());
    EXPECT_EQ(model().ManualWindows(), (NameSet{cp949("창1")}));
    EXPECT_EQ(model().IconFile, icon);
}

TEST_F(ProjectTest, WithoutAConfigurationEveryWindowIsWrittenByTheNextSave) {
    NewProjectSaved();
    fs::remove(file("project.cfg"));
    ASSERT_TRUE(Reopen());
    // Without a configuration, every reopened window is marked modified while the project is not.
    // SaveProject then writes the windows and creates the .cfg again.
    EXPECT_TRUE(model().FindRecord(cp949("창0"))->Modified);
    EXPECT_FALSE(model().Modified);
    ASSERT_TRUE(model().SaveProject());
    EXPECT_TRUE(fs::exists(file("project.cfg")));
}

TEST_F(ProjectTest, ADamagedProjectFileShowsTheMessageAndTheOpenProjectStays) {
    NewProjectSaved();
    model().NewWindow();
    const std::string damaged = dir.path() + "/damaged.qvp";
    test::writeFileBytes(damaged, "Q&VQVPnot really");
    const std::string windowFile = dir.path() + "/window.qvp";
    fs::copy_file(file("창0.qvw"), windowFile);
    // Three bad inputs: the project signature followed by junk, a window file renamed to .qvp, and
    // a missing file. Each shows the same error box and leaves the project that was open before,
    // with its two windows, untouched.
    for (const std::string& path : {damaged, windowFile, dir.path() + "/missing.qvp"}) {
        EXPECT_FALSE(model().OpenProjectFile(path));
        EXPECT_EQ(prompts->shown().back().text, cp949("작업파일이 아니거나 손상되었습니다."));
        EXPECT_EQ(prompts->shown().back().caption, cp949("오류발생"));
        session->bus.Pump();
        EXPECT_EQ(model().WindowList().size(), 2u) << "the open project is untouched";
        EXPECT_TRUE(model().ProjectOpen());
    }
}

TEST_F(ProjectTest, AProjectWithADamagedWindowFileFailsToOpenAndLeavesNoProject) {
    NewProjectSaved();
    test::writeFileBytes(file("창0.qvw"), "Q&VQVW\x01\x02garbage");
    // Unlike a bad project file, a damaged window file inside the project fails the whole open and
    // leaves no project open.
    ASSERT_FALSE(Reopen());
    EXPECT_EQ(prompts->shown().back().text, cp949("작업파일이 아니거나 손상되었습니다."));
    EXPECT_FALSE(model().ProjectOpen());
    EXPECT_TRUE(model().WindowList().empty());
}

TEST_F(ProjectTest, ADamagedWindowFileShowsTheMessageAndTheProjectStaysUnchanged) {
    NewProjectSaved();
    const std::string damaged = dir.path() + "/damaged.qvw";
    test::writeFileBytes(damaged, "Q&VQVW\x05\x00TPF0\x07TQVForm");
    const std::string projectFile = dir.path() + "/project-as-window.qvw";
    fs::copy_file(file("project.qvp"), projectFile);
    // A damaged window stream, a project file renamed to .qvw, and a missing file all return "",
    // show the same message, and add no window.
    for (const std::string& path : {damaged, projectFile, dir.path() + "/missing.qvw"}) {
        EXPECT_EQ(model().OpenWindowFile(path), "");
        EXPECT_EQ(prompts->shown().back().text, cp949("하누의 'qvw'파일이 아니거나 손상되었습니다."));
        EXPECT_EQ(model().WindowList().size(), 1u);
        EXPECT_EQ(model().FileQV().DataHeader(), "Q&VQVP") << "the signature is switched back";
    }
}

TEST_F(ProjectTest, DialogsCarryTheirTitlesFiltersAndInitialNames) {
    model().NewProject();
    // No file is queued, so each call only records its dialog request, which is then inspected.
    model().OpenProject();
    const FileDialogRequest open = *prompts->shown().back().dialog;
    EXPECT_EQ(open.title, cp949("작업 열기"));
    EXPECT_EQ(open.filter, "Project files (*.qvp)|*.QVP");
    EXPECT_EQ(open.defaultExtension, "qvp");
    EXPECT_FALSE(open.save);
    model().SaveCurrentWindowAs();
    const FileDialogRequest saveAs = *prompts->shown().back().dialog;
    EXPECT_EQ(saveAs.title, cp949("'창0'을 다른 이름으로 저장"));
    EXPECT_EQ(saveAs.filter, "QVWindow files (*.qvw)|*.QVW");
    EXPECT_TRUE(saveAs.save);
    model().OpenWindow();
    EXPECT_EQ(prompts->shown().back().dialog->title, cp949("창 열기"));
    model().SaveProjectAs();
    // The save dialog for the untitled project offers the new project's name, Projectn.
    EXPECT_EQ(prompts->shown().back().dialog->initialName, "Projectn");
}

TEST_F(ProjectTest, SavingAWindowToANewFileMarksTheProject) {
    model().NewProject();
    model().Modified = false;
    fs::create_directories(folder());
    prompts->QueueFile(file("w.qvw"));
    // The window's first save goes through the dialog to a new file. This changes the project's
    // window line, so the project becomes modified.
    ASSERT_TRUE(model().SaveCurrentWindow());
    EXPECT_TRUE(model().Modified);
    EXPECT_FALSE(model().CurrentWindow()->Modified);
    model().Modified = false;
    ASSERT_TRUE(model().SaveCurrentWindow()) << "to its existing file, without a dialog";
    EXPECT_FALSE(model().Modified);
}

TEST_F(ProjectTest, DataAwareObjectsFindTheirTableWhenAWindowIsRead) {
    model().NewProject();
    objects::Component& table = AddObject(Window("창0"), objects::kind::Table, 5, 5);
    objects::Component& grid = AddObject(Window("창0"), objects::kind::DBGrid, 50, 5);
    // The grid is linked to the table by the table's QV name. After reopening, the link must be
    // resolved back to a Table object.
    grid.Set("QVDataSource", table.QVName());
    ASSERT_TRUE(SaveAllAs("project.qvp"));
    ASSERT_TRUE(Reopen());
    objects::Component* reopened = nullptr;
    for (const auto& object : Window("창0").components()) {
        if (object->kind() == objects::kind::DBGrid)
            reopened = object.get();
    }
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(reopened->dataSource(), nullptr);
    EXPECT_EQ(reopened->dataSource()->kind(), objects::kind::Table);
}

TEST(ProjectFileFormat, SplitsInitCommandsFromTheCommandPart) {
    const std::string word = cp949("_프로젝트명");
    std::string init;
    std::vector<std::string> commands;
    // Files of other writers: the init commands need not be one record.
    ASSERT_TRUE(SplitProjectFile({"a;", "b;", word + ": \"x\";", "w;"}, init, commands));
    EXPECT_EQ(init, "a;\r\nb;");
    EXPECT_EQ(commands, (std::vector<std::string>{word + ": \"x\";", "w;"}));
    // Without a name line, and also for no lines at all, the split reports false.
    EXPECT_FALSE(SplitProjectFile({"a;", "b;"}, init, commands));
    EXPECT_FALSE(SplitProjectFile({}, init, commands));
}

} // namespace
} // namespace hanu::project::testing
