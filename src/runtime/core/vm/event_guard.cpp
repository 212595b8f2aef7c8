/*
 * Tracks the active (object, event) invocations as a stack and the disabled pairs as a set. Entry
 * calls enter on construction and calls leave on destruction only when admitted.
 */
#include "runtime/core/vm/event_guard.h"

#include <algorithm>

namespace hanu::runtime::core {

EventGuard::Admission EventGuard::enter(ObjectHandle object, int eventId, bool requestedByProgram) {
    const std::pair<ObjectHandle, int> pair{object, eventId};
    // Checks run in order: disabled, then an active duplicate (skipped for program requests), then
    // depth. Program requests still count toward the depth.
    if (disabled_.count(pair) != 0)
        return Admission::Disabled;
    if (!requestedByProgram && std::find(active_.begin(), active_.end(), pair) != active_.end())
        return Admission::Dropped;
    if (depth() >= kMaxEventDepth)
        return Admission::TooDeep;
    active_.push_back(pair);
    return Admission::Run;
}

void EventGuard::leave(ObjectHandle object, int eventId) {
    const std::pair<ObjectHandle, int> pair{object, eventId};
    // The innermost entry of the pair leaves.
    const auto found = std::find(active_.rbegin(), active_.rend(), pair);
    if (found != active_.rend())
        active_.erase(std::next(found).base());
}

EventGuard::Entry::Entry(EventGuard& guard, ObjectHandle object, int eventId, bool requestedByProgram)
    : guard_(guard), object_(object), eventId_(eventId),
      admission_(guard.enter(object, eventId, requestedByProgram)) {}

EventGuard::Entry::~Entry() {
    if (admitted())
        guard_.leave(object_, eventId_);
}

} // namespace hanu::runtime::core
