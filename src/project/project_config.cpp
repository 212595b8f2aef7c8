// The project's configuration file (project name + ".cfg" beside the project file):
// inactive windows, the program icon, and the windows the built program does not load.
#include "project/io_object.h"

#include "platform/ini/ini_file.h"
#include "storage/file_bytes.h"

#include <algorithm>

namespace hanu::project {
namespace {

constexpr const char* kInactiveSection = "InActWnd";
constexpr const char* kIconSection = "Icon";
constexpr const char* kIconPathKey = "Path";
constexpr const char* kManualSection = "ManuCrtWnd";
constexpr const char* kInactiveValue = "1";
// The values of the manual-window keys are not read; they count up to this.
constexpr std::size_t kManualValueLimit = 99;

} // namespace

bool TInOutObject::ReadWindowConfig(const objects::Component& form) {
    if (!ProjectOpen())
        return true;
    try {
        const platform::IniFile config(Paths().ConfigFile());
        const std::string iconPath = config.ReadString(kIconSection, kIconPathKey, "");
        if (storage::FileExists(iconPath))
            IconFile = iconPath;
        return config.ReadString(kInactiveSection, WindowName(form), "0") != kInactiveValue;
    } catch (const std::exception&) {
        // An unreadable configuration counts as missing: the window is active.
        return true;
    }
}

void TInOutObject::ForgetInactive(const std::string& name) {
    const std::string path = Paths().ConfigFile();
    if (!ProjectOpen() || !storage::FileExists(path))
        return;
    try {
        platform::IniFile config(path);
        config.DeleteKey(kInactiveSection, name);
        if (config.modified())
            config.UpdateFile();
    } catch (const std::exception&) {
        // The next project save writes the section afresh.
    }
}

void TInOutObject::ReadManualWindows() {
    manualWindows_.clear();
    const std::string path = Paths().ConfigFile();
    if (!storage::FileExists(path)) {
        // No configuration yet: the next save writes every window and a new one.
        for (const auto& [name, record] : windows_.List())
            record->Modified = true;
        return;
    }
    try {
        const platform::IniFile config(path);
        for (const std::string& key : config.ReadSection(kManualSection))
            manualWindows_.insert(key);
    } catch (const std::exception&) {
        for (const auto& [name, record] : windows_.List())
            record->Modified = true;
    }
}

bool TInOutObject::ReplaceManualWindows(const std::vector<std::string>& names) {
    const bool changed = names.size() != manualWindows_.size() ||
                         std::any_of(names.begin(), names.end(),
                                     [this](const std::string& name) { return !manualWindows_.contains(name); });
    manualWindows_ = NameSet(names.begin(), names.end());
    return changed;
}

// WriteManualWindows and WriteWindowConfig of a project save, as the text of the new
// configuration file (the old one's other sections are kept).
void TInOutObject::WriteConfigInto(FileTransaction& transaction) const {
    const std::string path = Paths().ConfigFile();
    platform::IniFile config(path);
    config.EraseSection(kManualSection);
    std::size_t count = 0;
    for (const std::string& name : manualWindows_)
        config.WriteInteger(kManualSection, name, static_cast<long>(std::min(count++, kManualValueLimit)));
    config.EraseSection(kInactiveSection);
    for (const auto& [name, record] : windows_.List()) {
        if (!record->loaded())
            config.WriteString(kInactiveSection, name, kInactiveValue);
    }
    if (storage::FileExists(IconFile))
        config.WriteString(kIconSection, kIconPathKey, IconFile);
    transaction.Add(path, config.Text());
}

} // namespace hanu::project
