// hanuc: the command-line tool. UTF-8 output; exit 0 success, 1 the work found errors,
// 2 usage or file errors with a one-line message.
#include "cli/cli.h"
#include "cli/commands.h"
#include "platform/codepage.h"
#include "storage/storage_error.h"

#include <cstring>
#include <exception>
#include <iostream>

namespace {

void printUsage(std::ostream& out) {
    out << "usage: hanuc COMMAND ...\n";
    for (const auto& command : hanu::cli::commands())
        out << "  hanuc " << command.usage << "\n";
}

} // namespace

int main(int argc, char** argv) {
    using namespace hanu::cli;
    if (argc < 2) {
        printUsage(std::cerr);
        return kExitUsageOrFile;
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        printUsage(std::cout);
        return kExitSuccess;
    }
    for (const auto& command : commands()) {
        if (command.name != std::string(argv[1]))
            continue;
        try {
            return command.run(Words(argv + 2, argv + argc));
        } catch (const Failure& e) {
            std::cerr << "hanuc " << command.name << ": " << e.what() << "\n";
        } catch (const hanu::storage::StorageError& e) {
            // Container and coder errors are CP949 texts like every text of the core.
            std::cerr << "hanuc " << command.name << ": " << hanu::platform::codepage::cp949ToUtf8Lossy(e.what()) << "\n";
        } catch (const std::exception& e) {
            std::cerr << "hanuc " << command.name << ": " << e.what() << "\n";
        }
        return kExitUsageOrFile;
    }
    std::cerr << "hanuc: unknown command " << argv[1] << " (see hanuc --help)\n";
    return kExitUsageOrFile;
}
