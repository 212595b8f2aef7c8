// Arrays: elements 0..N of one element type, N the product of the sizes (the storage the
// checker describes, so both 0- and 1-based loops fit). Storage grows only as far as
// elements are stored; number arrays keep bare doubles. Every array draws its elements
// from an ElementBudget shared by one run, so a program asking for more elements than the
// budget holds gets a run-time error instead of exhausting memory.
#pragma once

#include "runtime/core/value/value.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace hanu::runtime::core {

// Elements of every array of a run together stay below this.
constexpr std::int64_t kMaxArrayElements = std::int64_t{1} << 28;

class ElementBudget {
public:
    explicit ElementBudget(std::int64_t limit = kMaxArrayElements) : limit_(limit) {}
    // False (and nothing taken) when the budget cannot give `count` more elements.
    bool take(std::int64_t count);
    void give(std::int64_t count) { used_ -= count; }
    std::int64_t used() const { return used_; }
    // A smaller budget for runs that must stay small (fuzzing); never below what is used.
    void setLimit(std::int64_t limit) { limit_ = std::max(limit, used_); }

private:
    std::int64_t limit_;
    std::int64_t used_ = 0;
};

class ArrayValue {
public:
    // Sizes are the declared sizes (each ≥ 1, at most 11). Throws RunError 7-style
    // failures through the caller: use Create.
    ArrayValue(TTypeCode elementType, std::vector<std::int64_t> sizes, std::int64_t highIndex,
               std::shared_ptr<ElementBudget> budget);
    ~ArrayValue();
    ArrayValue(const ArrayValue& other);
    ArrayValue& operator=(const ArrayValue&) = delete;

    // Null when the budget is exhausted; sizes must all be ≥ 1.
    static std::shared_ptr<ArrayValue> Create(TTypeCode elementType, std::span<const std::int64_t> sizes,
                                              std::shared_ptr<ElementBudget> budget);

    TTypeCode elementType() const { return elementType_; }
    std::int64_t highIndex() const { return highIndex_; }
    const std::vector<std::int64_t>& sizes() const { return sizes_; }

    // The flattened index of truncated indices (first index varies fastest); -1 when an
    // index is negative or the result lies beyond N.
    std::int64_t flatten(std::span<const double> indices) const;

    Value element(std::int64_t index) const;
    double numberAt(std::int64_t index) const {
        return index < static_cast<std::int64_t>(numbers_.size()) ? numbers_[static_cast<std::size_t>(index)] : 0.0;
    }
    void setElement(std::int64_t index, Value value);
    void setNumber(std::int64_t index, double x);
    // Copies every element of an array of the same element type and N.
    void assignFrom(const ArrayValue& other);

    bool operator==(const ArrayValue& other) const;

private:
    bool numeric() const { return numericElements_; }

    TTypeCode elementType_;
    bool numericElements_;
    std::vector<std::int64_t> sizes_;
    std::int64_t highIndex_;
    std::shared_ptr<ElementBudget> budget_;
    std::vector<double> numbers_; // number arrays: elements stored so far
    std::vector<Value> values_;   // other arrays
};

} // namespace hanu::runtime::core
