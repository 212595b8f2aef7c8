/*
 * Answers lookups, listings and edits over one map from window name to owned TIOForm record.
 * Lookups by name use the map's case-insensitive order, while lookups by record scan the map
 * comparing pointers. FindByQualifiedName builds on FindWindow, which builds on Find.
 */
#include "project/window_registry.h"

namespace hanu::project {

TIOForm* WindowRegistry::Find(std::string_view name) const {
    const auto it = windows_.find(name);
    return it == windows_.end() ? nullptr : it->second.get();
}

objects::Component* WindowRegistry::FindWindow(std::string_view name) const {
    const TIOForm* record = Find(name);
    return record ? record->Form.get() : nullptr;
}

objects::Component* WindowRegistry::FindByQualifiedName(std::string_view name) const {
    // Only the first '.' splits: "w.a.b" seeks an object whose QVName is "a.b", and that name
    // compares exactly, unlike the window name.
    const std::size_t point = name.find('.');
    if (point == std::string_view::npos)
        return FindWindow(name);
    objects::Component* window = FindWindow(name.substr(0, point));
    if (!window)
        return nullptr;
    const std::string_view objectName = name.substr(point + 1);
    for (const auto& object : window->components()) {
        if (object->QVName() == objectName)
            return object.get();
    }
    return nullptr;
}

std::string WindowRegistry::NameOf(const TIOForm& record) const {
    // Linear scan by pointer identity, since the map is keyed by name.
    for (const auto& [name, value] : windows_) {
        if (value.get() == &record)
            return name;
    }
    return {};
}

std::vector<std::string> WindowRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, record] : windows_)
        names.push_back(name);
    return names;
}

std::vector<std::string> WindowRegistry::LoadedNames() const {
    std::vector<std::string> names;
    for (const auto& [name, record] : windows_) {
        if (record->loaded())
            names.push_back(name);
    }
    return names;
}

std::string WindowRegistry::UniqueName(std::string_view prefix) const {
    // Example: prefix "Form" with "Form0" and "form1" filed gives "Form2", because filed names
    // match regardless of case.
    for (int n = 0;; ++n) {
        std::string name = std::string(prefix) + std::to_string(n);
        if (!windows_.contains(name))
            return name;
    }
}

TIOForm* WindowRegistry::LastLoaded() const {
    TIOForm* last = nullptr;
    // Scans the whole list and keeps the final match.
    for (const auto& [name, record] : windows_) {
        if (record->loaded())
            last = record.get();
    }
    return last;
}

TIOForm& WindowRegistry::RecordFor(const std::string& name) {
    // operator[] inserts a null pointer for a new name, which is then filled.
    auto& record = windows_[name];
    if (!record)
        record = std::make_unique<TIOForm>();
    return *record;
}

bool WindowRegistry::Rename(const std::string& oldName, const std::string& newName) {
    // The node is extracted and reinserted, not copied, so the TIOForm keeps its address.
    auto node = windows_.extract(oldName);
    if (node.empty())
        return false;
    // A case-only rename skips the clash check; while extracted, the record cannot clash with
    // itself.
    if (!SameName(oldName, newName) && windows_.contains(newName)) {
        windows_.insert(std::move(node));
        return false;
    }
    if (node.mapped()->Form)
        node.mapped()->Form->SetQVName(newName);
    node.key() = newName;
    windows_.insert(std::move(node));
    return true;
}

bool WindowRegistry::Remove(const TIOForm& record) {
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
        if (it->second.get() == &record) {
            // Erasing destroys the record, so `record` dangles once this returns true.
            windows_.erase(it);
            return true;
        }
    }
    return false;
}

} // namespace hanu::project
