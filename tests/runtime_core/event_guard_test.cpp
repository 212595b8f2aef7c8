// The re-entrancy rules of events.
#include "runtime/core/vm/event_guard.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace hanu::runtime::core::test {
namespace {

using Admission = EventGuard::Admission;

// An entry admits its (5, 45) pair for as long as it lives. A second entry of the same pair is
// dropped, while other pairs are admitted. Temporaries end with their statement, so they leave
// depth unchanged. Passing true lets the pair re-enter; depth counts the live admitted entries, 2
// inside the block and 1 after it.
TEST(EventGuard, APairRunsOnceAtATimeUnlessTheProgramAsks) {
    EventGuard guard;
    EventGuard::Entry timer(guard, 5, 45);
    ASSERT_TRUE(timer.admitted());
    EXPECT_EQ(EventGuard::Entry(guard, 5, 45).admission(), Admission::Dropped);
    EXPECT_TRUE(EventGuard::Entry(guard, 5, 6).admitted());
    EXPECT_TRUE(EventGuard::Entry(guard, 6, 45).admitted());
    {
        EventGuard::Entry asked(guard, 5, 45, true);
        EXPECT_TRUE(asked.admitted());
        EXPECT_EQ(guard.depth(), 2);
    }
    EXPECT_EQ(guard.depth(), 1);
    EXPECT_EQ(EventGuard::Entry(guard, 5, 45).admission(), Admission::Dropped);
}

// A disabled pair is refused even when re-entry is asked for. Filling kMaxEventDepth distinct
// pairs reaches the limit, so the next entry is TooDeep; releasing one entry frees a slot again.
TEST(EventGuard, DisabledPairsAndTheDepthLimit) {
    EventGuard guard;
    guard.disable(3, 6);
    EXPECT_EQ(EventGuard::Entry(guard, 3, 6).admission(), Admission::Disabled);
    EXPECT_EQ(EventGuard::Entry(guard, 3, 6, true).admission(), Admission::Disabled);
    std::vector<std::unique_ptr<EventGuard::Entry>> nested;
    for (int i = 0; i < kMaxEventDepth; ++i) {
        nested.push_back(std::make_unique<EventGuard::Entry>(guard, 10 + i, 6));
        ASSERT_TRUE(nested.back()->admitted());
    }
    EXPECT_EQ(EventGuard::Entry(guard, 1, 6).admission(), Admission::TooDeep);
    nested.pop_back();
    EXPECT_TRUE(EventGuard::Entry(guard, 1, 6).admitted());
}

} // namespace
} // namespace hanu::runtime::core::test
