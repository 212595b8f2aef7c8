// rerez.ini, the environment's settings file in EnvDir. This is the one place that knows the
// file, its sections and its keys: the project model reads its folders, the icon and the
// help address from it and records there that the file types are registered; the options
// window writes the paths; the main window keeps the recent-projects list in it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::project {

// What the project model takes from the settings.
struct ProjectSettings {
    std::string prjPath; // without a trailing '/'
    std::string exePath;
    std::string iconFile;
    std::string helpUrl;
};

// What the options window writes.
struct PathSettings {
    std::string prjPath;
    std::string exePath;
    std::string backFile; // written only; the environment does not read it back
    std::string iconFile;
};

class SettingsFile {
public:
    static constexpr std::string_view kFileName = "rerez.ini";

    // The settings file in the environment's folder (EnvDir); an empty folder is the
    // current one.
    explicit SettingsFile(const std::string& envDir);
    const std::string& Path() const { return path_; }

    // The project model's settings: what the file lacks keeps its value in `defaults`, and
    // a file that cannot be read gives the defaults. While the file types are not recorded
    // as registered, calls `registerFileTypes` and records that they are; when that cannot
    // be written, registration is tried again at the next start. Never throws.
    ProjectSettings ReadProjectSettings(ProjectSettings defaults,
                                        const std::function<void()>& registerFileTypes) const;

    // Writes the options window's four paths. Throws std::runtime_error with the system's
    // message when the file cannot be read or written; it is unchanged then.
    void WritePaths(const PathSettings& paths) const;

    // The recent-projects list: the non-empty entries 0 … capacity − 1 in order; empty when
    // the file cannot be read.
    std::vector<std::string> ReadRecentProjects(std::size_t capacity) const;
    // Writes each path under its position. False when the file cannot be written; it keeps
    // its old list then.
    bool WriteRecentProjects(const std::vector<std::string>& paths) const;

private:
    std::string path_;
};

} // namespace hanu::project
