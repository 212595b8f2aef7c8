/*
 * Checks built-in script actions through the project's script system, using a project that holds
 * one window "창0" with a BitBtn. The fixture constructor builds that project, and `Check` compiles
 * a click event of the button from UTF-8 source that it first converts to CP949. It then pumps the
 * environment bus so that posted messages and work run, and returns the error lines; these equal
 * `passed` when the check succeeds. Some tests call method callbacks directly instead of checking
 * a script.
 */
#include "project_fixture.h"

#include "objects/object_kind.h"
#include "script/errors.h"
#include "script/type_codes.h"
#include "storage/file_qv.h"

#include <filesystem>

namespace hanu::project::testing {
namespace {

using test::cp949;
namespace fs = std::filesystem;

class ActingBuiltIns : public ProjectTest {
protected:
    ActingBuiltIns() {
        model().NewProject();
        button = &AddObject(Window("창0"), objects::kind::BitBtn, 10, 10);
        // Runs after AddObject, so the rebuilt members of the window record include the button
        // just added.
        model().RebuildMembers(*model().FindRecord(cp949("창0")));
    }
    std::vector<std::string> Check(const char* utf8) {
        // The event gets an empty argument list, and its text is CP949 like every other text the
        // project holds.
        session->script.Check(script::EventCheck(&model().ScriptObjectOf(*button), {}, objects::event::Click, cp949(utf8)));
        // Pumping before the errors are read lets anything the check posted to the bus run first.
        session->bus.Pump();
        return session->script.errors.lines();
    }
    // A successful check leaves exactly one line, the success line, in the error list.
    const std::vector<std::string> passed{script::SuccessLine()};
    objects::Component* button = nullptr;
};

TEST_F(ActingBuiltIns, CreatingAnObjectUnderATakenNameWarns) {
    const std::string name = button->QVName();
    // The new object is given the button's own QVName, so the name is already taken. The source is
    // built here rather than through Check because the name is spliced in as CP949 bytes.
    session->script.Check(script::EventCheck(&model().ScriptObjectOf(*button), {}, objects::event::Click,
                                             cp949("생성해(ㅎ버튼, \"창0\", \"") + name + "\");"));
    // The warning is counted right after the check, with no Pump, so the message box appears
    // during the check itself.
    EXPECT_EQ(CountShown(*prompts, "\"" + name + "\" " + cp949("같은 객체이름이 존재합니다")), 1);
    EXPECT_EQ(prompts->shown().back().caption, cp949("오류발생"));
    // The prompt count is recorded so the following check with a fresh name can be shown to add no
    // box.
    const std::size_t shown = prompts->shown().size();
    EXPECT_EQ(Check("생성해(ㅎ버튼, \"창0\", \"새버튼\");"), passed);
    EXPECT_EQ(prompts->shown().size(), shown);
}

TEST_F(ActingBuiltIns, LoadingABuiltWindowByAnUnknownNameShowsTheMessage) {
    Check("_QVLoad_Wnd(\"없는창\");");
    EXPECT_EQ(CountShown(*prompts, cp949("\"없는창\"이름을 가진 창이 없습니다")), 1);
    const std::size_t shown = prompts->shown().size();
    Check("_QVLoad_Wnd(\"창0\");");
    EXPECT_EQ(prompts->shown().size(), shown);
}

TEST_F(ActingBuiltIns, ValuesComeFromTheProject) {
    objects::Component& timer = AddObject(Window("창0"), objects::kind::Timer, 100, 10);
    // The interval is stored as a 64-bit integer property. The callback must report 250 back as a
    // number token.
    timer.Set("TmInterval", std::int64_t{250});
    auto& methods = session->script.methods;
    script::TMethodItem* interval = methods.Find(cp949("TQVTimer.시간간격"));
    ASSERT_NE(interval, nullptr);
    script::TMethodArgs args;
    // Slot 1 carries cmReportType. Slot 0 is not set for this call.
    args[1] = script::Value(script::cmReportType);
    script::TToken result;
    interval->callback(&model().ScriptObjectOf(timer), args, result);
    EXPECT_EQ(result.kind, static_cast<script::TTokenKind>(script::kTypeNumber));
    EXPECT_EQ(result.value.toNumber(), 250);

    script::TMethodItem* type = methods.Find(cp949("객체형"));
    // The args object is reused, so slot 1 still holds cmReportType from the timer call.
    args[0] = script::Value(button->QVName());
    type->callback(nullptr, args, result);
    EXPECT_EQ(result.kind, static_cast<script::TTokenKind>(script::kTypeTypeName));
    EXPECT_EQ(result.value.toNumber(), script::typeCodeOfClassName(button->className()));
    // A name that matches no object gives kTypeNoObject as its number.
    args[0] = script::Value(std::string("nothing"));
    type->callback(nullptr, args, result);
    EXPECT_EQ(result.value.toNumber(), script::kTypeNoObject);

    script::TMethodItem* now = methods.Find(cp949("현재시간"));
    // Called with the leftover args. Only the range of the returned number is checked.
    now->callback(nullptr, args, result);
    EXPECT_GT(result.value.toNumber(), 45000.0) << "a day number after 2023";
}

TEST_F(ActingBuiltIns, TwoWindowLinesOfTheSameWindowLeaveOneWindow) {
    NewProjectSaved();
    fs::copy_file(file("창0.qvw"), file("copy.qvw"));
    storage::TFileQV container;
    // Without the project signature the container would not write a file that Reopen reads as a
    // project.
    container.SetDataHeader(std::string(storage::kProjectSignature));
    // The first, empty line is the empty init commands, followed by the name line and three window
    // lines. Two of those lines name the same window, and the third names a file that does not
    // exist.
    ASSERT_TRUE(container.SaveLines({"", cp949("_프로젝트명: \"둘\";"), cp949("_창읽어(\"창0.qvw\");"),
                                     cp949("_창읽어(\"copy.qvw\");"), cp949("_창읽어(\"없음.qvw\");")},
                                    file("two.qvp")));
    ASSERT_TRUE(Reopen("two.qvp"));
    EXPECT_EQ(model().ProjectName(), cp949("둘"));
    // The duplicate window and the missing file are both dropped without any prompt. Only the
    // window read from 창0.qvw remains.
    ASSERT_EQ(model().WindowList().size(), 1u);
    EXPECT_EQ(model().WindowList().begin()->second->FileName, file("창0.qvw"));
    EXPECT_TRUE(prompts->shown().empty());
}

} // namespace
} // namespace hanu::project::testing
