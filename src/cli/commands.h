// The commands of hanuc. Each takes the words after its own name and returns the exit code.
#pragma once

#include <string>
#include <vector>

namespace hanu::cli {

using Words = std::vector<std::string>;

struct Command {
    const char* name;
    const char* usage; // one or more lines, shown by "hanuc --help"
    int (*run)(const Words& words);
};

// The command table, in the order "hanuc --help" lists it.
const std::vector<Command>& commands();

} // namespace hanu::cli
