// What the project commands of hanuc share: the environment they run in and how they show
// the project's CP949 texts.
#pragma once

#include "project/project_session.h"

#include <string>
#include <string_view>

namespace hanu::cli {

// hanuc lives in the folder that holds Lib/main.lib, like the environment: it is EnvDir. The
// command line reads no settings file and has no person to ask.
project::EnvironmentInfo CommandLineEnvironment();

// A CP949 text of the project as UTF-8 for the terminal.
std::string Shown(std::string_view cp949);

} // namespace hanu::cli
