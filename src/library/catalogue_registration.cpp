/*
 * Registers a catalogue with the checker: each entry goes into the method list with a callback
 * from one CatalogueCallbacks, and each constant goes into the constant table with its value and
 * type code. Entries are registered in catalogue order and constants after all entries. Entries of
 * the same shape and type are handed the same callback, because they share the one
 * CatalogueCallbacks made for the pass.
 */
#include "library/catalogue_registration.h"
#include "library/catalogue_callbacks.h"

#include <array>

namespace hanu::library {
namespace {

// An argument-less entry is registered with this single kTypeNone list.
const std::array<TTypeCode, 1> kNoArguments = {script::kTypeNone};

// The argument types as the registry takes them: the list itself, or the no-arguments
// marker, with the highest index used.
std::pair<std::span<const TTypeCode>, int> argumentsOf(const CatalogueEntry& entry) {
    // Three argument types give highest index 2. No arguments give the marker with 0, so a
    // one-argument entry differs from an argument-less one only in its list.
    if (entry.argTypes.empty())
        return {kNoArguments, 0};
    return {entry.argTypes, static_cast<int>(entry.argTypes.size()) - 1};
}

void registerEntry(const CatalogueEntry& entry, CatalogueCallbacks& callbacks, TMethodList& methods) {
    const auto key = entry.key();
    switch (entry.kind) {
    case EntryKind::Function: {
        const auto [types, highest] = argumentsOf(entry);
        // Functions whose row says none get the callback that leaves the result untouched.
        methods.RegisterFunction(key, entry.resultReported ? callbacks.function(entry.resultType) : callbacks.nothing(),
                                 types, highest);
        break;
    }
    case EntryKind::Procedure: {
        const auto [types, highest] = argumentsOf(entry);
        methods.RegisterProcedure(key, callbacks.nothing(), types, highest);
        break;
    }
    case EntryKind::Property: {
        // A property is registered with its assign type as its single argument, which is kTypeNone
        // for a readonly property. The callback reports the read type.
        const std::array<TTypeCode, 1> type = {entry.assignType};
        methods.RegisterProperty(key, callbacks.property(entry.resultType), type, 0);
        break;
    }
    }
}

Value constantValue(const ConstantValue& value) {
    // A number constant becomes a numeric Value; anything else must hold the text alternative.
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return Value(*number);
    return Value(std::get<std::string>(value));
}

} // namespace

void RegisterCatalogue(const Catalogue& catalogue, TMethodList& methods, script::TConstList& constants) {
    CatalogueCallbacks callbacks;
    for (const auto& entry : catalogue.entries)
        registerEntry(entry, callbacks, methods);
    for (const auto& constant : catalogue.constants)
        RegisterConstant(constants, constant.name, constantValue(constant.value), constant.type);
}

void RegisterBuiltInCatalogue(TMethodList& methods, script::TConstList& constants) {
    RegisterCatalogue(readBuiltInCatalogue(), methods, constants);
}

} // namespace hanu::library
