/*
 * Reads and writes the environment's settings file through an INI object opened afresh on each
 * call, so nothing is cached between calls. Reads fall back to defaults, or to an empty list, on
 * any exception; WritePaths alone lets errors reach the caller. The recent-projects list is stored
 * as Reopen0, Reopen1 … in the Opened section.
 */
#include "project/settings_file.h"

#include "platform/ini/ini_file.h"

#include <filesystem>
#include <stdexcept>

namespace hanu::project {
namespace {

constexpr const char* kPathSection = "Path";
constexpr const char* kPrjPathKey = "PrjPath";
constexpr const char* kExePathKey = "ExePath";
constexpr const char* kIconFileKey = "IconFile";
constexpr const char* kBackFileKey = "BackFile";
constexpr const char* kRegKey = "Reg";
constexpr const char* kHelpSection = "Help";
constexpr const char* kUrlKey = "URL";
constexpr const char* kOpenedSection = "Opened";
constexpr const char* kReopenKeyPrefix = "Reopen";

std::string WithoutTrailingSlash(std::string path) {
    // Keeps a lone '/' as the root: "/a/b//" becomes "/a/b", while "/" stays "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// Position 0 gives "Reopen0", position 9 gives "Reopen9".
std::string ReopenKey(std::size_t position) { return kReopenKeyPrefix + std::to_string(position); }

} // namespace

SettingsFile::SettingsFile(const std::string& envDir)
    : path_((std::filesystem::path(envDir) / kFileName).string()) {}

ProjectSettings SettingsFile::ReadProjectSettings(ProjectSettings defaults,
                                                  const std::function<void()>& registerFileTypes) const {
    ProjectSettings values = defaults;
    try {
        platform::IniFile settings(path_);
        // The value read, or the default, loses its trailing slashes, so the default is normalised
        // too.
        values.prjPath = WithoutTrailingSlash(settings.ReadString(kPathSection, kPrjPathKey, values.prjPath));
        values.exePath = settings.ReadString(kPathSection, kExePathKey, values.exePath);
        // The icon file and help address default to empty, not to the values passed in `defaults`.
        values.iconFile = settings.ReadString(kPathSection, kIconFileKey, "");
        values.helpUrl = settings.ReadString(kHelpSection, kUrlKey, "");
        // The callback runs only while Reg is false or absent; Reg is then set and the file
        // rewritten, so later starts skip the callback.
        if (!settings.ReadBool(kPathSection, kRegKey, false)) {
            if (registerFileTypes)
                registerFileTypes();
            settings.WriteBool(kPathSection, kRegKey, true);
            settings.UpdateFile();
        }
    } catch (const std::exception&) {
        // What cannot be read keeps its default; what cannot be written is tried again at
        // the next start.
    }
    return values;
}

void SettingsFile::WritePaths(const PathSettings& paths) const {
    platform::IniFile settings(path_);
    settings.WriteString(kPathSection, kPrjPathKey, paths.prjPath);
    settings.WriteString(kPathSection, kExePathKey, paths.exePath);
    settings.WriteString(kPathSection, kBackFileKey, paths.backFile);
    settings.WriteString(kPathSection, kIconFileKey, paths.iconFile);
    settings.UpdateFile();
}

std::vector<std::string> SettingsFile::ReadRecentProjects(std::size_t capacity) const {
    std::vector<std::string> paths;
    try {
        const platform::IniFile settings(path_);
        for (std::size_t i = 0; i < capacity; ++i) {
            // Missing and empty entries are skipped, so gaps close up and the list can be shorter
            // than capacity.
            if (auto value = settings.ReadValue(kOpenedSection, ReopenKey(i)); value && !value->empty())
                paths.push_back(std::move(*value));
        }
    } catch (const std::exception&) {
        // A read error also drops entries already collected, so the result is all or nothing.
        paths.clear();
    }
    return paths;
}

bool SettingsFile::WriteRecentProjects(const std::vector<std::string>& paths) const {
    try {
        platform::IniFile settings(path_);
        // Only positions 0 … size − 1 are written; any higher Reopen entries already in the file
        // are left as they are.
        for (std::size_t i = 0; i < paths.size(); ++i)
            settings.WriteString(kOpenedSection, ReopenKey(i), paths[i]);
        // The file is rewritten only when the INI object reports a change.
        if (settings.modified())
            settings.UpdateFile();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace hanu::project
