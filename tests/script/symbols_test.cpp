// Symbol tables, the error list and its lines, event parameters.
#include "fixture.h"

#include "script/errors.h"
#include "script/events.h"
#include "script/var_list.h"
#include "support/cp949.h"

#include <gtest/gtest.h>

namespace hanu::script::test {
namespace {

using hanu::test::cp949;
using hanu::test::utf8;

TEST(VarList, NewVariablesTakeTheirInitialValues) {
    TVarList vars;
    const std::int32_t dims[] = {2, 3};
    TVarItem& array = vars.create("a", kTypeNumber, dims);
    ASSERT_NE(array.array(), nullptr);
    // With dimensions 2 and 3, element 6 exists and starts at 0.
    EXPECT_EQ(array.highIndex(), 6); // bounds 0..6: seven elements
    EXPECT_EQ(array.array()->element(6), Value(0.0));
    // A truth value starts false. Text, any and code 2101 all start as an empty string.
    EXPECT_EQ(vars.create("f", kTypeTruth).value, Value(false));
    EXPECT_EQ(vars.create("s", kTypeText).value, Value(std::string()));
    EXPECT_EQ(vars.create("v", kTypeAny).value, Value(std::string()));
    EXPECT_EQ(vars.create("b", 2101).value, Value(std::string()));
}

TEST(VarList, ValuesFillArraysAndNamesIgnoreLatinCase) {
    TVarList vars;
    const std::int32_t dims[] = {3};
    // createWithValue fills every element with 7, and find ignores Latin case.
    vars.createWithValue("Row", kTypeNumber, dims, Value(7.0));
    TVarItem* found = vars.find("ROW");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->array()->element(2), Value(7.0));
    // A second variable of the same name is ignored.
    vars.create("row", kTypeText);
    EXPECT_EQ(vars.find("row")->type, kTypeNumber);
}

TEST(ErrorList, ReportLinesNameWindowObjectContextAndLine) {
    // When window and object are equal, or the window is empty, the report names only the object.
    // The context follows in brackets, then the line number.
    EXPECT_EQ(utf8(ReportLine(errBadDeclaration, cp949("창1"), cp949("버튼1"), cp949("클릭했을때"), 3)),
              "변수선언이 잘못되었습니다<<창1.버튼1(클릭했을때)의 3번째줄명령>>");
    EXPECT_EQ(utf8(ReportLine(errSemicolonExpected, cp949("창1"), cp949("창1"), cp949("클릭했을때"), 1)),
              "';'이 요구됩니다<<창1(클릭했을때)의 1번째줄명령>>");
    EXPECT_EQ(utf8(ReportLine(errSemicolonExpected, "", cp949("함수1"), cp949("합"), 2)),
              "';'이 요구됩니다<<함수1(합)의 2번째줄명령>>");
}

TEST(ErrorList, CatalogueHasFortySixMessages) {
    EXPECT_EQ(utf8(ErrorMessage(1)), "객체 이름이 없습니다");
    EXPECT_EQ(utf8(ErrorMessage(15)), "문자열구분표시 '\"'가 요구됩니다");
    EXPECT_EQ(utf8(ErrorMessage(46)), "')'가 필요없습니다");
    // Codes 0 and 47 fall outside the catalogue and give an empty message.
    EXPECT_TRUE(ErrorMessage(0).empty());
    EXPECT_TRUE(ErrorMessage(47).empty());
    for (int code = kFirstErrorCode; code <= kLastErrorCode; ++code)
        EXPECT_FALSE(ErrorMessage(code).empty()) << code;
}

TEST(ErrorList, InactiveUntilClearedThenDeduplicated) {
    TErrorList list;
    int shown = 0;
    // The handler counts how many times the list is shown.
    list.setShowHandler([&] { ++shown; });
    list.AddError("w", "o", 1, errSyntax, "e");
    EXPECT_TRUE(list.empty()); // reports before the first ClearErrors are not shown
    list.ClearErrors();
    list.AddError("w", "o", 1, errSyntax, "e");
    list.AddError("w", "o", 1, errSyntax, "e");
    list.AddError("w", "o", 2, errSyntax, "e");
    list.AddError("w", "o", 2, 47, "e"); // outside the catalogue: no line
    EXPECT_EQ(list.lines().size(), 2u);
    list.setLoading(true);
    // While loading is set, AddError adds no line.
    list.AddError("w", "o", 3, errSyntax, "e");
    list.setLoading(false);
    EXPECT_EQ(list.lines().size(), 2u);
    // Report with Diagnostic::Passed appends the success line as a third line.
    list.Report(Diagnostic::Passed());
    EXPECT_EQ(list.lines().size(), 3u);
    EXPECT_GE(shown, 3);
    list.ClearErrors();
    EXPECT_TRUE(list.empty());
}

TEST(ErrorList, ACheckWithoutErrorsLeavesExactlyTheSuccessLine) {
    CheckerFixture fixture;
    // A clean check leaves only the success line and sets passed(). A check that reports an
    // unknown name clears it.
    EXPECT_EQ(fixture.check("실수: a;\na := 1;"), (std::vector<std::string>{"<<문법검사 합격>>"}));
    EXPECT_TRUE(fixture.system.errors.passed());
    fixture.check("a := 1;");
    EXPECT_FALSE(fixture.system.errors.passed());
}

TEST(EventParameters, DeclarationLinesAreExact) {
    const auto lines = [](int id) {
        std::vector<std::string> out;
        for (const std::string& line : EventDeclarationLines(id))
            out.push_back(utf8(line));
        return out;
    };
    // Event 3's lines have no leading space and no ';', unlike the others, and every line is
    // compared exactly. 37 gives the same lines as 9, 28 with 0x80 the same as 26, and 6 none.
    EXPECT_EQ(lines(3), (std::vector<std::string>{"실수: _Msg", "실수: _WParam", "실수: _LParam", "실수: _Result"}));
    EXPECT_EQ(lines(30), (std::vector<std::string>{" ㅎ마우스버튼: 버튼;", " 실수: X, Y;", " 진리: Shift, Alt, Ctrl;"}));
    EXPECT_EQ(lines(53), (std::vector<std::string>{" 문자: _내용;", " ㅎ오류: _결과;"}));
    EXPECT_EQ(lines(37), lines(9));
    EXPECT_EQ(lines(28 | 0x80), lines(26));
    EXPECT_TRUE(lines(6).empty());
}

TEST(EventParameters, TypesAndValues) {
    const auto& mouse = EventParameters(30);
    // Event 30's three lines declare six parameters in order, 버튼 first. Its type ㅎ마우스버튼 shows up
    // as code 1232.
    ASSERT_EQ(mouse.size(), 6u);
    EXPECT_EQ(utf8(mouse[0].name), "버튼");
    EXPECT_EQ(mouse[0].type, 1232);
    // Event 3's first parameter starts at 1024.
    EXPECT_EQ(EventParameters(3)[0].value, Value(1024.0));
    EXPECT_EQ(EventParameters(40)[2].value, Value(true));
    EXPECT_EQ(EventParameters(53)[1].type, 1246);
    EXPECT_EQ(utf8(EventDisplayName(6)), "클릭했을때");
    // Adding 128 to an id gives the same name, and 59 shares 8's name. An unknown id gives an
    // empty name.
    EXPECT_EQ(utf8(EventDisplayName(6 + 128)), "클릭했을때");
    EXPECT_EQ(utf8(EventDisplayName(59)), utf8(EventDisplayName(8)));
    EXPECT_TRUE(EventDisplayName(100).empty());
}

} // namespace
} // namespace hanu::script::test
