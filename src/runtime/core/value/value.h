// Values of a running program. Numbers are doubles, texts CP949 byte strings, objects
// handles into the host's handle table (0 is no object), arrays element vectors shared by
// the variable that owns them, any-values a wrapped value of another kind. Values carry
// only their dynamic kind; the compiler keeps the static type codes.
#pragma once

#include "script/type_codes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace hanu::runtime::core {

using script::TTypeCode;
using ObjectHandle = std::int32_t;
constexpr ObjectHandle kNoObject = 0;

class ArrayValue;
class Value;

struct ObjectRef {
    ObjectHandle handle = kNoObject;
    bool operator==(const ObjectRef&) const = default;
};

class Value {
public:
    enum class Kind : std::uint8_t { Empty, Number, Truth, Text, Object, Array, Any };

    Value() = default;
    static Value number(double x) { return Value(Data(x)); }
    static Value truth(bool b) { return Value(Data(b)); }
    static Value text(std::string s) { return Value(Data(std::move(s))); }
    static Value object(ObjectHandle h) { return Value(Data(ObjectRef{h})); }
    static Value array(std::shared_ptr<ArrayValue> a) { return Value(Data(std::move(a))); }
    // Wraps a value; wrapping an any-value wraps what it holds.
    static Value any(Value inner);

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }

    // Readers: an empty value reads as 0, false, "" or no object.
    double asNumber() const;
    bool asTruth() const;
    const std::string& asText() const;
    ObjectHandle asObject() const;
    ArrayValue* asArray() const;
    // The wrapped value of an any-value (the value itself otherwise).
    const Value& unwrapped() const;

    bool operator==(const Value& other) const;

private:
    using Data = std::variant<std::monostate, double, bool, std::string, ObjectRef, std::shared_ptr<ArrayValue>,
                              std::shared_ptr<const Value>>;
    explicit Value(Data data) : data_(std::move(data)) {}
    Data data_;
};

// The initial value of a scalar of a declared type: 0, false, "", an any-value holding "",
// or no object.
Value InitialValue(TTypeCode type);
// What an element that was never stored reads as for its element type.
Value ElementDefault(TTypeCode type);

bool IsNumericKind(TTypeCode type);

} // namespace hanu::runtime::core
