/*
 * Owns every entry through a unique_ptr in a map keyed by upper-cased name, so a returned
 * TMethodItem reference stays put as the map grows. All Register overloads end in add; the
 * initializer-list forms pass the list's last index as highestIndex. The free helpers serve
 * callbacks and the checker: constant registration, call-mode tests, argument matching and
 * ready-made fixed-result callbacks.
 */
#include "script/method_list.h"

#include "script/names.h"

#include <algorithm>

namespace hanu::script {

TMethodItem& TMethodList::add(TTokenKind kind, std::string_view name, TMethodCallback callback,
                              std::span<const TTypeCode> types, int highestIndex) {
    auto item = std::make_unique<TMethodItem>();
    item->kind = kind;
    item->callback = std::move(callback);
    // Example: types {A, B, C} with highestIndex 2 give argCount 3 and copy all three.
    // highestIndex 30 clamps to 20, giving 21, but copying still stops at types.size(). A negative
    // highestIndex gives argCount 1, and slots past the given types stay 0.
    if (!types.empty() && types[0] != kTypeNone) {
        const int last = std::clamp(highestIndex, 0, kMaxArguments - 1);
        item->argCount = last + 1;
        for (int i = 0; i < item->argCount && static_cast<std::size_t>(i) < types.size(); ++i)
            item->argTypes[static_cast<std::size_t>(i)] = types[static_cast<std::size_t>(i)];
    } else if (!types.empty()) {
        item->argTypes[0] = types[0];
    }
    // On a duplicate the new item, with its moved-in callback, is destroyed and the registry is
    // unchanged before the throw.
    auto [where, inserted] = items_.emplace(upperName(name), std::move(item));
    if (!inserted)
        throw DuplicateRegistration("the built-in name is registered twice: " + std::string(name));
    return *where->second;
}

TMethodItem& TMethodList::RegisterFunction(std::string_view name, TMethodCallback callback,
                                           std::span<const TTypeCode> types, int highestIndex) {
    return add(tkFunction, name, std::move(callback), types, highestIndex);
}

TMethodItem& TMethodList::RegisterProcedure(std::string_view name, TMethodCallback callback,
                                            std::span<const TTypeCode> types, int highestIndex) {
    return add(tkProcedure, name, std::move(callback), types, highestIndex);
}

TMethodItem& TMethodList::RegisterProperty(std::string_view name, TMethodCallback callback,
                                           std::span<const TTypeCode> types, int highestIndex) {
    return add(tkProperty, name, std::move(callback), types, highestIndex);
}

TMethodItem& TMethodList::RegisterFunction(std::string_view name, TMethodCallback callback,
                                           std::initializer_list<TTypeCode> types) {
    // An empty list passes -1 as highestIndex, but with no types neither branch in add runs, so
    // argCount stays 0.
    return RegisterFunction(name, std::move(callback), std::span(types.begin(), types.size()),
                            static_cast<int>(types.size()) - 1);
}

TMethodItem& TMethodList::RegisterProcedure(std::string_view name, TMethodCallback callback,
                                            std::initializer_list<TTypeCode> types) {
    return RegisterProcedure(name, std::move(callback), std::span(types.begin(), types.size()),
                             static_cast<int>(types.size()) - 1);
}

TMethodItem& TMethodList::RegisterProperty(std::string_view name, TMethodCallback callback, TTypeCode type) {
    // One code and highestIndex 0 give argCount 1, or 0 when the code is kTypeNone.
    const TTypeCode types[] = {type};
    return RegisterProperty(name, std::move(callback), types, 0);
}

TMethodItem* TMethodList::Find(std::string_view name) const {
    // key_ is one shared buffer, so Find, and SetCallback through it, must not run concurrently.
    upperNameInto(name, key_);
    return FindUpper(key_);
}

TMethodItem* TMethodList::FindUpper(const std::string& key) const {
    const auto found = items_.find(key);
    return found == items_.end() ? nullptr : found->second.get();
}

bool TMethodList::SetCallback(std::string_view name, TMethodCallback callback) {
    TMethodItem* item = Find(name);
    if (item == nullptr)
        return false;
    item->callback = std::move(callback);
    return true;
}

void RegisterConstant(TConstList& constants, std::string_view name, Value value, TTypeCode type) {
    constants.add(name, std::move(value), type);
}

// Only numeric values count: 1028 or 1028.0 match cmReportType, a string does not.
bool IsCallMode(const Value& arg, std::int32_t mode) {
    const auto kind = arg.kind();
    return (kind == Value::Kind::Integer || kind == Value::Kind::Double) && arg.toNumber() == mode;
}

bool ArgumentMatches(TTypeCode registered, TTypeCode actual) {
    return argumentClass(registered) == argumentClass(actual);
}

TMethodCallback ReportResult(TTypeCode type, Value value) {
    // The value is captured once, so every call reports the same value. item is reset so that no
    // object from an earlier use of the token remains.
    return [type, value = std::move(value)](ScriptObject*, TMethodArgs&, TToken& result) {
        result.kind = static_cast<TTokenKind>(type);
        result.value = value;
        result.item = std::monostate{};
    };
}

TMethodCallback ReportProperty(TTypeCode type, Value value) {
    return [type, value = std::move(value)](ScriptObject*, TMethodArgs& args, TToken& result) {
        // In any other mode, cmSetValue included, the result is left untouched.
        if (IsCallMode(args[1], cmReportType)) {
            result.kind = static_cast<TTokenKind>(type);
            result.value = value;
            result.item = std::monostate{};
        }
    };
}

} // namespace hanu::script
