#include "shell/recent_projects.h"

#include <algorithm>
#include <cctype>

namespace hanu::shell {
namespace {

constexpr const char* kSection = "Opened";
constexpr const char* kKeyPrefix = "Reopen";

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c < 0x80 ? static_cast<char>(std::toupper(c)) : static_cast<char>(c); });
    return text;
}

std::string keyOf(std::size_t position) { return kKeyPrefix + std::to_string(position); }

} // namespace

void RecentProjects::Load(const platform::IniFile& settings) {
    paths_.clear();
    for (int i = 0; i < kCapacity; ++i)
        if (auto value = settings.ReadValue(kSection, keyOf(static_cast<std::size_t>(i))); value && !value->empty())
            paths_.push_back(*value);
}

void RecentProjects::Save(platform::IniFile& settings) const {
    for (std::size_t i = 0; i < paths_.size(); ++i)
        settings.WriteString(kSection, keyOf(i), paths_[i]);
}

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
    return "&" + std::to_string(position) + " " + paths_.at(position);
}

} // namespace hanu::shell
