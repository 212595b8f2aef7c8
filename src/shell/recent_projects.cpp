/*
 * Keeps the recent-projects list newest first and at most kCapacity long, loads and saves it
 * through the settings file, and builds the numbered menu captions.
 */
#include "shell/recent_projects.h"

#include <algorithm>
#include <cctype>

namespace hanu::shell {
namespace {

// Only bytes below 0x80 are upper-cased; higher bytes, as in CP949 characters, are kept, so
// comparisons ignore case for ASCII letters only.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c < 0x80 ? static_cast<char>(std::toupper(c)) : static_cast<char>(c); });
    return text;
}

} // namespace

void RecentProjects::Load(const project::SettingsFile& settings) {
    paths_ = settings.ReadRecentProjects(static_cast<std::size_t>(kCapacity));
}

bool RecentProjects::Save(const project::SettingsFile& settings) const { return settings.WriteRecentProjects(paths_); }

// A path already listed in any ASCII case stays where it is and gives false, as does a file that
// does not exist; when the list is full, the last (oldest) entry is dropped before the new path
// goes to the front.
bool RecentProjects::Add(const std::string& path, const std::function<bool(const std::string&)>& exists) {
    const std::string key = upper(path);
    if (std::any_of(paths_.begin(), paths_.end(), [&](const std::string& p) { return upper(p) == key; }))
        return false;
    if (!exists(path))
        return false;
    if (paths_.size() >= static_cast<std::size_t>(kCapacity))
        paths_.pop_back();
    paths_.insert(paths_.begin(), path);
    return true;
}

std::string RecentProjects::Caption(std::size_t position) const {
    // Position 0 with path "C:\a.prj" gives "&0 C:\a.prj"; at throws out_of_range for a position
    // at or past the end.
    return "&" + std::to_string(position) + " " + paths_.at(position);
}

} // namespace hanu::shell
