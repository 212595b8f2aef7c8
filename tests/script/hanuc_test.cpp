// hanuc check-text and hanuc normalise.
#include "support/paths.h"

#include <gtest/gtest.h>

namespace hanu::script::test {
namespace {

using hanu::test::hanucPath;
using hanu::test::runCommand;
using hanu::test::TempDir;
using hanu::test::writeFileBytes;

TEST(Hanuc, CheckTextPassesAndFails) {
    TempDir dir;
    writeFileBytes(dir.file("good.txt"), "실수: a;\na := 1;\n");
    writeFileBytes(dir.file("bad.txt"), "실수: a;\n\na := \"x\";\n");
    const auto good = runCommand(hanucPath() + " check-text " + dir.file("good.txt"));
    EXPECT_EQ(good.exitCode, 0);
    EXPECT_EQ(good.output, "<<문법검사 합격>>\n");
    const auto bad = runCommand(hanucPath() + " check-text " + dir.file("bad.txt"));
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.output, "좌변과 우변의 자료형이 틀립니다<<창1.버튼1(클릭했을때)의 3번째줄명령>>\n");
}

TEST(Hanuc, CheckTextWithEventWindowObjectAndInit) {
    TempDir dir;
    writeFileBytes(dir.file("init.txt"), "실수: 합계;\n");
    writeFileBytes(dir.file("key.txt"), "만일 (_키 = 13) 합계 := 합계 + 1;\n삑소리내\n");
    const auto result = runCommand(hanucPath() + " check-text " + dir.file("key.txt") +
                                   " --event 26 --window 창2 --object 창2 --init " + dir.file("init.txt"));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, "';'이 요구됩니다<<창2(자판을 누를때)의 2번째줄명령>>\n");
    // A non-numeric --event value and a missing input file both exit with 2, unlike a failed
    // check's 1. Standard error is discarded, so only the code is compared.
    const auto usage = runCommand(hanucPath() + " check-text " + dir.file("key.txt") + " --event x 2>/dev/null");
    EXPECT_EQ(usage.exitCode, 2);
    const auto missing = runCommand(hanucPath() + " check-text " + dir.file("none.txt") + " 2>/dev/null");
    EXPECT_EQ(missing.exitCode, 2);
}

TEST(Hanuc, NormalisePrintsTheOneLineForm) {
    TempDir dir;
    // The CRLF goes and the // comment is cut, but the // inside the string literal stays.
    writeFileBytes(dir.file("text.txt"), "a := 1; // note\r\nb := \"x//y\";");
    const auto result = runCommand(hanucPath() + " normalise " + dir.file("text.txt"));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, "a := 1;b := \"x//y\";\n");
}

} // namespace
} // namespace hanu::script::test
