/*
 * Checks ChildProcess: arguments passed without a shell, the working folder, exit codes from Wait
 * and PollExitCode, Terminate, and FindProgram's search for a program.
 */
#include "platform/process.h"

#include "support/paths.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace hanu::platform {
namespace {

TEST(ChildProcess, RunsInItsWorkingFolderAndReportsTheExitCode) {
    test::TempDir dir;
    // The argument is taken as it stands: no shell reads it.
    auto child = ChildProcess::Start("sh", {"-c", "pwd > out.txt; exit 3", "$(echo injected)"}, dir.path());
    // Wait returns the exit code 3, and polling afterwards returns the same code.
    EXPECT_EQ(child.Wait(), 3);
    EXPECT_EQ(test::readFileBytes(dir.file("out.txt")), dir.path() + "\n");
    EXPECT_EQ(child.PollExitCode(), 3);
}

TEST(ChildProcess, PollsWhileRunningAndTerminates) {
    auto child = ChildProcess::Start("sleep", {"30"});
    // While the child still runs, polling gives no code.
    EXPECT_EQ(child.PollExitCode(), std::nullopt);
    child.Terminate();
    // A child killed by signal 9 reports 128 + 9 = 137.
    EXPECT_EQ(child.PollExitCode(), 128 + 9);
}

TEST(ChildProcess, MissingProgramIsAnError) {
    EXPECT_THROW(ChildProcess::Start("no-such-program-hanu", {}), std::system_error);
    EXPECT_EQ(FindProgram("no-such-program-hanu"), std::nullopt);
    EXPECT_TRUE(FindProgram("sh"));
}

} // namespace
} // namespace hanu::platform
