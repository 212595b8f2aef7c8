/*
 * Implements the readers, wrapping and equality of Value. An any-value holds a shared pointer to
 * another Value. Every reader except asArray looks through it via unwrapped, and equality compares
 * unwrapped sides, so an any holding 3 equals the number 3.
 */
#include "runtime/core/value/value.h"

#include "runtime/core/value/array.h"

namespace hanu::runtime::core {

namespace {
// These statics give the reference-returning readers an object that outlives the call.
const std::string kEmptyText;
const Value kEmptyValue;
} // namespace

Value Value::any(Value inner) {
    // Returning an any-value unchanged keeps wrapping one level deep.
    if (inner.kind() == Kind::Any)
        return inner;
    return Value(Data(std::make_shared<const Value>(std::move(inner))));
}

double Value::asNumber() const {
    if (const double* x = std::get_if<double>(&data_))
        return *x;
    if (const bool* b = std::get_if<bool>(&data_))
        return *b ? 1.0 : 0.0;
    // An object reads as its handle number; a text reads as 0.
    if (const auto* o = std::get_if<ObjectRef>(&data_))
        return o->handle;
    if (kind() == Kind::Any)
        return unwrapped().asNumber();
    return 0.0;
}

bool Value::asTruth() const {
    if (const bool* b = std::get_if<bool>(&data_))
        return *b;
    if (const double* x = std::get_if<double>(&data_))
        return *x != 0.0;
    if (kind() == Kind::Any)
        return unwrapped().asTruth();
    return false;
}

const std::string& Value::asText() const {
    if (const std::string* s = std::get_if<std::string>(&data_))
        return *s;
    if (kind() == Kind::Any)
        return unwrapped().asText();
    return kEmptyText;
}

ObjectHandle Value::asObject() const {
    if (const auto* o = std::get_if<ObjectRef>(&data_))
        return o->handle;
    if (kind() == Kind::Any)
        return unwrapped().asObject();
    return kNoObject;
}

ArrayValue* Value::asArray() const {
    if (const auto* a = std::get_if<std::shared_ptr<ArrayValue>>(&data_))
        return a->get();
    return nullptr;
}

// A null inner pointer reads as the empty value.
const Value& Value::unwrapped() const {
    if (const auto* inner = std::get_if<std::shared_ptr<const Value>>(&data_))
        return *inner ? **inner : kEmptyValue;
    return *this;
}

bool Value::operator==(const Value& other) const {
    if (kind() == Kind::Any || other.kind() == Kind::Any)
        return unwrapped() == other.unwrapped();
    // Arrays compare by contents through ArrayValue's ==. Other kinds compare the variants, where
    // a difference in kind alone gives false.
    if (kind() == Kind::Array && other.kind() == Kind::Array)
        return *asArray() == *other.asArray();
    return data_ == other.data_;
}

// Type names count as numbers, so they start at 0 and their arrays keep doubles.
bool IsNumericKind(TTypeCode type) { return script::isNumericType(type) || type == script::kTypeTypeName; }

Value InitialValue(TTypeCode type) {
    if (IsNumericKind(type))
        return Value::number(0.0);
    if (type == script::kTypeTruth)
        return Value::truth(false);
    if (type == script::kTypeText)
        return Value::text({});
    if (type == script::kTypeAny)
        return Value::any(Value::text({}));
    if (script::isObjectType(type))
        return Value::object(kNoObject);
    return {};
}

// Unlike InitialValue, text, any and object elements default to an empty value, which reads as ""
// or as no object.
Value ElementDefault(TTypeCode type) {
    if (IsNumericKind(type))
        return Value::number(0.0);
    if (type == script::kTypeTruth)
        return Value::truth(false);
    return {};
}

} // namespace hanu::runtime::core
