#include "cli/commands.h"

namespace hanu::cli {

// Each command group lives in a file of its own (cmd_<group>.cpp).
int runVersion(const Words& words);

const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {"version", "version                                      prints the version", runVersion},
    };
    return table;
}

} // namespace hanu::cli
