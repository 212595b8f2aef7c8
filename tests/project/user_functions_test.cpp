/*
 * Tests checking, calling and file transfer of user functions held by a Function object, whose
 * slots are the text properties FunNHead and FunN. The fixture opens a project, puts one Function
 * object on 창0 and clears the script error list. Each test then reads the result lines of its
 * latest check from errors().
 */
#include "project_fixture.h"

#include "objects/event_text.h"
#include "objects/object_kind.h"
#include "project/function_files.h"
#include "project/user_functions.h"
#include "script/errors.h"

#include <filesystem>

namespace hanu::project::testing {
namespace {

using test::cp949;

class UserFunctions : public ProjectTest {
protected:
    UserFunctions() {
        model().NewProject();
        function = &AddObject(Window("창0"), objects::kind::Function, 10, 10);
        errors().ClearErrors();
    }
    script::TErrorList& errors() { return session->script.errors; }
    // Writes slot N's head to FunNHead and its body to FunN, both converted to cp949.
    void SetSlot(int slot, const char* head, const char* body = "") {
        function->Set("Fun" + std::to_string(slot) + "Head", cp949(head));
        function->Set("Fun" + std::to_string(slot), cp949(body));
    }
    std::vector<std::string> Lines() { return errors().lines(); }
    // True when the slot has no fault. The message lines go to errors().
    bool Check(int slot) { return CheckFunction(model(), *function, slot, {}); }

    objects::Component* function = nullptr;
};

TEST_F(UserFunctions, CheckFunctionDeclaresResultAndParameters) {
    SetSlot(0, "실수함수: 합(실수: a, b)", "결과 := a + b;");
    EXPECT_TRUE(Check(0));
    EXPECT_EQ(Lines(), std::vector<std::string>{script::SuccessLine()});

    SetSlot(1, "", "결과 := 1;");
    EXPECT_TRUE(Check(1)) << "a slot without a head has nothing wrong in it";
    EXPECT_EQ(Lines(), std::vector<std::string>{script::NoFunctionHeadLine()});

    SetSlot(2, "함수: 나쁨", "없는것 := 1;");
    // A failing check leaves a single line that is not the success line.
    EXPECT_FALSE(Check(2));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_NE(Lines()[0], script::SuccessLine());
}

TEST_F(UserFunctions, LibraryDeclarationsAreCheckedByReadingTheExportTable) {
    // The check creates an Execute folder under PrjPath, so it points into the test folder.
    model().PrjPath = folder();
    function->Set("DLLName", std::string("libhanu-missing.so"));
    SetSlot(0, "함수: 보기", "없는것 := 1;");
    EXPECT_FALSE(Check(0));
    ASSERT_EQ(Lines().size(), 2u) << "the body is still checked";
    EXPECT_EQ(Lines()[0], script::DllNotFoundLine() + "(libhanu-missing.so)");
    EXPECT_TRUE(std::filesystem::is_directory(folder() + "/Execute"));

    // A function that libc.so.6 does not export yields a note line but still passes, while an
    // exported name such as printf gives plain success.
    function->Set("DLLName", std::string("libc.so.6"));
    SetSlot(0, "함수: 없는함수");
    EXPECT_TRUE(Check(0)) << "a library note is no fault";
    EXPECT_EQ(Lines(), std::vector<std::string>{script::DllFunctionMissingLine() + "(libc.so.6, " +
                                                cp949("없는함수") + ")"});
    SetSlot(0, "함수: printf");
    EXPECT_TRUE(Check(0));
    EXPECT_EQ(Lines(), std::vector<std::string>{script::SuccessLine()});
}

TEST_F(UserFunctions, CallsGoThroughTheMemberTable) {
    SetSlot(0, "실수함수: 합(실수: a, b)", "결과 := a + b;");
    SetSlot(1, "문자함수: 이름");
    objects::Component& button = AddObject(Window("창0"), objects::kind::BitBtn, 80, 10);
    // The window's member table is rebuilt after the slots are filled, so the click-event checks
    // below can call both functions through the object name.
    model().RebuildMembers(*model().FindRecord(cp949("창0")));
    const std::string object = function->QVName();
    auto check = [&](const std::string& text) {
        session->script.Check(script::EventCheck(&model().ScriptObjectOf(button), {}, objects::event::Click, text));
        return errors().lines();
    };
    EXPECT_EQ(check(cp949("실수: x; x := ") + object + cp949(".합(1, 2);")),
              std::vector<std::string>{script::SuccessLine()});
    EXPECT_EQ(check(cp949("문자: s; s := ") + object + cp949(".이름;")), std::vector<std::string>{script::SuccessLine()});
    // The number-returning function is assigned to a text variable, so the check reports an error.
    EXPECT_NE(check(cp949("문자: s; s := ") + object + cp949(".합(1, 2);")),
              std::vector<std::string>{script::SuccessLine()})
        << "a number is not a text";
}

TEST_F(UserFunctions, FunctionFilesExportAndImport) {
    SetSlot(0, "실수함수: 합(실수: a, b)", "결과 := a + b;");
    function->Set("DLLName", std::string("lib.so"));
    const std::string path = dir.path() + "/f.cuf";
    ASSERT_TRUE(ExportFunctionFile(*function, path, *prompts));

    objects::Component& other = AddObject(Window("창0"), objects::kind::Function, 50, 50);
    other.Set("Fun5", std::string("old"));
    // Left is stored so the test can show that import keeps the object's position.
    const std::int64_t left = other.GetInteger("Left");
    ASSERT_TRUE(ImportFunctionFile(other, path, *prompts));
    EXPECT_EQ(other.GetText("Fun0Head"), function->GetText("Fun0Head"));
    EXPECT_EQ(other.GetText("Fun0"), function->GetText("Fun0"));
    EXPECT_EQ(other.GetText("Fun5"), "") << "the twenty texts are emptied first";
    EXPECT_EQ(other.GetText("DLLName"), "lib.so");
    EXPECT_EQ(other.GetInteger("Left"), left);
    // Import copies the name as well, but it clashes with the exporting object and is replaced,
    // and a prompt reports the clashing name.
    EXPECT_NE(other.QVName(), function->QVName()) << "a taken name is replaced";
    EXPECT_EQ(prompts->shown().back().text,
              "'" + function->QVName() + "'" + cp949("은 이름이 같은 객체가 존재하여 변경되었습니다"));

    const std::string damaged = dir.path() + "/damaged.cuf";
    // A damaged file makes import fail with a message and leaves the object's texts as they were.
    test::writeFileBytes(damaged, std::string("\x40\x00\x00\x00garbage", 11));
    const std::string before = other.GetText("Fun0Head");
    EXPECT_FALSE(ImportFunctionFile(other, damaged, *prompts));
    EXPECT_EQ(prompts->shown().back().text, cp949("사용자 함수를 읽는데 실패하였습니다"));
    EXPECT_EQ(other.GetText("Fun0Head"), before) << "nothing of the object is lost";
    EXPECT_FALSE(ImportFunctionFile(other, dir.path() + "/missing.cuf", *prompts));

    // Export into a folder that does not exist fails, and the error box says the file cannot be
    // created.
    EXPECT_FALSE(ExportFunctionFile(*function, dir.path() + "/no/such/folder/f.cuf", *prompts));
    EXPECT_NE(prompts->shown().back().text.find(cp949("파일을 만들 수 없습니다.")), std::string::npos);
}

} // namespace
} // namespace hanu::project::testing
