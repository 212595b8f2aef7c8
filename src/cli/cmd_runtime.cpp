#include "cli/cli.h"
#include "cli/commands.h"
#include "runtime/core/coverage/completeness.h"

#include <iostream>

namespace hanu::cli {

// hanuc runtime missing: the catalogue keys the runtime has no handler for yet.
int runRuntime(const Words& words) {
    const Arguments arguments(words, {});
    arguments.expectPositional(1);
    if (arguments.at(0, "a runtime command") != "missing")
        throw Failure("unknown runtime command: " + arguments.at(0, "a runtime command"));
    std::cout << runtime::core::CompletenessText(runtime::core::ComputeCompleteness());
    return kExitSuccess;
}

} // namespace hanu::cli
