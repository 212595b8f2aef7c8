/*
 * Exercises the project model TInOutObject, mostly through ProjectTest, which gives each test a
 * fresh session whose prompts answer Cancel unless the test queues another answer or a file name.
 * Tests create projects, windows and objects, then compare names, properties, prompt texts and
 * files on disk with expected values. Names holding Korean text are passed through cp949 before
 * being compared with what the model returns. Two tests build TInOutObject directly, with their
 * own bus, prompts and designer, so they can watch designer callbacks and the settings file
 * written when the model is constructed.
 */
#include "project_fixture.h"

#include "objects/object_kind.h"
#include "platform/ini/ini_file.h"

#include <algorithm>
#include <filesystem>

namespace hanu::project::testing {
namespace {

using test::cp949;

// With no project open there is nothing to ask, so NewProject returns kAnswerNothingToSave. Its
// single window is marked modified but has no file name yet, which is why SaveAllAs queues a file
// answer for it.
TEST_F(ProjectTest, NewProjectOnAFreshEnvironment) {
    EXPECT_FALSE(model().ProjectOpen());
    EXPECT_EQ(model().NewProject(), kAnswerNothingToSave);
    EXPECT_TRUE(model().ProjectOpen());
    EXPECT_EQ(model().ProjectName(), "Projectn");
    EXPECT_TRUE(model().Untitled);
    EXPECT_EQ(model().ExePath, model().EnvDir + "Projects/myProject/Execute");
    ASSERT_EQ(model().WindowList().size(), 1u);
    const TIOForm& record = *model().WindowList().begin()->second;
    EXPECT_EQ(model().WindowList().begin()->first, cp949("창0"));
    EXPECT_TRUE(record.Modified);
    EXPECT_TRUE(record.FileName.empty());
    EXPECT_EQ(model().CurrentWindow(), &record);
    const objects::Component& form = *record.Form;
    EXPECT_EQ(form.QVName(), cp949("창0"));
    EXPECT_EQ(form.GetText("Caption"), cp949("창0"));
    EXPECT_EQ(form.GetInteger("Left"), 5);
    EXPECT_EQ(form.GetInteger("Top"), 30);
    // The first window's size is half the headless screen in each direction.
    EXPECT_EQ(form.GetInteger("Width"), kHeadlessScreenWidth / 2);
    EXPECT_EQ(form.GetInteger("Height"), kHeadlessScreenHeight / 2);
    EXPECT_FALSE(form.GetBoolean("AutoScroll"));
    EXPECT_TRUE(form.GetBoolean("KeyPreview"));
    ASSERT_NE(model().ProjectLines(), nullptr);
    // A new project's lines hold a single declaration carrying the project name.
    EXPECT_EQ(*model().ProjectLines(), std::vector<std::string>{cp949("_프로젝트명: \"Projectn\";")});
}

// Window numbers are reused, and name lookup ignores Latin case while the stored name keeps the
// case given to RenameWindow.
TEST_F(ProjectTest, NewWindowsTakeTheFirstFreeNumberAndNamesIgnoreLatinCase) {
    model().NewProject();
    EXPECT_EQ(model().NewWindow(), cp949("창1"));
    EXPECT_EQ(model().NewWindow(), cp949("창2"));
    prompts->QueueAnswer(PromptAnswer::No); // do not save 창0
    // Without the queued No, the save question for the modified window would get the fixture's
    // default Cancel.
    ASSERT_TRUE(model().CloseWindow(*model().FindRecord(cp949("창0")), true));
    EXPECT_EQ(model().FindRecord(cp949("창0")), nullptr);
    EXPECT_EQ(model().NewWindow(), cp949("창0"));

    ASSERT_TRUE(model().RenameWindow(cp949("창1"), "Main"));
    EXPECT_NE(model().FindWindow("MAIN"), nullptr);
    EXPECT_EQ(model().FindWindow("main")->QVName(), "Main");
    EXPECT_FALSE(model().RenameWindow(cp949("창2"), "mAIN")) << "a name another window has";
    // A rename to a case variant of its own name clashes only with itself, so it is accepted.
    EXPECT_TRUE(model().RenameWindow("Main", "MAIN")) << "the same window in another case";
    std::vector<std::string> names;
    model().CopyWindowNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"MAIN", cp949("창0"), cp949("창2")}));
}

// Unlike window lookup, the object part of a qualified name is case sensitive. A name without a
// dot resolves to the window itself, and an unknown window gives nullptr.
TEST_F(ProjectTest, QualifiedNamesFindObjectsByTheirExactScriptName) {
    model().NewProject();
    objects::Component& window = Window("창0");
    objects::Component& upper = AddObject(window, objects::kind::BitBtn, 10, 10);
    upper.SetQVName("ABC");
    objects::Component& lower = AddObject(window, objects::kind::Edit, 60, 10);
    lower.SetQVName("abd");
    EXPECT_EQ(model().FindByQualifiedName(cp949("창0.ABC")), &upper);
    EXPECT_EQ(model().FindByQualifiedName(cp949("창0.abc")), nullptr);
    EXPECT_EQ(model().FindByQualifiedName(cp949("창0.abd")), &lower);
    EXPECT_EQ(model().FindByQualifiedName(cp949("창0")), &window);
    EXPECT_EQ(model().FindByQualifiedName(cp949("창9.ABC")), nullptr);
}

// NewWindow makes 창1 current, so only objects on 창1 can become the current object. A foreign
// object or the window itself leaves the previous choice, while nullptr clears it.
TEST_F(ProjectTest, CurrentObjectMustBelongToTheCurrentWindow) {
    model().NewProject();
    objects::Component& first = AddObject(Window("창0"), objects::kind::BitBtn, 1, 1);
    model().NewWindow();
    objects::Component& other = AddObject(Window("창1"), objects::kind::BitBtn, 1, 1);
    model().SetCurrentObject(&other);
    EXPECT_EQ(model().CurrentObject(), &other);
    model().SetCurrentObject(&first); // on another window: nothing changes
    EXPECT_EQ(model().CurrentObject(), &other);
    model().SetCurrentObject(&Window("창1")); // the window itself: nothing changes
    EXPECT_EQ(model().CurrentObject(), &other);
    model().SetCurrentObject(nullptr);
    EXPECT_EQ(model().CurrentObject(), nullptr);
}

// Records designer callbacks. ForgetUndo records only windows not yet closed, so forgotten equals
// closed only if each window is forgotten before its BeforeClose.
class RecordingDesigner final : public DesignerLink {
public:
    void HandOverClipboard(objects::Component& from, objects::Component& to) override {
        handOvers.emplace_back(from.QVName(), to.QVName());
    }
    void ShowWindow(objects::Component&) override {}
    void BeforeSerialise(objects::Component&) override {}
    void AfterSerialise(objects::Component&) override {}
    void BeforeClose(objects::Component& window) override { closed.push_back(window.QVName()); }
    void ForgetUndo(objects::Component& window) override {
        // Forgetting comes before the close.
        if (std::ranges::find(closed, window.QVName()) == closed.end())
            forgotten.push_back(window.QVName());
    }
    std::vector<std::pair<std::string, std::string>> handOvers;
    std::vector<std::string> closed, forgotten;
};

// Only two windows are closed later, so NewHostProject leaves no window. The first NewWindow
// therefore has nothing to hand over from, and only the second records a hand-over. Switching to
// the already current window adds nothing, and switching back to 창0 adds the second hand-over.
TEST(ProjectDesigner, SwitchingWindowsHandsTheClipboardOverAndClosingClearsSelections) {
    test::TempDir dir;
    EnvironmentInfo environment;
    environment.envDir = dir.path() + "/";
    environment.useSettings = false;
    EnvironmentBus bus;
    ScriptedPrompts prompts;
    RecordingDesigner designer;
    TInOutObject model(environment, bus, prompts, designer);
    model.NewHostProject();
    model.NewWindow();
    model.NewWindow();
    EXPECT_EQ(designer.handOvers,
              (std::vector<std::pair<std::string, std::string>>{{cp949("창0"), cp949("창1")}}));
    model.SetCurrentWindow(cp949("창1")); // already current
    model.SetCurrentWindow(cp949("창0"));
    EXPECT_EQ(designer.handOvers.size(), 2u);
    model.CloseProject();
    EXPECT_EQ(designer.closed.size(), 2u);
    EXPECT_EQ(designer.forgotten, designer.closed);
    EXPECT_TRUE(model.WindowList().empty());
    EXPECT_EQ(model.CurrentWindow(), nullptr);
    EXPECT_TRUE(bus.Empty()) << "the barrier waits for every posted release";
}

TEST_F(ProjectTest, AskSaveProjectAnswers) {
    EXPECT_EQ(model().AskSaveProject(), kAnswerNothingToSave) << "no project";
    model().NewProject();
    // An open but unchanged project is answered without showing any prompt.
    model().Modified = false;
    EXPECT_EQ(model().AskSaveProject(), kAnswerNothingToSave);
    EXPECT_TRUE(prompts->shown().empty()) << "nothing is asked";

    // MarkModified also marks the current window, so its file is saved along with the project.
    model().MarkModified();
    EXPECT_TRUE(model().CurrentWindow()->Modified);
    prompts->QueueAnswer(PromptAnswer::Cancel);
    EXPECT_EQ(model().AskSaveProject(), kAnswerCancelled);
    EXPECT_TRUE(model().Modified);
    const auto& box = prompts->shown().back();
    EXPECT_EQ(box.text, cp949("Projectn로 작업하던 내용을 저장하시겠습니까?"));
    EXPECT_EQ(box.caption, cp949("작업저장"));
    EXPECT_EQ(box.buttons, PromptButtons::YesNoCancel);
    EXPECT_EQ(box.icon, PromptIcon::Question);

    // Yes on an untitled project saves as; a cancelled dialog cancels.
    prompts->QueueAnswer(PromptAnswer::Yes);
    EXPECT_EQ(model().AskSaveProject(), kAnswerCancelled);
    // The save-as dialog is recorded among the shown prompts after the question. No file was
    // queued, so it returns nothing and the whole answer is cancelled.
    EXPECT_EQ(prompts->shown().back().text, cp949("'Projectn'작업을 다른 이름으로 저장"));

    prompts->QueueAnswer(PromptAnswer::No);
    // No discards the changes: Modified is cleared, so a later call would not ask again.
    EXPECT_EQ(model().AskSaveProject(), kAnswerNotSaved);
    EXPECT_FALSE(model().Modified);

    model().MarkModified();
    prompts->QueueAnswer(PromptAnswer::Yes);
    // The first file answers the project dialog and the second answers the dialog for the untitled
    // window, in the order SaveAllAs also uses.
    prompts->QueueFile(file("p.qvp"));
    prompts->QueueFile(file("창0.qvw"));
    EXPECT_EQ(model().AskSaveProject(), kAnswerSaved);
    EXPECT_TRUE(std::filesystem::exists(file("p.qvp")));
    EXPECT_TRUE(std::filesystem::exists(file("창0.qvw")));
}

// Cancel on the save question leaves both windows in place. No discards them, and the new project
// starts again with one window.
TEST_F(ProjectTest, NewProjectCancelledByTheSaveQuestionChangesNothing) {
    model().NewProject();
    model().NewWindow();
    model().MarkModified();
    prompts->QueueAnswer(PromptAnswer::Cancel);
    EXPECT_EQ(model().NewProject(), kAnswerCancelled);
    EXPECT_EQ(model().WindowList().size(), 2u);
    prompts->QueueAnswer(PromptAnswer::No);
    EXPECT_EQ(model().NewProject(), kAnswerNotSaved);
    EXPECT_EQ(model().WindowList().size(), 1u);
}

// The first model finds no Reg flag, registers the file type under dataHome and writes Reg = 1 to
// rerez.ini in envDir. The second model sees the flag, registers nothing, and reads PrjPath and
// the help URL from the same file.
TEST(ProjectSettings, AFirstStartRegistersTheFileTypesOnceAndRecordsIt) {
    test::TempDir dir;
    EnvironmentInfo environment;
    environment.envDir = dir.path() + "/";
    environment.executablePath = dir.path() + "/hanu";
    environment.dataHome = dir.path() + "/xdg";
    EnvironmentBus bus;
    ScriptedPrompts prompts;
    HeadlessDesigner designer;
    {
        TInOutObject model(environment, bus, prompts, designer);
        // Without stored paths, PrjPath defaults to Projects/myProject under envDir, with Execute
        // beneath it.
        EXPECT_EQ(model.PrjPath, dir.path() + "/Projects/myProject");
        EXPECT_EQ(model.ExePath, dir.path() + "/Projects/myProject/Execute");
        EXPECT_EQ(model.TemplateName(), "main.lib");
    }
    // The checks follow the closed block, so they also cover anything the model writes in its
    // destructor.
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "/xdg/mime/packages/hanu-qvp.xml"));
    EXPECT_EQ(platform::IniFile(dir.path() + "/rerez.ini").ReadString("Path", "Reg", ""), "1");

    // With Reg = 1 nothing is registered again.
    std::filesystem::remove_all(dir.path() + "/xdg");
    platform::IniFile settings(dir.path() + "/rerez.ini");
    settings.WriteString("Path", "PrjPath", "/somewhere/else/");
    settings.WriteString("Help", "URL", "http://help/");
    settings.UpdateFile();
    TInOutObject model(environment, bus, prompts, designer);
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/xdg"));
    // The trailing slash of the stored path is dropped.
    EXPECT_EQ(model.PrjPath, "/somewhere/else");
    EXPECT_EQ(model.HelpURL, "http://help/");
}

} // namespace
} // namespace hanu::project::testing
