// The project's windows: one record (TIOForm) per window, filed under the window's name.
// The list is sorted and names compare without regard to Latin letter case, so one name
// never stands for two windows.
#pragma once

#include "objects/component.h"
#include "project/io_form.h"
#include "project/window_names.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::project {

using WindowMap = std::map<std::string, std::unique_ptr<TIOForm>, NameLess>;

class WindowRegistry {
public:
    const WindowMap& List() const { return windows_; }
    bool empty() const { return windows_.empty(); }
    bool contains(std::string_view name) const { return windows_.contains(name); }

    TIOForm* Find(std::string_view name) const;
    // The loaded window of that name; null for an unknown or inactive window.
    objects::Component* FindWindow(std::string_view name) const;
    // "window" or "window.object": the object whose QVName is exactly the rest, searched
    // in creation order among everything the window owns.
    objects::Component* FindByQualifiedName(std::string_view name) const;
    // The name a record is filed under; empty for a record that is not in the list.
    std::string NameOf(const TIOForm& record) const;

    // Every window's name, and the loaded windows' names, in list order.
    std::vector<std::string> Names() const;
    std::vector<std::string> LoadedNames() const;
    // `prefix` followed by 0, 1, 2, …: the first that names no window.
    std::string UniqueName(std::string_view prefix) const;
    // The last loaded window in list order, or null.
    TIOForm* LastLoaded() const;

    // The record of that name, added empty when there is none.
    TIOForm& RecordFor(const std::string& name);
    // Re-files a record under a new name and renames its window. False when there is no
    // such record or the new name belongs to another window.
    bool Rename(const std::string& oldName, const std::string& newName);
    // Takes the record out of the list (it is destroyed). False when it is not filed there.
    bool Remove(const TIOForm& record);
    void Clear() { windows_.clear(); }

private:
    WindowMap windows_;
};

} // namespace hanu::project
