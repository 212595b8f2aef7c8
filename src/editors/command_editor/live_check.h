// The quiet check while typing: the text is checked in the same context as "문법 검사"
// but by a checker of its own (its own global variables and error list), so nothing of the
// shared checker, the error window or the designed windows is touched. The first fault's
// line and report line are the result.
#pragma once

#include "objects/component.h"
#include "objects/identifiers.h"

#include <memory>
#include <string>

namespace hanu::project {
class TInOutObject;
}
namespace hanu::script {
class ScriptSystem;
}

namespace hanu::editors {

struct LiveFault {
    int line = 0;       // 1-based line of the edited text; 0: no fault
    std::string report; // the report line as the error window would show it (CP949)
};

struct LiveSnapshot {
    objects::Component* window = nullptr;
    objects::Component* object = nullptr;
    objects::EventId event = objects::event::NoEvent;
    int slot = 0;            // a user function's slot
    std::string text;        // CP949
    std::string head;        // a user function's edited declaration line (CP949)
    std::string initCommands; // the project's init commands at the time (CP949)
};

class LiveCheck {
public:
    explicit LiveCheck(project::TInOutObject& project);
    ~LiveCheck();
    LiveCheck(const LiveCheck&) = delete;
    LiveCheck& operator=(const LiveCheck&) = delete;

    LiveFault Run(const LiveSnapshot& snapshot);

private:
    project::TInOutObject& project_;
    std::unique_ptr<script::ScriptSystem> system_;
};

} // namespace hanu::editors
