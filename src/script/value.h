// The checker's values: a variant in the manner of the COM/OLE variant (empty, 32-bit
// integer, double, boolean, string, or a one-dimensional array of variants).
#pragma once

#include "script/type_codes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace hanu::script {

class TArray;

class Value {
public:
    enum class Kind : std::uint8_t { Empty, Integer, Double, Boolean, String, Array };

    Value() = default;
    Value(std::int32_t number) : data_(number) {}
    Value(double number) : data_(number) {}
    Value(bool truth) : data_(truth) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(std::shared_ptr<TArray> array) : data_(std::move(array)) {}

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isString() const { return kind() == Kind::String; }

    // The type code of a stored value: numbers 1103, boolean 1104, string 1105,
    // arrays 1106, empty 1102.
    TTypeCode typeCode() const;

    // Conversions in the manner of the variant: a string is read as a number when
    // asked (a number literal travels as its text); throws ValueError when it cannot.
    double toNumber() const;
    bool toBool() const;
    // The text form of the value (numbers in their shortest general form).
    std::string toText() const;

    const std::string* string() const { return std::get_if<std::string>(&data_); }
    const std::shared_ptr<TArray>* array() const { return std::get_if<std::shared_ptr<TArray>>(&data_); }

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, std::int32_t, double, bool, std::string, std::shared_ptr<TArray>> data_;
};

// A value that cannot be converted as asked (the checker reports it as error 17).
class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the text of a number literal (digits with at most one point) or any decimal
// text; returns false when the text is not a number.
bool parseNumber(std::string_view text, double& out);

// An array variable's value: elements 0..highIndex of one element type. Elements that
// were never stored hold the element type's initial value, so the storage grows only
// with the values actually stored (an initialiser or an element assignment), never with
// the declared size.
class TArray {
public:
    TArray(TTypeCode elementType, std::int64_t highIndex);

    TTypeCode elementType() const { return elementType_; }
    std::int64_t highIndex() const { return highIndex_; }
    Value element(std::int64_t index) const;
    // Stores into element index (0 ≤ index ≤ highIndex); other indexes are ignored.
    void setElement(std::int64_t index, Value value);
    // Sets every element to one value.
    void fill(Value value);

private:
    TTypeCode elementType_;
    std::int64_t highIndex_;
    Value fillValue_;
    std::vector<Value> stored_; // elements 0..stored_.size()-1; the rest hold fillValue_
};

// The initial value of a scalar of the given type: 0 for numbers, false for truth
// values, the empty string otherwise.
Value initialValue(TTypeCode type);

} // namespace hanu::script
