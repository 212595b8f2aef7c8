// The named constants of the language: one process-wide table keyed by the upper-cased
// name, filled once at start-up by the catalogue (RegisterConstant, script/method_list.h).
#pragma once

#include "script/type_codes.h"
#include "script/value.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace hanu::script {

struct TConstItem {
    Value value;
    TTypeCode type = kTypeNumber;
};

class TConstList {
public:
    // Adds a constant; a second registration of the same name is ignored (returns false).
    bool add(std::string_view name, Value value, TTypeCode type);
    // Finds a constant by name (Latin case ignored); nullptr when there is none.
    const TConstItem* find(std::string_view name) const;
    // The same for a name already upper-cased (upperName).
    const TConstItem* findUpper(const std::string& key) const;
    std::size_t size() const { return items_.size(); }
    // Calls visit(upper-cased name, constant) for every constant, in no particular order.
    template <typename Visit> void forEach(Visit visit) const {
        for (const auto& [key, item] : items_)
            visit(key, item);
    }

private:
    std::unordered_map<std::string, TConstItem> items_;
};

} // namespace hanu::script
