// User-function heads: names, entries and the faults of heads, and the check of a slot.
#include "fixture.h"

#include "script/function_head.h"
#include "support/cp949.h"

#include <gtest/gtest.h>

#include <array>

namespace hanu::script::test {
namespace {

using hanu::test::cp949;
using hanu::test::utf8;

// Reduces faults to their codes so that whole ordered lists can be compared at once.
std::vector<int> codesOf(const std::vector<HeadFault>& faults) {
    std::vector<int> codes;
    for (const HeadFault& fault : faults)
        codes.push_back(fault.code);
    return codes;
}

TEST(FunctionHeads, HeadsGiveNamesOrTheirFaults) {
    struct Case {
        const char* head;
        const char* name;
        std::vector<int> faults;
    };
    // An empty head gives no name and no fault; a bad name start gives two faults in order; a
    // missing semicolon still leaves the name read.
    const Case cases[] = {
        {"함수: 초기화", "초기화", {}},
        {"실수함수: 합(실수: a, b)", "합", {}},
        {"문자함수: 이름;", "이름", {}},
        {"", "", {}},
        {"실수함수 합(실수: a)", "", {errColonExpected}},
        {"변수: 합", "", {errBadFunctionHead}},
        {"실수함수: 1합", "", {errNameStart, errBadFunctionHead}},
        {"진리함수: 참인가 거짓", "참인가", {errSemicolonExpected}},
    };
    CheckerFixture fixture;
    FunctionHeadReader reader(fixture.system);
    for (const Case& c : cases) {
        const HeadName head = reader.ReadName(cp949(c.head));
        EXPECT_EQ(head.name, cp949(c.name)) << c.head;
        EXPECT_EQ(codesOf(head.faults), c.faults) << c.head;
        for (const HeadFault& fault : head.faults)
            EXPECT_EQ(fault.line, 1) << c.head;
    }
    EXPECT_EQ(reader.ReadName(cp949("문자함수: 이름")).keywordText, cp949("문자함수"));
    EXPECT_EQ(reader.ReadName(cp949("문자함수: 이름")).keyword, kwTextFunction);
    // A keyword that is not a function keyword leaves keywordText empty.
    EXPECT_EQ(reader.ReadName(cp949("변수: 합")).keywordText, "");
}

TEST(FunctionHeads, EntriesCarryKindAndParameterTypes) {
    CheckerFixture fixture;
    // Ten slots, five filled; the duplicate 합 in slot 4 is dropped, so four functions remain, and
    // slot 3 counts despite its bad parameter.
    std::array<std::string, 10> heads;
    heads[0] = cp949("함수: 초기화");
    heads[1] = cp949("실수함수: 합(실수: a, b; 문자: 이름)");
    heads[2] = cp949("함수: 보기(ㅎ버튼: b; 실수: n)");
    heads[3] = cp949("함수: 틀림(실수: n; ㅎ버튼: b)");
    heads[4] = cp949("진리함수: 합(진리: x)"); // the same name as slot 1: the lower slot wins

    const std::vector<UserFunction> functions = UserFunctions(fixture.system, heads);
    ASSERT_EQ(functions.size(), 4u);
    EXPECT_EQ(utf8(functions[0].name), "초기화");
    EXPECT_EQ(functions[0].entry.kind, tkProcedure);
    EXPECT_EQ(functions[0].entry.argCount, 0);

    const TMethodItem& sum = functions[1].entry;
    EXPECT_EQ(utf8(functions[1].name), "합");
    EXPECT_EQ(sum.kind, tkFunction);
    ASSERT_EQ(sum.argCount, 3);
    EXPECT_EQ(sum.argTypes[0], kTypeNumber);
    EXPECT_EQ(sum.argTypes[1], kTypeNumber);
    EXPECT_EQ(sum.argTypes[2], kTypeText);
    TMethodArgs args;
    TToken result;
    // Called with no object and no arguments; only the result kind is checked, and a number proves
    // the entry came from slot 1, whose result is a number, and not from slot 4.
    sum.callback(nullptr, args, result);
    EXPECT_EQ(result.kind, static_cast<TTokenKind>(kTypeNumber)) << "from slot 1, not slot 4";

    FunctionHeadReader reader(fixture.system);
    std::vector<HeadFault> faults;
    // Slot 1 is the lowest slot whose head names 합, so it is the one found.
    EXPECT_EQ(reader.FindSlot(heads, cp949("합"), faults), 1);
    EXPECT_EQ(reader.ReadEntry(heads[1]).parameterNames, (std::vector<std::string>{"a", "b", cp949("이름")}));

    const HeadEntry show = reader.ReadEntry(heads[2]);
    ASSERT_EQ(show.entry.argCount, 2);
    // A designer type such as ㅎ버튼 gets a type id at or above kFirstDesignerType rather than a
    // basic type.
    EXPECT_GE(show.entry.argTypes[0], kFirstDesignerType);
    EXPECT_EQ(show.entry.argTypes[1], kTypeNumber);
    EXPECT_TRUE(show.faults.empty());

    const HeadEntry wrong = reader.ReadEntry(heads[3]);
    // Reading stops at ㅎ버튼 after "실수: n", so one parameter is kept along with an errBadArgument
    // fault.
    EXPECT_EQ(wrong.entry.argCount, 1) << "what was read before the fault stays";
    EXPECT_EQ(codesOf(wrong.faults), std::vector<int>{errBadArgument});

    // A name no head carries gives -1 and adds no fault.
    EXPECT_EQ(reader.FindSlot(heads, cp949("없음"), faults), -1);
    EXPECT_TRUE(faults.empty());
}

TEST(FunctionHeads, ASlotIsCheckedWithItsResultAndParameters) {
    CheckerFixture fixture;
    const CheckPlace place{cp949("창1"), cp949("함수1")};
    ScriptObject* object = fixture.object("창1", "함수1");
    std::array<std::string, 10> heads;
    heads[0] = cp949("실수함수: 합(실수: a, b)");
    heads[1] = cp949("변수: 틀림");
    // Checks the body of one slot as that function and returns the error lines in UTF-8.
    const auto check = [&](int slot, const std::string& body) {
        fixture.system.Check(FunctionCheck(fixture.system, object, place, heads, slot, cp949(body)));
        std::vector<std::string> lines;
        for (const std::string& line : fixture.system.errors.lines())
            lines.push_back(utf8(line));
        return lines;
    };
    // The parameters a and b are known in the body, and 결과 takes the number type of the head, so
    // assigning a text is a type fault placed at 창1.함수1 with context 합.
    EXPECT_EQ(check(0, "결과 := a + b;"), std::vector<std::string>{"<<문법검사 합격>>"});
    EXPECT_EQ(check(0, "결과 := \"x\";"),
              std::vector<std::string>{"좌변과 우변의 자료형이 틀립니다<<창1.함수1(합)의 1번째줄명령>>"});
    // A slot whose head names nothing: its faults, with an empty context, and no body.
    EXPECT_EQ(check(1, "없는것 := 1;"),
              (std::vector<std::string>{"함수선언을 잘못하셨습니다<<창1.함수1()의 1번째줄명령>>",
                                        "<<함수의 선언부가 없습니다>>"}));
    EXPECT_FALSE(fixture.system.errors.passed());
}

} // namespace
} // namespace hanu::script::test
