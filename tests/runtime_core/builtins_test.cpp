// The global built-ins of the pure families, through the language: golden tables for
// number and date texts, text functions, maths, bits and the random sequence.
#include "fixture.h"

#include "runtime/core/lib/builtin.h"
#include "support/cp949.h"

#include <gtest/gtest.h>

namespace hanu::runtime::core::test {
namespace {

// One row of a golden table. The statement runs as a click, then the global named by variable is
// shown as text. When the row raises a report, " / " and the report's message are appended, so an
// error row names both the value left behind and the fault.
struct BuiltinCase {
    const char* statement; // assigns n, s or b
    const char* variable;
    const char* expected;
};

// One fixture serves the whole table, so state carries from row to row. Only n, s and b are reset.
// That is why the 난수 rows depend on their order: they read successive values of one sequence, and
// the 난수씨앗 row reads the seed after those two draws.
void runTable(std::span<const BuiltinCase> cases) {
    RuntimeFixture f;
    // A fixed clock makes 현재시간 give the same value on every run. The integer part counts days and
    // the fraction is the time of day, so .5 is midday; the 시각합쳐(6, 0, 0, 0) = 0.25 row shows the
    // same scale.
    f.machine.clock = [] { return 45000.5; }; // 2023-03-15 12:00
    f.init("실수: n;\n문자: s;\n진리: b;");
    for (const BuiltinCase& c : cases) {
        SCOPED_TRACE(c.statement);
        // The reset runs as its own click before reports are cleared, so a report it raised cannot
        // leak into the row's result.
        f.click("n := 0;\ns := \"\";\nb := 거짓;");
        f.reports.clear();
        f.click(c.statement);
        // Cutting at "<<" drops the place part (window, object, line, statement), so expected
        // holds only the message. When a report has no "<<", find gives npos and substr keeps the
        // whole text.
        EXPECT_EQ(f.global(c.variable) + (f.reports.empty() ? "" : " / " + f.reports[0].substr(0, f.reports[0].find("<<"))),
                  c.expected);
    }
}

// 수를문 and the "0" format round half away from zero: 2.5 gives 3 and -2.5 gives -3. A format with
// ';' has sections for positive, negative and zero values, so -3 uses "(0.0)" and 0 uses "영".
// Doubled quotes in the language literal give a quoted run in the format, which prints without its
// quotes. An empty format falls back to plain number text.
TEST(Builtins, NumberTexts) {
    const BuiltinCase cases[] = {
        {"s := 수문(1 / 4);", "s", "0.25"},
        {"s := 수문(제곱(10, 20) * 1.5);", "s", "1.5E+20"},
        {"n := 문수(\" -12.5 \");", "n", "-12.5"},
        {"n := 문수(\"abc\");", "n", "0 / 숫자로 바꿀 수 없는 문자입니다"},
        {"n := 문을수(\"abc\", 7);", "n", "7"},
        {"n := 문을수(\"1E3\", 7);", "n", "1000"},
        {"s := 수를문(2.5);", "s", "3"},
        {"s := 수를문(-2.5);", "s", "-3"},
        {"s := 정수를16문(255, 4);", "s", "00FF"},
        {"s := 정수를16문(-1, 0);", "s", "FFFFFFFF"},
        {"s := 수를교정문(\"#,##0.00\", 1234567.891);", "s", "1,234,567.89"},
        {"s := 수를교정문(\"0.###\", 2.5);", "s", "2.5"},
        {"s := 수를교정문(\"000\", 7);", "s", "007"},
        {"s := 수를교정문(\"#.##\", 0.125);", "s", ".13"},
        {"s := 수를교정문(\"0\", 2.5);", "s", "3"},
        {"s := 수를교정문(\"0.00\", -1.005);", "s", "-1.01"},
        {"s := 수를교정문(\"0.0;(0.0);영\", -3);", "s", "(3.0)"},
        {"s := 수를교정문(\"0.0;(0.0);영\", 0);", "s", "영"},
        {"s := 수를교정문(\"0.00E+00\", 12345);", "s", "1.23E+04"},
        {"s := 수를교정문(\"0.0E-0\", 0.00012);", "s", "1.2E-4"},
        {"s := 수를교정문(\"\"\"값\"\" 0원\", 5);", "s", "값 5원"},
        {"s := 수를교정문(\"\", 0.5);", "s", "0.5"},
    };
    runTable(cases);
}

// A negative day number keeps its fraction as time after midnight. For -1.25, the integer part -1
// picks the day before day 0 and 0.25 gives 06:00. The same day 36585 prints 화요일 and gives 3 from
// 날짜요일. Invalid parts are reported as bad arguments by the combining functions, but 문을날짜 reports a
// text that cannot become a number. A time-only text gives just the fraction: 18:00 is 0.75.
TEST(Builtins, DateTexts) {
    const BuiltinCase cases[] = {
        {"n := 날짜합쳐(1899, 12, 30);", "n", "0"},
        {"n := 날짜합쳐(2000, 2, 29);", "n", "36585"},
        {"n := 날짜합쳐(2001, 2, 29);", "n", "0 / 인자를 잘못사용하셨습니다"},
        {"n := 날짜년풀어(36585) * 10000 + 날짜월풀어(36585) * 100 + 날짜일풀어(36585);", "n", "20000229"},
        {"n := 날짜요일(36585);", "n", "3"},
        {"s := 날짜를문(-1.25) + \" \" + 시각을문(-1.25);", "s", "1899-12-29 06:00:00"},
        {"s := 시간을문(현재시간);", "s", "2023-03-15 12:00:00"},
        {"n := 시각합쳐(6, 0, 0, 0);", "n", "0.25"},
        {"n := 시각합쳐(24, 0, 0, 0);", "n", "0 / 인자를 잘못사용하셨습니다"},
        {"n := 시각시풀어(0.75) * 100 + 시각분풀어(0.75);", "n", "1800"},
        {"n := 시각밀리풀어(시각합쳐(1, 2, 3, 456));", "n", "456"},
        {"n := 시각초풀어(시각합쳐(1, 2, 3, 456));", "n", "3"},
        {"b := 윤년여부(1900);", "b", "거짓"},
        {"b := 윤년여부(2000);", "b", "참"},
        {"n := 달크기(2024, 2);", "n", "29"},
        {"n := 달크기(2024, 13);", "n", "0 / 인자를 잘못사용하셨습니다"},
        {"n := 문을날짜(\"2000-02-29\");", "n", "36585"},
        {"n := 문을날짜(\"2000/2/29 06:00\");", "n", "36585.25"},
        {"n := 문을날짜(\"2000년 2월 29일\");", "n", "36585"},
        {"n := 문을날짜(\"18:00\");", "n", "0.75"},
        {"n := 문을날짜(\"2000-02-30\");", "n", "0 / 숫자로 바꿀 수 없는 문자입니다"},
        {"s := 시간을교정문(\"yyyy년 m월 d일 ddd\", 36585);", "s", "2000년 2월 29일 화요일"},
        {"s := 시간을교정문(\"yy/mm/dd hh:nn:ss.zzz\", 시각합쳐(7, 5, 3, 9));", "s", "99/12/30 07:05:03.009"},
        {"s := 시간을교정문(\"오전/오후 h시 'h'\", 0.75);", "s", "오후 6시 h"},
        {"s := 시간을교정문(\"오전/오후 hh\", 0);", "s", "오전 12"},
    };
    runTable(cases);
}

// Positions and lengths count bytes, 1-based: "가" takes two bytes, so 문자길이("가a") is 3 and "나" is
// found at 3. 문자복사 treats start 0 like 1, clips a count past the end (5, 10 gives "ef"), and gives
// empty for a start past the end or a zero count.
TEST(Builtins, TextFunctions) {
    const BuiltinCase cases[] = {
        {"n := 문자찾아(\"나\", \"가나다\");", "n", "3"},
        {"n := 문자찾아(\"\", \"가나다\");", "n", "0"},
        {"n := 문자찾아(\"라\", \"가나다\");", "n", "0"},
        {"s := 문자복사(\"abcdef\", 2, 3);", "s", "bcd"},
        {"s := 문자복사(\"abcdef\", 0, 2);", "s", "ab"},
        {"s := 문자복사(\"abcdef\", 5, 10);", "s", "ef"},
        {"s := 문자복사(\"abcdef\", 7, 1);", "s", ""},
        {"s := 문자복사(\"abcdef\", 2, 0);", "s", ""},
        // a trailing argument left out takes its type's initial value
        {"s := 문자복사(\"abcdef\", 2);", "s", ""},
        {"s := 문자삭제(\"abcdef\", 2, 3);", "s", "aef"},
        {"s := 문자삽입(\"abc\", \"XY\", 2);", "s", "aXYbc"},
        {"s := 문자삽입(\"abc\", \"XY\", 99);", "s", "abcXY"},
        {"s := 문자붙여(\"가\", \"b\");", "s", "가b"},
        {"n := 문자길이(\"가a\");", "n", "3"},
        {"s := 대문자로(\"abc가\") + 소문자로(\"ABC\");", "s", "ABC가abc"},
        // double-byte characters whose trail byte is a Latin letter (0x81 0x61, 0x81 0x41) stay whole
        {"s := 대문자로(\"갵a\") + 소문자로(\"갂A\");", "s", "갵A갂a"},
        {"n := 문자비교(\"a\", \"b\") * 10 + 문자대충비교(\"ABC\", \"abc\");", "n", "-10"},
        {"s := \"[\" + 공백제거(\"  x y  \") + \"|\" + 좌공백제거(\" x \") + \"|\" + 우공백제거(\" x \") + \"]\";", "s",
         "[x y|x | x]"},
    };
    runTable(cases);
}

// 반올림(2.5) is 3 and 반올림(-2.5) is -3, giving 27. 대반올림 rounds 1.2 up to 2 and 소반올림 rounds -1.2 down
// to -2, giving 18. Shifts act on 32 bits: shr(-1, 28) fills with zeros to give 15, and shl(1, 33)
// acts as a shift by 1. bAND, bOR and bXOR give 8, 14 and 6, so 946. RGB clamps each part to
// 0..255, truncates fractions and puts red in the low byte: 255 + 1·65536 = 65791.
TEST(Builtins, MathsBitsAndRandomNumbers) {
    const BuiltinCase cases[] = {
        {"n := 반올림(2.5) * 10 + 반올림(-2.5);", "n", "27"},
        {"n := 대반올림(1.2) * 10 + 소반올림(-1.2);", "n", "18"},
        {"n := 소수추출(-3.75);", "n", "-0.75"},
        {"n := 절대값(-4) + 제곱(2, 10) + 제곱근(16);", "n", "1032"},
        {"n := 제곱(-8, 0.5);", "n", "0 / 연산에러가 발생하였습니다"},
        {"n := LogN(2, 1024) + Log10(1000) + Log2(8);", "n", "16"},
        {"n := Ln(0);", "n", "0 / 연산에러가 발생하였습니다"},
        {"n := ArcCos(2);", "n", "0 / 연산에러가 발생하였습니다"},
        {"n := RadToDeg(Pi) + GradToRad(200) - Pi;", "n", "180"},
        {"n := Sin(Pi / 2) + Cos(0) + 빗변(3, 4);", "n", "7"},
        {"n := shl(1, 31);", "n", "-2147483648"},
        {"n := shr(-1, 28);", "n", "15"},
        {"n := shl(1, 33);", "n", "2"},
        {"n := bAND(12, 10) * 100 + bOR(12, 10) * 10 + bXOR(12, 10);", "n", "946"},
        {"n := bNOT(0);", "n", "-1"},
        {"b := 홀수여부(-3);", "b", "참"},
        {"n := 난수(100);", "n", "0"},
        {"n := 난수(100);", "n", "3"},
        {"n := 난수씨앗;", "n", "134775814"},
        {"난수씨앗 := 1;\nn := 난수(1000);", "n", "31"},
        {"n := RGB(300, -1, 1);", "n", "65791"},
        {"n := RGB(1.9, 2, 3);", "n", "197121"},
        // An entry without a handler yet is reported, not a crash.
        {"n := 1;\nn := _프로그램핸들;", "n", "1 / 존재하지않는 함수명이나 속성명을 사용하셨습니다"},
    };
    runTable(cases);
}

TEST(Builtins, EveryHandlerNamesACatalogueEntry) {
    // The table is made from the catalogue; a handler row for a name it lacks would throw.
    const BuiltinTable& table = Builtins();
    // The count equals the catalogue's global total that the completeness test also checks.
    EXPECT_EQ(table.size(), 225u);
    // missing() lists the entries that have no handler. Every name in the done list must be absent
    // from it.
    const std::vector<std::string> missing = table.missing();
    // Table keys are CP949 text, so each literal is converted before it is compared.
    for (const char* done : {"Sin", "수문", "문자찾아", "날짜합쳐", "bNOT", "난수", "끝내", "시간을교정문"})
        EXPECT_EQ(std::count(missing.begin(), missing.end(), hanu::test::cp949(done)), 0) << done;
}

} // namespace
} // namespace hanu::runtime::core::test
