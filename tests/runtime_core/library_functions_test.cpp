// A user-function object that declares a library: its functions call the library's exports
// (the test library built beside the tests) with the declared types, and a missing library or
// export is a run-time error that names it, never a crash.
#include "fixture.h"

#include <gtest/gtest.h>

namespace hanu::runtime::core::test {
namespace {

// Each test gets a fixture whose 함수1 declares hanutest.dll from the native fixture folder, with
// ten bodiless heads named after its exports. hanu_remember alone has a body, which sets n to 99,
// so a test can tell whether the body ran instead of the export.
class LibraryFunctions : public ::testing::Test {
protected:
    LibraryFunctions() {
        // The program folder is the first place the library is looked for, so it is set before any
        // call is made.
        f.machine.setProgramFolder(HANU_NATIVE_FIXTURE_DIR);
        f.setFunctions({
            {"실수함수: hanu_add(실수: a, b)", ""},
            {"진리함수: hanu_is_positive(실수: a)", ""},
            {"진리함수: hanu_all(진리: a, b, c)", ""},
            {"문자함수: hanu_greet(문자: who; 실수: times)", ""},
            {"함수: hanu_remember(문자: text)", "n := 99;"},
            {"문자함수: hanu_remembered", ""},
            {"문자함수: hanu_nothing", ""},
            {"실수함수: hanu_mixed(실수: a; 진리: flag; 문자: t; 실수: b)", ""},
            {"실수함수: hanu_absent(실수: a)", ""},
            {"실수함수: hanu_any(다형: a)", ""},
        });
        // Setting the library after setFunctions makes the heads library calls. The host hands the
        // name back through functionLibrary.
        f.host.at(f.functions).library = "hanutest.dll";
        // Declares the globals that the click texts assign.
        f.init("실수: n; 진리: t, u; 문자: s, r, z;");
    }
    RuntimeFixture f;
};

TEST_F(LibraryFunctions, EachDeclaredTypeCrossesTheCall) {
    ASSERT_EQ(f.click("n := 함수1.hanu_add(1.5, 2.25);\n"
                      "t := 함수1.hanu_is_positive(3);\n"
                      "u := 함수1.hanu_all(참, 거짓, 참);\n"
                      "s := 함수1.hanu_greet(\"한글\", 3);\n"
                      "함수1.hanu_remember(\"기억\");\n"
                      "r := 함수1.hanu_remembered;\n"
                      "z := 함수1.hanu_nothing;")
                  .outcome,
              RunOutcome::Finished)
        << (f.reports.empty() ? "" : f.reports[0]);
    EXPECT_EQ(f.global("n"), "3.75");
    EXPECT_EQ(f.global("t"), "참") << "any non-zero int is true";
    EXPECT_EQ(f.global("u"), "거짓");
    EXPECT_EQ(f.global("s"), "한글 x3") << "texts cross as CP949 bytes both ways";
    EXPECT_EQ(f.global("r"), "기억") << "the procedure ran its export, not its body (n stays)";
    EXPECT_EQ(f.global("z"), "") << "a null text result reads as an empty text";

    // hanu_mixed takes a number, a truth value, a text and a number in one call, and the test
    // expects 6 back for 1, 참, "abc" and 2.
    ASSERT_EQ(f.click("n := 함수1.hanu_mixed(1, 참, \"abc\", 2);").outcome, RunOutcome::Finished);
    EXPECT_EQ(f.global("n"), "6");
}

TEST_F(LibraryFunctions, AMissingLibraryOrExportIsARunTimeErrorNamingIt) {
    // at is the location part that a report carries for a one-line click text.
    const std::string at = "<<창1.버튼1(클릭했을때)의 1번째줄명령>> / 명령: ";
    // The library exists but lacks the export, so the run fails and the report names both the
    // library and the function.
    EXPECT_EQ(f.click("n := 함수1.hanu_absent(1);").outcome, RunOutcome::Failed);
    f.host.at(f.functions).library = "hanu-nowhere.dll";
    // A declared library that cannot be found makes the next call fail.
    EXPECT_EQ(f.click("n := 함수1.hanu_add(1, 2);").outcome, RunOutcome::Failed);
    ASSERT_EQ(f.reports.size(), 2u);
    // Only the part before "<<창1" is compared, because the location follows it.
    EXPECT_EQ(f.reports[0].substr(0, f.reports[0].find("<<창1")),
              "<<DLL파일에 함수가 존재하지 않습니다>>(hanutest.dll, hanu_absent)");
    EXPECT_EQ(f.reports[1].substr(0, f.reports[1].find("<<창1")), "<<DLL파일을 찾을 수 없습니다>>(hanu-nowhere.dll)");
    EXPECT_NE(f.reports[1].find(at), std::string::npos) << f.reports[1];

    // The program goes on, and the library is found again once the object names it again.
    f.host.at(f.functions).library = "hanutest.dll";
    // Releases the library, so the next call has to find and load it again under the restored
    // name.
    f.machine.releaseLibrary("hanutest.dll");
    EXPECT_EQ(f.click("n := 함수1.hanu_add(40, 2);").outcome, RunOutcome::Finished);
    EXPECT_EQ(f.global("n"), "42");
}

TEST_F(LibraryFunctions, ParametersThatCannotCrossAreError19) {
    // hanu_any's 다형 parameter cannot cross to the library, so the run fails with the plain
    // argument error. The exact report contains neither the library nor the function name.
    EXPECT_EQ(f.click("n := 함수1.hanu_any(1);").outcome, RunOutcome::Failed);
    ASSERT_EQ(f.reports.size(), 1u);
    EXPECT_EQ(f.reports[0], "인자를 잘못사용하셨습니다<<창1.버튼1(클릭했을때)의 1번째줄명령>> / 명령: n := 함수1.hanu_any(1);")
        << "checked before the library is looked for";
}

} // namespace
} // namespace hanu::runtime::core::test
