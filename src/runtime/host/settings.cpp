/*
 * Reads the HANURUN_ variables into RunSettings. Only the exact values "stderr" and "1" switch
 * errors and tracing, and an unset replay variable leaves replayFile empty.
 */
#include "runtime/host/settings.h"

#include <cstdlib>
#include <string_view>

namespace hanu::runtime::host {

RunSettings RunSettings::FromEnvironment() {
    RunSettings settings;
    const auto variable = [](const char* name) -> std::string_view {
        const char* value = std::getenv(name);
        return value ? std::string_view(value) : std::string_view();
    };
    settings.errorsToStderr = variable("HANURUN_ERRORS") == "stderr";
    settings.trace = variable("HANURUN_TRACE") == "1";
    settings.replayFile = std::string(variable("HANURUN_REPLAY"));
    return settings;
}

} // namespace hanu::runtime::host
