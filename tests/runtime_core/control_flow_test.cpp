// Control flow: jumps, loops with 그쳐 and 다시, conditions, 나가, re-executed declarations.
#include "fixture.h"

#include <gtest/gtest.h>

namespace hanu::runtime::core::test {
namespace {

TEST(ControlFlow, Table) {
    const struct {
        const char* text;
        const char* expected; // the global n afterwards
    } cases[] = {
        // 가라 backward as a loop
        {"위:\nn := n + 1;\n만일 (n < 5) 위 가라;", "5"},
        // 가라 into a loop body from below: execution goes on inside and returns to the test
        {"되풀이 (n < 3)\n{\n안:\nn := n + 1;\n}\n만일 (n < 10) { n := 20; 안 가라; }", "21"},
        // 그쳐 and 다시 bind to the innermost loop
        {"실수: i, j;\n되풀이 (i < 3)\n{\ni := i + 1;\nj := 0;\n되풀이 (참)\n{\nj := j + 1;\n만일 (j = 2) 다시;\n"
         "만일 (j > 3) 그쳐;\nn := n + 1;\n}\n}",
         "6"},
        // 다시 in 반복 … 까지 runs the exit test
        {"반복\n{\nn := n + 1;\n다시;\nn := 100;\n}\n까지 (n >= 3);", "3"},
        // 반복 runs its body once even when the test holds
        {"반복 n := n + 1; 까지 (참);", "1"},
        // 그쳐 outside a loop leaves the text
        {"n := 1;\n그쳐;\nn := 2;", "1"},
        // 다시 outside a loop does nothing
        {"n := 1;\n다시;\nn := n + 1;", "2"},
        // 나가 leaves the event
        {"n := 1;\n나가;\nn := 2;", "1"},
        // 만일 / 아니면 with the nearest 만일
        {"만일 (1 > 2) 만일 (참) n := 1; 아니면 n := 2; 아니면 n := 3;", "3"},
        {"만일 (2) n := 4;", "4"},
        // a declaration run again starts its variable afresh
        {"실수: k;\n반복\n{\n실수: t;\nt := t + 1;\nk := k + 1;\nn := n + t;\n}\n까지 (k = 3);", "3"},
    };
    for (const auto& c : cases) {
        for (bool normalised : {false, true}) {
            SCOPED_TRACE(std::string(c.text) + (normalised ? " (normalised)" : ""));
            RuntimeFixture f;
            f.init("실수: n;");
            f.click(c.text, normalised);
            EXPECT_TRUE(f.reports.empty()) << (f.reports.empty() ? "" : f.reports[0]);
            EXPECT_EQ(f.global("n"), c.expected);
        }
    }
}

TEST(ControlFlow, UserFunctionsReturnTheirResultAndRecurse) {
    RuntimeFixture f;
    f.setFunctions({
        {"실수함수: 계승(실수: k)", "결과 := 1;\n만일 (k <= 1) 나가;\n결과 := k * 함수1.계승(k - 1);"},
        {"함수: 더해(실수: k)", "n := n + k;"},
        {"문자함수: 인사", "결과 := \"함수\";"},
    });
    f.init("실수: n;\n문자: s;");
    f.click("n := 함수1.계승(5);\n함수1.더해(1);\ns := 함수1.인사;");
    EXPECT_TRUE(f.reports.empty()) << (f.reports.empty() ? "" : f.reports[0]);
    EXPECT_EQ(f.global("n"), "121");
    EXPECT_EQ(f.global("s"), "함수");
}

TEST(ControlFlow, WatchdogAndStepLimitEndRunawayLoopsQuietly) {
    RuntimeFixture f;
    f.init("실수: n;");
    int asked = 0;
    f.machine.watchdog = [&asked] { return ++asked < 3; };
    EXPECT_EQ(f.click("되풀이 (참) n := n + 1;").outcome, RunOutcome::Abandoned);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(f.global("n"), std::to_string(3 * kWatchdogInterval));
    f.machine.watchdog = nullptr;
    f.machine.setStepLimit(100);
    EXPECT_EQ(f.click("위:\n위 가라;").outcome, RunOutcome::Abandoned);
    EXPECT_TRUE(f.reports.empty());
    // The next event runs as usual.
    EXPECT_EQ(f.click("n := 1;").outcome, RunOutcome::Finished);
    EXPECT_EQ(f.global("n"), "1");
}

TEST(ControlFlow, EndUnwindsEverything) {
    RuntimeFixture f;
    f.setFunctions({{"함수: 그만", "끝내;\nn := 5;"}});
    f.init("실수: n;");
    EXPECT_EQ(f.click("함수1.그만;\nn := 2;").outcome, RunOutcome::Quit);
    EXPECT_TRUE(f.machine.quitRequested());
    EXPECT_EQ(f.global("n"), "0");
}

} // namespace
} // namespace hanu::runtime::core::test
