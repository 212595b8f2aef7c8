// Variables (TVarItem in a TVarList): the globals declared by the initialisation
// commands and the locals of one checked text. A variable is a scalar or an array of up
// to 11 dimensions.
#pragma once

#include "script/type_codes.h"
#include "script/value.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace hanu::script {

constexpr std::size_t kMaxDimensions = 11;

struct TVarItem {
    std::string name; // as declared
    TTypeCode type = kTypeNumber;
    Value value;
    // Dimension sizes; the list ends at the first 0 (a scalar has 0 first).
    std::array<std::int32_t, kMaxDimensions> dims{};

    bool isArray() const { return dims[0] != 0; }
    std::size_t dimensionCount() const;
    // The array's highest element index N = the product of the sizes (saturating).
    std::int64_t highIndex() const;
    // The array value (nullptr for a scalar).
    TArray* array() const;
};

// The product of the dimension sizes, saturated far below the 64-bit limit.
std::int64_t productOfSizes(std::span<const std::int32_t> sizes);

class TVarList {
public:
    // Creates a variable without initial value: a scalar starts at 0 (numbers), false
    // (truth values) or the empty string; an array gets elements 0..N, N being the
    // product of the sizes. A second variable of the same name is ignored (returns the
    // existing one).
    TVarItem& create(std::string_view name, TTypeCode type, std::span<const std::int32_t> dims = {});
    // Creates a variable with an initial value: a scalar takes it, an array's elements
    // are all set to it.
    TVarItem& createWithValue(std::string_view name, TTypeCode type, std::span<const std::int32_t> dims, Value value);
    TVarItem* find(std::string_view name) const;
    TVarItem* findUpper(const std::string& key) const;
    // Calls visit(variable) for every variable, in no particular order.
    template <typename Visit> void forEach(Visit visit) {
        for (auto& entry : items_)
            visit(entry.second);
    }
    void clear() { items_.clear(); }
    // Makes room for this many variables at once, so that declaring them rehashes nothing.
    void reserve(std::size_t count) { items_.reserve(count); }
    std::size_t size() const { return items_.size(); }

private:
    TVarItem* insert(std::string_view name, TTypeCode type, std::span<const std::int32_t> dims, bool& created);

    // Upper-cased name → variable; the map's nodes keep their place, so a variable's
    // address stays valid as others are added.
    std::unordered_map<std::string, TVarItem> items_;
    mutable std::string key_;
};

} // namespace hanu::script
