/*
 * Builds the command line's environment from the running executable's own path, and turns CP949
 * project texts into UTF-8 for display.
 */
#include "cli/project_environment.h"

#include "platform/codepage.h"

#include <filesystem>

namespace hanu::cli {

project::EnvironmentInfo CommandLineEnvironment() {
    project::EnvironmentInfo environment;
    std::error_code error;
    // If /proc/self/exe cannot be read, the path is left empty instead of raising an error.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    environment.executablePath = error ? std::string() : self.string();
    environment.envDir = project::EnvDirOf(environment.executablePath);
    environment.useSettings = false;
    return environment;
}

std::string Shown(std::string_view cp949) { return platform::codepage::cp949ToUtf8Lossy(cp949); }

} // namespace hanu::cli
