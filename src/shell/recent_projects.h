// The recent-projects list of the main window: at most seven project files, newest first,
// kept in rerez.ini (section "Opened", keys "Reopen0" … "Reopen6").
#pragma once

#include "platform/ini/ini_file.h"

#include <functional>
#include <string>
#include <vector>

namespace hanu::shell {

class RecentProjects {
public:
    static constexpr int kCapacity = 7;

    // Reads every non-empty key Reopen0 … Reopen6 in order.
    void Load(const platform::IniFile& settings);
    // Writes every item's path to Reopen + its position.
    void Save(platform::IniFile& settings) const;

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
