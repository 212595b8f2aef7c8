// Arrays: bounds over the storage 0..N, flattening, whole-array copies, initialisers and the
// element budget.
#include "fixture.h"

#include "runtime/core/value/array.h"

#include <gtest/gtest.h>

namespace hanu::runtime::core::test {
namespace {

TEST(Arrays, BoundsFlatteningAndCopies) {
    const struct {
        const char* text;
        const char* expected; // n afterwards, then the report (if any)
    } cases[] = {
        {"실수: a[10];\na[10] := 3;\nn := a[10] + a[0];", "3"},
        {"실수: a[10];\na[11] := 3;", "0 / 배열범위를 벗어났습니다"},
        {"실수: a[10];\nn := a[-1];", "0 / 배열범위를 벗어났습니다"},
        {"실수: a[10];\nn := a[2.9] + 1;", "1"},
        // first index fastest: a[1][2] is element 1 + 2·3 = 7; a row may overflow into the next
        {"실수: a[3][4];\na[1][2] := 5;\nn := a[7][0] + a[4][1];", "10"},
        {"실수: a[3][4];\nn := a[13][0];", "0 / 배열범위를 벗어났습니다"},
        // the initialiser fills 0..N-1 and leaves element N
        {"실수: a[3] = (1, 2, 3);\nn := a[0] * 100 + a[2] * 10 + a[3];", "130"},
        {"실수: a[3], b[3];\nb[1] := 7;\na := b;\nb[1] := 1;\nn := a[1];", "7"},
        {"실수: a[3], b[4];\na := b;", "0 / 자료형이 서로 다릅니다"},
        {"실수: a[0];", "0 / 배열크기가 0이하일수 없습니다"},
        {"실수: k;\nk := -2;\n실수: a[k];", "0 / 배열크기가 0이하일수 없습니다"},
        {"만일 (거짓) { 실수: a[3]; }\nn := 1;\nn := a[1];", "1 / 배열범위를 벗어났습니다"},
        {"문자: t[2];\nn := 문자길이(t[1]);", "0"},
        // 2^28 elements in all at most: a larger array is an error, not exhausted memory
        {"실수: a[20000][20000];", "0 / 배열범위를 벗어났습니다"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RuntimeFixture f;
        f.init("실수: n;");
        f.click(c.text);
        std::string shown = f.global("n");
        if (!f.reports.empty())
            shown += " / " + f.reports[0].substr(0, f.reports[0].find("<<"));
        EXPECT_EQ(shown, c.expected);
    }
}

TEST(Arrays, ElementsReturnToTheBudget) {
    RuntimeFixture f;
    f.init("실수: n;");
    for (int i = 0; i < 3; ++i)
        f.click("실수: a[100000000];\n실수: b[100000000];\na[5] := 1;");
    EXPECT_TRUE(f.reports.empty()) << (f.reports.empty() ? "" : f.reports[0]);
    EXPECT_EQ(f.machine.elementBudget().used(), 0);
}

} // namespace
} // namespace hanu::runtime::core::test
