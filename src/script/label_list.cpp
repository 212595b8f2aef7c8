/*
 * Keeps label positions and window names in maps keyed by upperName, so lookups ignore Latin
 * letter case. find and contains upper-case the name into a reusable mutable buffer before the
 * lookup.
 */
#include "script/label_list.h"

#include "script/names.h"

namespace hanu::script {

void TLabelList::add(std::string_view name, std::int32_t position) { items_.try_emplace(upperName(name), position); }

std::int32_t TLabelList::find(std::string_view name) const {
    if (items_.empty())
        return -1;
    upperNameInto(name, key_);
    return findUpper(key_);
}

std::int32_t TLabelList::findUpper(const std::string& key) const {
    const auto found = items_.find(key);
    return found == items_.end() ? -1 : found->second;
}

void TWindowNames::add(std::string_view name) {
    // revision rises on every add, even when the name is already present and nothing is inserted.
    ++revision_;
    items_.try_emplace(upperName(name), std::string(name));
}

bool TWindowNames::contains(std::string_view name) const {
    if (items_.empty())
        return false;
    upperNameInto(name, key_);
    return items_.count(key_) != 0;
}

} // namespace hanu::script
