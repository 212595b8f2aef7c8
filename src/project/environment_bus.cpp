/*
 * Each queued item is either a work function or a message with its argument. Enqueue appends the
 * item and calls the wake callback, and PumpOne runs the item at the front. A message's handler is
 * looked up only when its turn comes, so a handler set after the post still receives it.
 * WaitForBarrier runs items until its own barrier message has come through.
 */
#include "project/environment_bus.h"

namespace hanu::project {

// A new handler for the same message replaces the earlier one.
void EnvironmentBus::SetHandler(int message, Handler handler) { handlers_[message] = std::move(handler); }

void EnvironmentBus::Post(int message, std::any argument) { Enqueue(Item{message, std::move(argument), {}}); }

void EnvironmentBus::PostWork(std::function<void()> work) { Enqueue(Item{0, {}, std::move(work)}); }

void EnvironmentBus::SetWakeCallback(std::function<void()> wake) { wake_ = std::move(wake); }

void EnvironmentBus::Enqueue(Item item) {
    queue_.push_back(std::move(item));
    if (wake_)
        wake_();
}

bool EnvironmentBus::PumpOne() {
    if (queue_.empty())
        return false;
    // Taken off the queue first: a handler may post, or pump the queue itself.
    Item item = std::move(queue_.front());
    queue_.pop_front();
    if (item.work) {
        item.work();
        return true;
    }
    // The flag is set before the handlers are looked up, so a handler registered for UM_BARRIER
    // still runs.
    if (item.message == UM_BARRIER)
        barrierReached_ = true;
    if (const auto it = handlers_.find(item.message); it != handlers_.end() && it->second)
        it->second(item.argument);
    return true;
}

void EnvironmentBus::Pump() {
    while (PumpOne()) {
    }
}

void EnvironmentBus::WaitForBarrier() {
    barrierReached_ = false;
    Post(UM_BARRIER);
    // The loop stops once the barrier has been handled, leaving items posted after it in the
    // queue, or when the queue runs empty.
    while (!barrierReached_ && PumpOne()) {
    }
}

} // namespace hanu::project
