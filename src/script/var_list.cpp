/*
 * Stores variables in a hash map keyed by the upper-cased name, so lookups ignore case while each
 * variable keeps its name as declared. insert finds or adds an entry. create and createWithValue
 * then give only a new variable its starting value: a scalar value, or a fresh TArray sized by the
 * product of its dimensions. find upper-cases into the reused key_ buffer before calling
 * findUpper, which expects a key already in upper case.
 */
#include "script/var_list.h"

#include "script/names.h"

#include <limits>

namespace hanu::script {
namespace {
// Far above any real array, far below overflow of the products.
constexpr std::int64_t kSaturatedSize = std::int64_t{1} << 60;
} // namespace

std::size_t TVarItem::dimensionCount() const {
    std::size_t count = 0;
    // Counts sizes up to the first 0 or all 11; for example dims {3, 4, 0, …} gives 2.
    while (count < kMaxDimensions && dims[count] != 0)
        ++count;
    return count;
}

std::int64_t productOfSizes(std::span<const std::int32_t> sizes) {
    std::int64_t product = 1;
    for (std::int32_t size : sizes) {
        if (size == 0)
            break;
        // A negative size counts as 0, which makes the whole product 0.
        const std::int64_t factor = size < 0 ? 0 : size;
        // Testing against kSaturatedSize / factor before multiplying keeps the product from
        // overflowing, and once saturated it stays there. Example: sizes {3, 4} give 12, so the
        // array holds elements 0..12.
        product = (factor != 0 && product > kSaturatedSize / factor) ? kSaturatedSize : product * factor;
    }
    return product;
}

std::int64_t TVarItem::highIndex() const { return productOfSizes(std::span(dims.data(), dimensionCount())); }

TArray* TVarItem::array() const {
    const auto* held = value.array();
    return held ? held->get() : nullptr;
}

TVarItem* TVarList::insert(std::string_view name, TTypeCode type, std::span<const std::int32_t> dims, bool& created) {
    upperNameInto(name, key_);
    // try_emplace builds an entry only for a new key; an existing variable comes back unchanged,
    // keeping its first type and dims.
    auto [where, inserted] = items_.try_emplace(key_);
    created = inserted;
    TVarItem* item = &where->second;
    if (!inserted)
        return item;
    item->name.assign(name);
    item->type = type;
    // Copies sizes up to the first 0 or kMaxDimensions; the remaining slots stay 0.
    for (std::size_t i = 0; i < dims.size() && i < kMaxDimensions && dims[i] != 0; ++i)
        item->dims[i] = dims[i];
    return item;
}

TVarItem& TVarList::create(std::string_view name, TTypeCode type, std::span<const std::int32_t> dims) {
    bool created = false;
    TVarItem* item = insert(name, type, dims, created);
    // A repeated declaration keeps the value the variable already holds.
    if (created) {
        if (item->isArray())
            item->value = Value(std::make_shared<TArray>(type, item->highIndex()));
        else
            item->value = initialValue(type);
    }
    return *item;
}

TVarItem& TVarList::createWithValue(std::string_view name, TTypeCode type, std::span<const std::int32_t> dims,
                                    Value value) {
    bool created = false;
    TVarItem* item = insert(name, type, dims, created);
    if (created) {
        if (item->isArray()) {
            auto array = std::make_shared<TArray>(type, item->highIndex());
            // Every element of the new array takes the given value.
            array->fill(std::move(value));
            item->value = Value(std::move(array));
        } else {
            item->value = std::move(value);
        }
    }
    return *item;
}

TVarItem* TVarList::find(std::string_view name) const {
    upperNameInto(name, key_);
    return findUpper(key_);
}

TVarItem* TVarList::findUpper(const std::string& key) const {
    if (items_.empty())
        return nullptr;
    const auto found = items_.find(key);
    // A list hands out its variables for writing, as the checker stores into them.
    return found == items_.end() ? nullptr : const_cast<TVarItem*>(&found->second);
}

} // namespace hanu::script
