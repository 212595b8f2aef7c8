// The error list as data: the diagnostics a check leaves (code, window, object, context,
// line), the lines rendered from them, and whether the check passed.
#include "fixture.h"

#include "script/errors.h"
#include "support/cp949.h"

#include <gtest/gtest.h>

namespace hanu::script::test {
namespace {

using hanu::test::cp949;
using hanu::test::utf8;

// Texts here are UTF-8 while the diagnostics hold CP949, hence the utf8 conversions when
// comparing.
struct Expected {
    int code;
    const char* window;
    const char* object;
    const char* context;
    int line;
};

// The count is asserted first so the indexed loop never reads past the list; each line must equal
// its diagnostic's render(), tying lines() to diagnostics() entry by entry.
void ExpectFaults(const TErrorList& list, const std::vector<Expected>& expected) {
    ASSERT_EQ(list.diagnostics().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Diagnostic& found = list.diagnostics()[i];
        EXPECT_EQ(found.kind, Diagnostic::Kind::Fault) << i;
        EXPECT_EQ(found.code, expected[i].code) << i;
        EXPECT_EQ(utf8(found.window), expected[i].window) << i;
        EXPECT_EQ(utf8(found.object), expected[i].object) << i;
        EXPECT_EQ(utf8(found.context), expected[i].context) << i;
        EXPECT_EQ(found.line, expected[i].line) << i;
        EXPECT_EQ(list.lines()[i], found.render()) << i;
    }
}

TEST(Diagnostics, FaultsKeepTheirCodePlaceContextAndLine) {
    CheckerFixture fixture;
    fixture.check("실수: a;\n"
                  "a := \"x\";\n"
                  "\n"
                  "없는것;",
                  26, "창2", "확인");
    // Both faults appear, so checking goes on after the first fault in the text.
    ExpectFaults(fixture.system.errors, {{errAssignmentType, "창2", "확인", "자판을 누를때", 2},
                                         {errUnknownName, "창2", "확인", "자판을 누를때", 4}});
    EXPECT_FALSE(fixture.system.errors.passed());
    EXPECT_FALSE(fixture.system.errors.showsOnlySuccess());
}

TEST(Diagnostics, TheInitialisationCommandsReportInTheirOwnContext) {
    CheckerFixture fixture;
    fixture.check("a := 1;", 6, "창1", "창1", "실수 a;\n실수: b;\nc;");
    ExpectFaults(fixture.system.errors, {{errColonExpected, "창1", "창1", "초기화 명령어", 1},
                                         {errUnknownName, "창1", "창1", "초기화 명령어", 3}});
    // With the window itself as object, the place shows only the window, and the context follows
    // in parentheses.
    EXPECT_EQ(utf8(fixture.system.errors.lines()[0]), "':'가 요구됩니다<<창1(초기화 명령어)의 1번째줄명령>>");
}

TEST(Diagnostics, ACheckThatFindsNothingPasses) {
    CheckerFixture fixture;
    const CheckPlace place{cp949("창1"), cp949("버튼1")};
    // A check that finds nothing returns true and leaves a single Passed entry that renders as the
    // success line.
    EXPECT_TRUE(fixture.system.Check(EventCheck(fixture.object("창1", "버튼1"), place, 6, cp949("실수: a;"))));
    const TErrorList& list = fixture.system.errors;
    ASSERT_EQ(list.diagnostics().size(), 1u);
    EXPECT_EQ(list.diagnostics()[0].kind, Diagnostic::Kind::Passed);
    EXPECT_TRUE(list.passed());
    EXPECT_TRUE(list.showsOnlySuccess());
    EXPECT_EQ(utf8(list.lines()[0]), "<<문법검사 합격>>");

    // The same list reflects the later check, so passed() turns false once a fault is found.
    EXPECT_FALSE(fixture.system.Check(EventCheck(fixture.object("창1", "버튼1"), place, 6, cp949("a;"))));
    EXPECT_FALSE(list.passed());
}

TEST(Diagnostics, NotesAreNoFaults) {
    // Notes for a missing library, a missing library function and a missing head are no faults:
    // passed() stays true, but the list is not empty, so no success entry is added and
    // showsOnlySuccess() is false.
    TErrorList list;
    list.ClearErrors();
    list.Report(Diagnostic::LibraryNotFound("libx.so"));
    list.Report(Diagnostic::LibraryFunctionMissing("liby.so", cp949("합")));
    list.Report(Diagnostic::NoFunctionHead());
    list.ConcludeCheck(); // not empty: no success entry
    EXPECT_TRUE(list.passed());
    EXPECT_FALSE(list.showsOnlySuccess());
    std::vector<std::string> lines;
    for (const std::string& line : list.lines())
        lines.push_back(utf8(line));
    EXPECT_EQ(lines, (std::vector<std::string>{"<<DLL파일을 찾을 수 없습니다>>(libx.so)",
                                               "<<DLL파일에 함수가 존재하지 않습니다>>(liby.so, 합)",
                                               "<<함수의 선언부가 없습니다>>"}));
}

// Repeats are dropped by rendered line: the first two reports render alike, while the two line-5
// reports differ by context, so three entries remain and the third reads "창1()".
TEST(Diagnostics, AFaultThatRepeatsALineIsKeptOnce) {
    TErrorList list;
    list.ClearErrors();
    // The window's own name is not shown: both give the same line.
    list.Report(Diagnostic::Fault(errSyntax, {cp949("창1"), cp949("창1")}, cp949("클릭했을때"), 4));
    list.Report(Diagnostic::Fault(errSyntax, {"", cp949("창1")}, cp949("클릭했을때"), 4));
    list.Report(Diagnostic::Fault(errSyntax, {"", cp949("창1")}, cp949("클릭했을때"), 5));
    list.Report(Diagnostic::Fault(errSyntax, {"", cp949("창1")}, "", 5));
    EXPECT_EQ(list.diagnostics().size(), 3u);
    EXPECT_EQ(utf8(list.lines()[0]), "문법에러가 발생하였습니다<<창1(클릭했을때)의 4번째줄명령>>");
    EXPECT_EQ(utf8(list.lines()[2]), "문법에러가 발생하였습니다<<창1()의 5번째줄명령>>");
}

} // namespace
} // namespace hanu::script::test
