// A built program whose user-function object declares a library: the check finds the library
// in the project's Execute folder, the program finds it beside itself, its functions call the
// library's exports, and naming another library that is nowhere is a run-time error that
// names it while the program goes on.
#include "run_fixture.h"

#include <gtest/gtest.h>

namespace hanu::test {
namespace {

TEST(LibraryCalls, ABuiltProgramCallsTheLibraryBesideIt) {
    BuiltPrograms programs;
    programs.besideProgram = {std::string(HANU_NATIVE_FIXTURE_DIR) + "/libhanutest.so"};
    const std::string functions = "    DLLName = 'hanutest.dll'\n"
                                  "    Fun0Head = '문자함수: hanu_greet(문자: who; 실수: times)'\n"
                                  "    Fun1Head = '실수함수: hanu_add(실수: a, b)'\n";
    const std::string built = programs.build({WindowText(
        "창0", Object("TQVLabel", "이름표1", 8, 8, {}, 300, 20) + Object("TQVFunction", "함수1", 200, 40, functions) +
                   Object("TQVBitBtn", "버튼1", 8, 100,
                          EventProperty("QVOnClick", {"이름표1.제목 := 함수1.hanu_greet(\"가\", 2) + \"/\" + "
                                                      "수문(함수1.hanu_add(40, 2)) + \"/\" + 함수1.연결종류;"})) +
                   Object("TQVBitBtn", "버튼2", 8, 130,
                          EventProperty("QVOnClick", {"함수1.연결파일 := \" hanu-nowhere.dll \";",
                                                      "이름표1.제목 := 수문(함수1.hanu_add(1, 2));"})))});
    const ProgramRun run = programs.run(built, "click 창0.버튼1\n"
                                               "expect 창0.이름표1.제목 가 x2/42/Cstdcall\n"
                                               "click 창0.버튼2\n"
                                               "expect 창0.함수1.연결파일 hanu-nowhere.dll\n"
                                               "click 창0.버튼1\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    EXPECT_TRUE(run.printed("<<DLL파일을 찾을 수 없습니다>>(hanu-nowhere.dll)<<창0.버튼2(클릭했을때)의 2번째줄명령>>"))
        << Joined(run.lines);
}

} // namespace
} // namespace hanu::test
