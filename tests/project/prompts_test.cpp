/*
 * Tests ScriptedPrompts, which replays queued answers and file names and records every box and
 * dialog it shows, and BusyCursor, which raises and lowers its busy depth.
 */
#include "project/prompts.h"

#include "support/cp949.h"

#include <gtest/gtest.h>

namespace hanu::project {
namespace {

// The queued Yes serves q1, and q2 gets the constructor's fallback No. The queued file serves the
// first dialog, and the next one gets nullopt. All five calls, including ErrorBox, are recorded in
// order.
TEST(ScriptedPrompts, AnswersInOrderThenFallsBackAndRecordsWhatWasShown) {
    ScriptedPrompts prompts(PromptAnswer::No);
    prompts.QueueAnswer(PromptAnswer::Yes);
    prompts.QueueFile(std::string("/tmp/a.qvp"));
    EXPECT_EQ(prompts.Ask("q1", "c", PromptButtons::YesNoCancel, PromptIcon::Question), PromptAnswer::Yes);
    EXPECT_EQ(prompts.Ask("q2", "c", PromptButtons::YesNo, PromptIcon::Question), PromptAnswer::No);
    prompts.ErrorBox("bad");
    FileDialogRequest save;
    save.save = true;
    save.title = "t";
    EXPECT_EQ(prompts.ChooseFile(save), "/tmp/a.qvp");
    EXPECT_EQ(prompts.ChooseFile(FileDialogRequest{}), std::nullopt);
    ASSERT_EQ(prompts.shown().size(), 5u);
    EXPECT_EQ(prompts.shown()[2].caption, test::cp949("오류발생"));
    EXPECT_EQ(prompts.shown()[2].icon, PromptIcon::Error);
    EXPECT_TRUE(prompts.shown()[3].dialog->save);
}

TEST(ScriptedPrompts, BusyCursorIsRestoredOnEveryExitPath) {
    ScriptedPrompts prompts;
    try {
        BusyCursor busy(prompts);
        BusyCursor nested(prompts);
        EXPECT_EQ(prompts.busyDepth(), 2);
        // Unwinding runs both guards' destructors, so the depth returns to zero with no explicit
        // reset.
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(prompts.busyDepth(), 0);
}

} // namespace
} // namespace hanu::project
