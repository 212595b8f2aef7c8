/*
 * TMemberIndex keeps two maps keyed by upper-cased names: object to class name, and
 * "OBJECT.FUNCTION" to an owned method entry.
 */
#include "script/project_view.h"

#include "script/names.h"

namespace hanu::script {

void TMemberIndex::clear() {
    objects_.clear();
    functions_.clear();
}

void TMemberIndex::addObject(std::string_view objectName, std::string_view className) {
    // Assignment overwrites, so re-adding an object replaces its class.
    objects_[upperName(objectName)] = std::string(className);
}

void TMemberIndex::addFunction(std::string_view functionObjectName, std::string_view functionName,
                               script::TMethodItem entry) {
    std::string key = upperName(functionObjectName);
    key += '.';
    key += upperName(functionName);
    // try_emplace keeps the first entry for a key; later ones are dropped. The unique_ptr keeps
    // pointers from findFunction stable across rehashing.
    functions_.try_emplace(std::move(key), std::make_unique<script::TMethodItem>(std::move(entry)));
}

const std::string* TMemberIndex::classOfObject(std::string_view objectName) const {
    const auto found = objects_.find(upperName(objectName));
    return found == objects_.end() ? nullptr : &found->second;
}

script::TMethodItem* TMemberIndex::findFunction(std::string_view functionObjectName,
                                                 std::string_view functionName) const {
    // The key is built exactly as in addFunction: ("btn", "go") becomes "BTN.GO".
    std::string key = upperName(functionObjectName);
    key += '.';
    key += upperName(functionName);
    const auto found = functions_.find(key);
    return found == functions_.end() ? nullptr : found->second.get();
}

} // namespace hanu::script
