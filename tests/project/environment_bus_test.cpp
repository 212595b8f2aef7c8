/*
 * Checks EnvironmentBus: handlers are set per message id, Post queues a message with an optional
 * std::any argument, and PostWork queues a callable. Pump runs queued items in posting order,
 * including items that handlers post during the pump, and drops a message that has no handler.
 * WaitForBarrier runs only what was queued before it, even when it is called from inside a
 * handler.
 */
#include "project/environment_bus.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace hanu::project {
namespace {

TEST(EnvironmentBus, MessagesAndWorkRunInPostingOrderWithTheirArguments) {
    EnvironmentBus bus;
    std::vector<std::string> log;
    bus.SetHandler(UM_SELECT_OBJECT, [&](const std::any& a) { log.push_back("select " + std::any_cast<std::string>(a)); });
    bus.SetHandler(UM_PROJECT_TITLE, [&](const std::any&) {
        log.push_back("title");
        bus.Post(UM_SELECT_OBJECT, std::string("posted by a handler"));
    });
    bus.Post(UM_PROJECT_TITLE);
    bus.PostWork([&] { log.push_back("release"); });
    bus.Post(UM_SELECT_OBJECT, std::string("x"));
    bus.Post(UM_EXIT); // no handler: dropped in its turn
    EXPECT_EQ(log.size(), 0u);
    bus.Pump();
    // The title handler's post goes to the back of the queue, so it runs after "select x", which
    // was already waiting.
    EXPECT_EQ(log, (std::vector<std::string>{"title", "release", "select x", "select posted by a handler"}));
    EXPECT_TRUE(bus.Empty());
}

TEST(EnvironmentBus, BarrierWaitsForEverythingPostedBeforeItOnly) {
    EnvironmentBus bus;
    std::vector<int> done;
    int wakes = 0;
    bus.SetWakeCallback([&] { ++wakes; });
    bus.PostWork([&] { done.push_back(1); });
    bus.PostWork([&] {
        done.push_back(2);
        // Work posted while the barrier is draining is not part of the barrier.
        bus.PostWork([&] { done.push_back(3); }); // posted after the barrier
    });
    bus.WaitForBarrier();
    EXPECT_TRUE(bus.BarrierReached());
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
    // The third work item is still queued after the barrier.
    EXPECT_FALSE(bus.Empty());
    EXPECT_EQ(wakes, 4);
}

TEST(EnvironmentBus, BarrierFromInsideAHandlerDrainsEarlierPosts) {
    EnvironmentBus bus;
    std::vector<std::string> log;
    bus.SetHandler(UM_OPEN_FAILED, [&](const std::any&) {
        bus.PostWork([&] { log.push_back("release"); });
        // A barrier inside a handler runs the work that handler just posted before the handler
        // goes on.
        bus.WaitForBarrier();
        log.push_back("after barrier");
    });
    bus.Post(UM_OPEN_FAILED);
    bus.Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"release", "after barrier"}));
}

} // namespace
} // namespace hanu::project
