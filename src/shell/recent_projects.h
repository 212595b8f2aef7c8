// The recent-projects list of the main window: at most seven project files, newest first,
// kept in the settings file.
#pragma once

#include "project/settings_file.h"

#include <functional>
#include <string>
#include <vector>

namespace hanu::shell {

class RecentProjects {
public:
    static constexpr int kCapacity = 7;

    // Reads the list; an unreadable settings file gives an empty list.
    void Load(const project::SettingsFile& settings);
    // Writes every item's path under its position. A settings file that cannot be written
    // keeps its old list (false).
    bool Save(const project::SettingsFile& settings) const;

    // Adds a project file at the top when it is not listed yet (compared in upper case) and
    // exists; the oldest falls out when the list is full. A listed project keeps its place.
    // Returns whether the list changed.
    bool Add(const std::string& path, const std::function<bool(const std::string&)>& exists);

    const std::vector<std::string>& paths() const { return paths_; }
    bool empty() const { return paths_.empty(); }
    // "&" + position + " " + path.
    std::string Caption(std::size_t position) const;

private:
    std::vector<std::string> paths_;
};

} // namespace hanu::shell
