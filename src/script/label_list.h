// Labels of one checked text (TLabelList): name → the scan position just after the
// label's ':'. A second label of the same name is ignored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace hanu::script {

class TLabelList {
public:
    void add(std::string_view name, std::int32_t position);
    // The label's position, or -1 when there is no such label.
    std::int32_t find(std::string_view name) const;
    std::int32_t findUpper(const std::string& key) const;
    void clear() { items_.clear(); }

private:
    std::unordered_map<std::string, std::int32_t> items_;
    mutable std::string key_;
};

// The names of the project's windows, refilled from the project before every check;
// compared without regard to Latin letter case.
class TWindowNames {
public:
    template <typename Names> void assign(const Names& names) {
        items_.clear();
        ++revision_;
        for (const auto& name : names)
            add(name);
    }
    void add(std::string_view name);
    bool contains(std::string_view name) const;
    bool containsUpper(const std::string& key) const { return items_.count(key) != 0; }
    std::size_t size() const { return items_.size(); }
    // Changes whenever the list is refilled or grows.
    std::size_t revision() const { return revision_; }

private:
    std::unordered_map<std::string, std::string> items_; // upper-cased → as given
    std::size_t revision_ = 0;
    mutable std::string key_;
};

} // namespace hanu::script
