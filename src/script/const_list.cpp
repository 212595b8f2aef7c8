/*
 * Stores each constant in a hash map under its upperName key, so find ignores Latin case and
 * findUpper skips the conversion.
 */
#include "script/const_list.h"

#include "script/names.h"

namespace hanu::script {

bool TConstList::add(std::string_view name, Value value, TTypeCode type) {
    // emplace leaves an existing entry untouched, so a repeated name keeps its first value.
    return items_.emplace(upperName(name), TConstItem{std::move(value), type}).second;
}

const TConstItem* TConstList::find(std::string_view name) const { return findUpper(upperName(name)); }

const TConstItem* TConstList::findUpper(const std::string& key) const {
    const auto found = items_.find(key);
    return found == items_.end() ? nullptr : &found->second;
}

} // namespace hanu::script
