// Expressions: every case runs as typed and normalised, and both must give the same value.
#include "fixture.h"

#include <gtest/gtest.h>

namespace hanu::runtime::core::test {
namespace {

struct ExpressionCase {
    const char* text;     // statements of a click event
    const char* variable; // the global read afterwards
    const char* expected;
};

TEST(Expressions, TypedAndNormalisedAgree) {
    // 참 또는 참 그리고 거짓 giving 거짓 shows that the two operators group left to right, not with a
    // precedence. The rows around 1.00005 pin the tolerance of numeric equality from both sides.
    // The 호출수 rows count calls of 표시 to show short-circuit evaluation: 0 when the left side
    // decides the result, 1 when it does not.
    const ExpressionCase cases[] = {
        {"n := 2 + 3 * 4;", "n", "14"},
        {"n := (2 + 3) * 4;", "n", "20"},
        {"n := -2 * -3;", "n", "6"},
        {"n := 10 - 4 - 3;", "n", "3"},
        {"n := 2 * 3 % 4;", "n", "2"},
        {"n := 7 / 2;", "n", "3.5"},
        {"n := 7 % 3;", "n", "1"},
        {"n := -7 % 3;", "n", "-1"},
        {"n := 7.5 % 2;", "n", "1.5"},
        {"n := - - 4;", "n", "4"},
        {"s := \"가\" + \"나\" + 수문(3);", "s", "가나3"},
        {"b := 0.1 + 0.2 = 0.3;", "b", "참"},
        {"b := 1.00005 = 1;", "b", "참"},
        {"b := 1.00015 = 1.0002;", "b", "참"},
        {"b := 1.00006 = 1;", "b", "거짓"},
        {"b := 1 <> 2;", "b", "참"},
        {"b := 2 >= 2;", "b", "참"},
        {"b := 3 <= 2;", "b", "거짓"},
        {"b := \"가\" < \"나\";", "b", "참"},
        {"b := \"B\" < \"a\";", "b", "참"},
        {"b := \"ab\" < \"abc\";", "b", "참"},
        {"b := \"a\" < \"가\";", "b", "참"},
        {"b := 거짓 < 참;", "b", "참"},
        {"b := 참 또는 참 그리고 거짓;", "b", "거짓"},
        {"b := 부정 2 = 3;", "b", "참"},
        {"b := 부정 (1 = 1) 또는 (2 = 2);", "b", "참"},
        {"b := 거짓 그리고 함수1.표시(참);", "호출수", "0"},
        {"b := 참 또는 함수1.표시(참);", "호출수", "0"},
        {"b := 참 그리고 함수1.표시(거짓);", "호출수", "1"},
        {"n := 버튼1.핸들 * 0 + 5;", "n", "5"},
    };
    // Each case gets two fixtures. The typed run is checked against expected, and the normalised
    // run only against the typed result.
    for (const ExpressionCase& c : cases) {
        SCOPED_TRACE(c.text);
        RuntimeFixture typedRun;
        RuntimeFixture normalisedRun;
        for (RuntimeFixture* f : {&typedRun, &normalisedRun}) {
            f->setFunctions({{"진리함수: 표시(진리: v)", "호출수 := 호출수 + 1;\n결과 := v;"}});
            // Gives 버튼1 a numeric 핸들 so the last row reads a number; multiplying by 0 makes its
            // value irrelevant, giving 5.
            f->host.at(f->button).properties["TQVBITBTN.핸들"] = Value::number(7);
            f->init("실수: n, 호출수;\n문자: s;\n진리: b;");
            // The second argument is true only for the fixture that runs the normalised text.
            f->click(c.text, f == &normalisedRun);
            EXPECT_TRUE(f->reports.empty()) << (f->reports.empty() ? "" : f->reports[0]);
        }
        EXPECT_EQ(typedRun.global(c.variable), c.expected);
        EXPECT_EQ(normalisedRun.global(c.variable), typedRun.global(c.variable));
    }
}

} // namespace
} // namespace hanu::runtime::core::test
