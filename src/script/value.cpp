/*
 * Converts script values between number, truth and text, and keeps arrays sparse. Conversions
 * throw ValueError for arrays and for text that does not parse fully as a number, and a true value
 * reads as the number -1. A TArray stores elements only up to the highest index written; every
 * other valid index reads as the fill value, which fill() replaces.
 */
#include "script/value.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace hanu::script {

// Arrays report kTypeAny and empty values report kTypeNone.
TTypeCode Value::typeCode() const {
    switch (kind()) {
    case Kind::Integer:
    case Kind::Double: return kTypeNumber;
    case Kind::Boolean: return kTypeTruth;
    case Kind::String: return kTypeText;
    case Kind::Array: return kTypeAny;
    case Kind::Empty: break;
    }
    return kTypeNone;
}

// Bytes at or below the space character are trimmed from both ends. A leading point gets a zero
// (".5" becomes "0.5", "-.5" becomes "-0.5"), and a leading '+' is dropped because from_chars
// rejects it. The whole text must be consumed, so "12abc" fails, while "1E3" parses.
bool parseNumber(std::string_view text, double& out) {
    // Trim blanks as the variant conversion does.
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    if (text.empty())
        return false;
    std::string buffer;
    if (text.front() == '.' || (text.size() > 1 && (text.front() == '-' || text.front() == '+') && text[1] == '.')) {
        // ".5" and "-.5": from_chars wants a digit before the point.
        buffer.assign(text);
        buffer.insert(buffer.find('.'), 1, '0');
        text = buffer;
    }
    // "+.5" first becomes "+0.5" and then "0.5".
    if (text.front() == '+')
        text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out, std::chars_format::general);
    return ec == std::errc() && ptr == end;
}

double Value::toNumber() const {
    switch (kind()) {
    case Kind::Empty: return 0.0;
    case Kind::Integer: return std::get<std::int32_t>(data_);
    case Kind::Double: return std::get<double>(data_);
    case Kind::Boolean: return std::get<bool>(data_) ? -1.0 : 0.0;
    case Kind::String: {
        double number = 0.0;
        if (!parseNumber(std::get<std::string>(data_), number))
            throw ValueError("could not convert the text to a number");
        return number;
    }
    case Kind::Array: break;
    }
    throw ValueError("could not convert an array to a number");
}

bool Value::toBool() const {
    switch (kind()) {
    case Kind::Boolean: return std::get<bool>(data_);
    case Kind::Empty: return false;
    case Kind::Integer:
    case Kind::Double: return toNumber() != 0.0;
    case Kind::String: {
        const std::string& text = std::get<std::string>(data_);
        // Only these three spellings of each word count; "tRUE" falls through to the numeric parse
        // and throws.
        if (text == "True" || text == "TRUE" || text == "true")
            return true;
        if (text == "False" || text == "FALSE" || text == "false")
            return false;
        return toNumber() != 0.0;
    }
    case Kind::Array: break;
    }
    throw ValueError("could not convert an array to a truth value");
}

namespace {

// Shortest general form with at most 15 significant digits ("2", "0.5", "1E20").
std::string formatNumber(double number) {
    // Beyond the forms shown above, 123456789012345678 prints as "1.23456789012346E+17" and
    // becomes "1.23456789012346E17".
    if (std::isnan(number))
        return "NAN";
    if (std::isinf(number))
        return number > 0 ? "INF" : "-INF";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", number);
    std::string text = buffer;
    const auto e = text.find('E');
    if (e != std::string::npos) {
        // "1E+20" → "1E20", "1E-07" → "1E-7"
        std::string mantissa = text.substr(0, e);
        std::string exponent = text.substr(e + 1);
        bool negative = false;
        if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
            negative = exponent[0] == '-';
            exponent.erase(0, 1);
        }
        // Leading zeros are removed, but at least one exponent digit is kept.
        while (exponent.size() > 1 && exponent[0] == '0')
            exponent.erase(0, 1);
        text = mantissa + "E" + (negative ? "-" : "") + exponent;
    }
    return text;
}

} // namespace

std::string Value::toText() const {
    switch (kind()) {
    case Kind::Empty: return {};
    case Kind::Integer: return std::to_string(std::get<std::int32_t>(data_));
    case Kind::Double: return formatNumber(std::get<double>(data_));
    case Kind::Boolean: return std::get<bool>(data_) ? "True" : "False";
    case Kind::String: return std::get<std::string>(data_);
    case Kind::Array: break;
    }
    throw ValueError("could not convert an array to text");
}

// Values of different kinds are unequal even when numerically equal: Integer 1 is not Double 1.0.
// Arrays are compared by content.
bool Value::operator==(const Value& other) const {
    if (kind() != other.kind())
        return false;
    if (isArray())
        return *array() == *other.array();
    return data_ == other.data_;
}

// Every type other than number and truth, object types included, starts as empty text. Array
// elements differ here and start as the empty variant.
Value initialValue(TTypeCode type) {
    if (type == kTypeNumber)
        return Value(0.0);
    if (type == kTypeTruth)
        return Value(false);
    return Value(std::string());
}

namespace {
// Elements of a fresh array: doubles for numbers, booleans for truth values, empty
// variants otherwise.
Value initialElement(TTypeCode type) {
    if (type == kTypeNumber)
        return Value(0.0);
    if (type == kTypeTruth)
        return Value(false);
    return Value();
}
} // namespace

TArray::TArray(TTypeCode elementType, std::int64_t highIndex)
    : elementType_(elementType), highIndex_(highIndex), fillValue_(initialElement(elementType)) {}

// Reading an index that was never written returns the fill value and does not grow the storage.
Value TArray::element(std::int64_t index) const {
    if (index >= 0 && static_cast<std::uint64_t>(index) < stored_.size())
        return stored_[static_cast<std::size_t>(index)];
    return fillValue_;
}

// Writes outside 0..highIndex_ are ignored. Growth pads with fillValue_, so gaps read the same as
// before; writing index 5 of an empty array stores 6 entries.
void TArray::setElement(std::int64_t index, Value value) {
    if (index < 0 || index > highIndex_)
        return;
    const auto at = static_cast<std::size_t>(index);
    if (at >= stored_.size())
        stored_.resize(at + 1, fillValue_);
    stored_[at] = std::move(value);
}

// Stored elements are dropped, so every index then reads the new value.
void TArray::fill(Value value) {
    stored_.clear();
    fillValue_ = std::move(value);
}

} // namespace hanu::script
