/*
 * Prints the tool's version after checking that no further words were given.
 */
#include "cli/cli.h"
#include "cli/commands.h"

#include <iostream>

namespace hanu::cli {

int runVersion(const Words& words) {
    Arguments(words, {}).expectPositional(0);
    std::cout << "hanuc 0.1\n";
    return kExitSuccess;
}

} // namespace hanu::cli
