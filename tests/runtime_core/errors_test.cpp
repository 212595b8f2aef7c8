// Run-time errors: the fault, the report line as the error stream prints it, and the
// program going on with the next event.
#include "fixture.h"

#include <gtest/gtest.h>

namespace hanu::runtime::core::test {
namespace {

// The place prefix of every report raised by a click on 버튼1 of 창1. The line number and the
// statement follow it.
const std::string kAt = "<<창1.버튼1(클릭했을때)의 ";

TEST(RunErrors, ReportLines) {
    const struct {
        const char* text;
        std::string report;
    } cases[] = {
        {"n := 1;\nn := n / 0;", "0으로 나눌 수 없습니다" + kAt + "2번째줄명령>> / 명령: n := n / 0;"},
        {"n := 5 % 0;", "0으로 나눌 수 없습니다" + kAt + "1번째줄명령>> / 명령: n := 5 % 0;"},
        {"n := 문수(\"12x\");", "숫자로 바꿀 수 없는 문자입니다" + kAt + "1번째줄명령>> / 명령: n := 문수(\"12x\");"},
        {"n := 제곱근(-1);", "연산에러가 발생하였습니다" + kAt + "1번째줄명령>> / 명령: n := 제곱근(-1);"},
        {"n := 제곱(10, 300) * 제곱(10, 300);",
         "연산에러가 발생하였습니다" + kAt + "1번째줄명령>> / 명령: n := 제곱(10, 300) * 제곱(10, 300);"},
        {"되풀이 (\"예\") n := 1;", "참이나 거짓값이 필요합니다" + kAt + "1번째줄명령>> / 명령: 되풀이 (\"예\") n := 1;"},
        {"만일 (버튼1 < 이름표1) n := 1;",
         "정확한 비교문이 필요합니다" + kAt + "1번째줄명령>> / 명령: 만일 (버튼1 < 이름표1) n := 1;"},
        {"ㅎ이름표(버튼1).제목 := \"가\";",
         "잘못된 형(변환)을 사용하셨습니다" + kAt + "1번째줄명령>> / 명령: ㅎ이름표(버튼1).제목 := \"가\";"},
        {"ㅎ버튼: x;\nx.제목 := \"가\";",
         "할당되지않은 오브젝트를 사용하셨습니다" + kAt + "2번째줄명령>> / 명령: x.제목 := \"가\";"},
        {"버튼#9.제목 := \"가\";",
         "할당되지않은 오브젝트를 사용하셨습니다" + kAt + "1번째줄명령>> / 명령: 버튼#9.제목 := \"가\";"},
        {"n := 이름표1.폭;",
         "존재하지않는 함수명이나 속성명을 사용하셨습니다" + kAt + "1번째줄명령>> / 명령: n := 이름표1.폭;"},
        // a statement of more than 40 bytes shows its first 40, cut at a character boundary
        {"n := 문자길이(\"가나다라마바사아자차카타파하\") / 0;",
         "0으로 나눌 수 없습니다" + kAt + "1번째줄명령>> / 명령: n := 문자길이(\"가나다라마바사아자차카타"},
    };
    // Each case runs in a fresh fixture. The click must fail with exactly one report, and a second
    // click must finish and set 42, which shows that a failed event leaves the program running.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RuntimeFixture f;
        f.init("실수: n;");
        EXPECT_EQ(f.click(c.text).outcome, RunOutcome::Failed);
        ASSERT_EQ(f.reports.size(), 1u);
        EXPECT_EQ(f.reports[0], c.report);
        EXPECT_EQ(f.click("n := 42;").outcome, RunOutcome::Finished);
        EXPECT_EQ(f.global("n"), "42");
    }
}

// Line numbers in reports follow the typed text even when it runs normalised. The faulting
// assignments are the 4th and the 8th lines as typed.
TEST(RunErrors, NormalisedTextsCountPieces) {
    RuntimeFixture f;
    f.init("실수: a, b;");
    f.click("a := 2;\n만일 (a > 1)\n{\nb := 2 / 0;\n}\n아니면\n{\nb := 3;\n}", true);
    f.click("a := 0;\n만일 (a > 1)\n{\nb := 2;\n}\n아니면\n{\nb := 3 / 0;\n}", true);
    ASSERT_EQ(f.reports.size(), 2u);
    EXPECT_NE(f.reports[0].find("의 4번째줄명령"), std::string::npos) << f.reports[0];
    EXPECT_NE(f.reports[1].find("의 8번째줄명령"), std::string::npos) << f.reports[1];
}

TEST(RunErrors, FunctionsReportTheirPlaceAndTheCallSite) {
    RuntimeFixture f;
    f.setFunctions({{"실수함수: 나눠(실수: k)", "결과 := 1;\n결과 := 결과 / k;"},
                    {"실수함수: 깊이(실수: k)", "결과 := 함수1.깊이(k + 1);"}});
    f.init("실수: n;");
    f.click("n := 1;\nn := 함수1.나눠(0);\nn := 3;");
    ASSERT_EQ(f.reports.size(), 1u);
    EXPECT_EQ(f.reports[0], "0으로 나눌 수 없습니다<<창1.함수1(나눠)의 2번째줄명령>> / 명령: 결과 := 결과 / k; / "
                            "(<창1.버튼1(클릭했을때)의 2번째줄명령>에서 부름)");
    EXPECT_EQ(f.global("n"), "1");

    f.reports.clear();
    EXPECT_EQ(f.click("n := 함수1.깊이(0);").outcome, RunOutcome::Failed);
    ASSERT_EQ(f.reports.size(), 1u);
    // Unbounded recursion ends with the nesting-depth message. Only the report's start is checked:
    // an rfind at 0 succeeds only for a prefix.
    EXPECT_EQ(f.reports[0].rfind("명령 실행이 너무 깊게 중첩되었습니다<<창1.함수1(깊이)의 1번째줄명령>>", 0), 0u)
        << f.reports[0];
}

TEST(RunErrors, InitCommandsStopAtTheFault) {
    RuntimeFixture f;
    EXPECT_EQ(f.init("실수: n;\nn := 1;\nn := n / 0;\nn := 2;").outcome, RunOutcome::Failed);
    ASSERT_EQ(f.reports.size(), 1u);
    EXPECT_EQ(f.reports[0], "0으로 나눌 수 없습니다<<(초기화 명령어)의 3번째줄명령>> / 명령: n := n / 0;");
    EXPECT_EQ(f.global("n"), "1");
}

} // namespace
} // namespace hanu::runtime::core::test
