/*
 * Keeps arrays against a shared element budget: Create takes N+1 elements and the destructor gives
 * them back. flatten turns per-dimension indices into one index 0..N. Storage grows only to the
 * highest index written, and reads past it give 0 or an empty value.
 */
#include "runtime/core/value/array.h"

#include <cmath>

namespace hanu::runtime::core {

bool ElementBudget::take(std::int64_t count) {
    // Comparing against limit_ - used_ instead of used_ + count avoids overflow; a negative count
    // is refused.
    if (count < 0 || count > limit_ - used_)
        return false;
    used_ += count;
    return true;
}

ArrayValue::ArrayValue(TTypeCode elementType, std::vector<std::int64_t> sizes, std::int64_t highIndex,
                       std::shared_ptr<ElementBudget> budget)
    : elementType_(elementType), numericElements_(IsNumericKind(elementType)), sizes_(std::move(sizes)),
      highIndex_(highIndex), budget_(std::move(budget)) {}

ArrayValue::~ArrayValue() {
    if (budget_)
        budget_->give(highIndex_ + 1);
}

// The copy holds no budget, so it neither draws elements nor gives any back when destroyed.
ArrayValue::ArrayValue(const ArrayValue& other)
    : elementType_(other.elementType_), numericElements_(other.numericElements_), sizes_(other.sizes_),
      highIndex_(other.highIndex_), budget_(nullptr), numbers_(other.numbers_), values_(other.values_) {}

std::shared_ptr<ArrayValue> ArrayValue::Create(TTypeCode elementType, std::span<const std::int64_t> sizes,
                                               std::shared_ptr<ElementBudget> budget) {
    std::int64_t product = 1;
    for (std::int64_t size : sizes) {
        // Dividing instead of multiplying keeps the product at or below kMaxArrayElements without
        // overflow. Sizes {10, 20} give N = 200 and take 201 elements, for indices 0..200.
        if (size < 1 || product > kMaxArrayElements / size)
            return nullptr;
        product *= size;
    }
    if (budget && !budget->take(product + 1))
        return nullptr;
    return std::make_shared<ArrayValue>(elementType, std::vector<std::int64_t>(sizes.begin(), sizes.end()), product,
                                        std::move(budget));
}

std::int64_t ArrayValue::flatten(std::span<const double> indices) const {
    std::int64_t flat = 0;
    std::int64_t stride = 1;
    for (std::size_t d = 0; d < indices.size(); ++d) {
        // With sizes {10, 20}, indices (3, 2) flatten to 3 + 2·10 = 23, while (10, 20) gives 210 >
        // 200 and so -1. NaN fails index >= 0.0.
        const double index = std::trunc(indices[d]);
        if (!(index >= 0.0) || index > static_cast<double>(highIndex_))
            return -1;
        flat += static_cast<std::int64_t>(index) * stride;
        if (flat > highIndex_)
            return -1;
        if (d < sizes_.size())
            stride *= sizes_[d];
    }
    return flat;
}

Value ArrayValue::element(std::int64_t index) const {
    if (numeric())
        return Value::number(numberAt(index));
    if (index < static_cast<std::int64_t>(values_.size()))
        return values_[static_cast<std::size_t>(index)];
    return {};
}

void ArrayValue::setElement(std::int64_t index, Value value) {
    // Writes outside 0..N are ignored silently; a number array stores the value's asNumber.
    if (index < 0 || index > highIndex_)
        return;
    if (numeric()) {
        setNumber(index, value.asNumber());
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    if (at >= values_.size())
        values_.resize(at + 1);
    values_[at] = std::move(value);
}

void ArrayValue::setNumber(std::int64_t index, double x) {
    if (index < 0 || index > highIndex_)
        return;
    const auto at = static_cast<std::size_t>(index);
    if (at >= numbers_.size())
        numbers_.resize(at + 1, 0.0);
    numbers_[at] = x;
}

void ArrayValue::assignFrom(const ArrayValue& other) {
    numbers_ = other.numbers_;
    values_ = other.values_;
}

// Equal when the element type and N match and each element reads equal. Unstored elements
// therefore equal stored defaults, and the sizes themselves are not compared.
bool ArrayValue::operator==(const ArrayValue& other) const {
    if (elementType_ != other.elementType_ || highIndex_ != other.highIndex_)
        return false;
    for (std::int64_t i = 0; i <= highIndex_; ++i)
        if (!(element(i) == other.element(i)))
            return false;
    return true;
}

} // namespace hanu::runtime::core
