/*
 * Builds each project path by joining the project folder, or a given executable folder, with '/'
 * and a name converted by NativeName. The stored project name stays CP949 and is converted on each
 * call.
 */
#include "project/project_paths.h"

#include "project/window_names.h"

namespace hanu::project {
namespace {

constexpr std::string_view kDefaultProjectFolder = "Projects/myProject";
constexpr std::string_view kExecuteFolder = "Execute";
constexpr std::string_view kConfigExtension = "cfg";
constexpr std::string_view kProgramExtension = "exe";

// '/' is always inserted, so "P" and "a.qvp" give "P/a.qvp".
std::string Join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    path += '/';
    path += name;
    return path;
}

} // namespace

std::string ProjectPaths::DefaultFolder(const std::string& envDir) {
    // No separator is added here: "D:/env/" gives "D:/env/Projects/myProject".
    return envDir + std::string(kDefaultProjectFolder);
}

std::string ProjectPaths::NamedFile(std::string_view extension) const {
    // For project "demo", ConfigFile gives folder + "/demo.cfg"; ProjectFile differs only by
    // extension.
    return Join(folder_, NativeName(projectName_) + "." + std::string(extension));
}

std::string ProjectPaths::ProjectFile() const { return NamedFile(kProjectExtension); }

std::string ProjectPaths::ConfigFile() const { return NamedFile(kConfigExtension); }

std::string ProjectPaths::FileInFolder(std::string_view cp949Name) const {
    return Join(folder_, NativeName(cp949Name));
}

std::string ProjectPaths::ExecuteFolder() const { return Join(folder_, kExecuteFolder); }

std::string ProjectPaths::ProgramFile(const std::string& exePath) const {
    // The built program follows exePath rather than the project folder.
    return Join(exePath, NativeName(projectName_) + "." + std::string(kProgramExtension));
}

} // namespace hanu::project
