// The queue through which the parts of the environment notify each other. Messages and
// posted work (such as the release of a designed window) are carried out strictly in
// posting order, on the one thread of the environment. The environment pumps the queue from
// its event loop (see SetWakeCallback); the command line and the tests pump it directly.
#pragma once

#include "project/environment_messages.h"

#include <any>
#include <deque>
#include <functional>
#include <unordered_map>

namespace hanu::project {

class EnvironmentBus {
public:
    using Handler = std::function<void(const std::any& argument)>;

    // The part that implements a message's effect registers its handler; a message without
    // a handler is dropped when its turn comes.
    void SetHandler(int message, Handler handler);
    void Post(int message, std::any argument = {});
    void PostWork(std::function<void()> work);

    // Called after every post; the environment uses it to schedule a pump on its event loop.
    void SetWakeCallback(std::function<void()> wake);

    // Carries out the oldest posted item; false when the queue was empty.
    bool PumpOne();
    // Carries out items until the queue is empty (items posted meanwhile included).
    void Pump();
    bool Empty() const { return queue_.empty(); }

    // Release-and-wait: clears BarrierReached, posts UM_BARRIER and carries out items until
    // it has been handled, so every item posted before it has been carried out.
    void WaitForBarrier();
    bool BarrierReached() const { return barrierReached_; }

private:
    struct Item {
        int message = 0; // 0 for posted work
        std::any argument;
        std::function<void()> work;
    };
    void Enqueue(Item item);

    std::deque<Item> queue_;
    std::unordered_map<int, Handler> handlers_;
    std::function<void()> wake_;
    bool barrierReached_ = true;
};

} // namespace hanu::project
