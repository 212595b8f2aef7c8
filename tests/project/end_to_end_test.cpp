// A project of several windows with objects, event texts, user functions and manual
// windows survives a save, a close and a reopen unchanged, and checks.
#include "project_fixture.h"

#include "objects/event_text.h"
#include "objects/object_kind.h"
#include "objects/window_stream.h"
#include "project/user_functions.h"
#include "script/errors.h"

#include <map>

namespace hanu::project::testing {
namespace {

using test::cp949;

// Snapshot of everything a save and reopen must keep: the project name, the init commands, each
// window's stream and file name, and the manual windows. The defaulted == compares every field.
struct ProjectImage {
    std::string name;
    std::string init;
    std::map<std::string, std::string> windows; // name → stream ("" when inactive)
    std::map<std::string, std::string> files;
    NameSet manual;
    bool operator==(const ProjectImage&) const = default;
};

ProjectImage ImageOf(const TInOutObject& model) {
    ProjectImage image{model.ProjectName(), model.InitCommands, {}, {}, model.ManualWindows()};
    for (const auto& [name, record] : model.WindowList()) {
        // A record without a Form is not loaded and is stored as an empty stream. This lets an
        // inactive window be compared without reading its file.
        image.windows[name] = record->Form ? objects::WindowToStream(*record->Form) : std::string();
        image.files[name] = record->FileName;
    }
    return image;
}

TEST_F(ProjectTest, AFullProjectIsTheSameAfterSaveCloseAndReopen) {
    model().NewProject();
    model().InitCommands = cp949("실수: 합계;\r\n문자: 이름;\r\n");
    objects::Component& main = Window("창0");
    objects::Component& button = AddObject(main, objects::kind::BitBtn, 10, 10);
    objects::SetEventText(button, objects::event::Click, cp949("합계 := 계산.합(1, 2);\r\n"));
    const std::string buttonName = button.QVName();
    objects::Component& panel = AddObject(main, objects::kind::Panel, 10, 60);
    // The edit is created inside the panel rather than the window, so the round trip also covers
    // nested objects.
    objects::Component& edit = objects::CreateObject(objects::kind::Edit, panel, objects::Rect{5, 5, 80, 18});
    objects::SetEventText(edit, objects::event::Click, cp949("이름 := \"가\";"));
    objects::Component& function = AddObject(main, objects::kind::Function, 200, 10);
    function.SetQVName(cp949("계산"));
    function.Set("Fun0Head", cp949("실수함수: 합(실수: a, b)"));
    function.Set("Fun0", cp949("결과 := a + b;"));
    // Slot 1 has a head and no body.
    function.Set("Fun1Head", cp949("함수: 초기화"));

    model().NewWindow();
    objects::Component& second = Window("창1");
    second.Set("Caption", cp949("두번째 창"));
    AddObject(second, objects::kind::Memo, 5, 5);
    model().NewWindow();
    AddObject(Window("창2"), objects::kind::Timer, 5, 5);
    // 창2 is marked manual, so the configuration has a name set to keep.
    model().AddManualWindow(cp949("창2"));
    model().MarkModified();

    ASSERT_TRUE(SaveAllAs("전체.qvp"));
    EXPECT_FALSE(AnyErrorBox(*prompts));
    // The image is taken after the save, so the file names recorded are the ones just written.
    const ProjectImage saved = ImageOf(model());
    EXPECT_FALSE(model().Modified);

    model().CloseProject();
    EXPECT_FALSE(model().ProjectOpen());
    // The project file path survives the close and is used to open the project again.
    EXPECT_EQ(model().LastProjectFile, file("전체.qvp"));

    ASSERT_TRUE(model().OpenProjectFile(file("전체.qvp")));
    // Pumping lets posted work from the open finish before the image is compared.
    session->bus.Pump();
    EXPECT_EQ(ImageOf(model()), saved);
    EXPECT_FALSE(model().Modified);
    EXPECT_FALSE(model().Untitled);

    // The reopened project checks: the init commands, then the events and functions.
    ASSERT_TRUE(session->script.Check(script::InitCommandsCheck(model().InitCommands)));
    // Objects are looked up as window name, dot, object name.
    objects::Component* reopened = model().FindByQualifiedName(cp949("창0.") + buttonName);
    ASSERT_NE(reopened, nullptr);
    const std::string text = objects::GetEventText(*reopened, objects::event::Click);
    session->script.Check(script::EventCheck(&model().ScriptObjectOf(*reopened), {}, objects::event::Click, text));
    EXPECT_EQ(session->script.errors.lines(), std::vector<std::string>{script::SuccessLine()});
    objects::Component* reopenedFunction = model().FindByQualifiedName(cp949("창0.계산"));
    ASSERT_NE(reopenedFunction, nullptr);
    // Checks slot 0 of the reopened function object with no extra arguments.
    CheckFunction(model(), *reopenedFunction, 0, {});
    EXPECT_EQ(session->script.errors.lines(), std::vector<std::string>{script::SuccessLine()});

    // A second round trip through a new environment gives the same project again.
    ASSERT_TRUE(model().SaveProject());
    ASSERT_TRUE(Reopen("전체.qvp"));
    EXPECT_EQ(ImageOf(model()), saved);
}

} // namespace
} // namespace hanu::project::testing
