// How the running program was asked to behave for tools and tests: HANURUN_ERRORS=stderr
// prints run-time errors and the runtime's own messages on standard error instead of
// showing boxes; HANURUN_TRACE=1 prints W.O(E) at the start of every event invocation;
// HANURUN_REPLAY=FILE names a replay script.
#pragma once

#include <string>

namespace hanu::runtime::host {

struct RunSettings {
    bool errorsToStderr = false;
    bool trace = false;
    std::string replayFile;

    static RunSettings FromEnvironment();
};

} // namespace hanu::runtime::host
