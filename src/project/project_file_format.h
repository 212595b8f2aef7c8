// The lines of a project file: the init commands as one record, the project-name line,
// and one window line per window.
#pragma once

#include <string>
#include <vector>

namespace hanu::project {

// _프로젝트명: "NAME";
std::string ProjectLineOfName(const std::string& name);
// _창읽어("FILE"); with the file's name without its folder (empty for a window never saved).
std::string WindowLineOfFile(const std::string& fileName);
// Splits a project file's lines into the init commands and the command part (which starts
// at the project-name line). False when there is no project-name line.
bool SplitProjectFile(const std::vector<std::string>& lines, std::string& initCommands,
                      std::vector<std::string>& commandLines);

} // namespace hanu::project
