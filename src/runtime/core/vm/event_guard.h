// Which events may start now. A firing of an (object, event) pair while an invocation of
// that pair is active (running, or suspended at a yield point) is dropped, which stops timer
// storms under a modal box and an event re-firing itself; firings the program asks for
// (사건실행해, 클릭해, 눌러) nest. Pairs the error box disabled never fire again, and at most
// kMaxEventDepth event invocations nest.
#pragma once

#include "runtime/core/value/value.h"

#include <set>
#include <utility>
#include <vector>

namespace hanu::runtime::core {

constexpr int kMaxEventDepth = 64;

class EventGuard {
public:
    enum class Admission { Run, Dropped, Disabled, TooDeep };

    // Whether the pair may run now; Run also enters it (leave() must follow).
    Admission enter(ObjectHandle object, int eventId, bool requestedByProgram = false);
    void leave(ObjectHandle object, int eventId);
    // "이 사건 멈춤": the pair never fires again in this run.
    void disable(ObjectHandle object, int eventId) { disabled_.insert({object, eventId}); }
    void enable(ObjectHandle object, int eventId) { disabled_.erase({object, eventId}); }
    int depth() const { return static_cast<int>(active_.size()); }

    // Enters on construction when admitted and leaves on destruction.
    class Entry {
    public:
        Entry(EventGuard& guard, ObjectHandle object, int eventId, bool requestedByProgram = false);
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        Admission admission() const { return admission_; }
        bool admitted() const { return admission_ == Admission::Run; }

    private:
        EventGuard& guard_;
        ObjectHandle object_;
        int eventId_;
        Admission admission_;
    };

private:
    std::vector<std::pair<ObjectHandle, int>> active_;
    std::set<std::pair<ObjectHandle, int>> disabled_;
};

} // namespace hanu::runtime::core
