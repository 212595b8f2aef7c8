// Values of the component stream: building them as a classic writer would, reading them back,
// and the 10-byte extended float.
#include "platform/stream/component_stream.h"

#include "platform/codepage.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace hanu::platform::stream {
namespace {

// Exponent biases of the 80-bit extended format and of double. A double's exponent field carries
// over by subtracting one bias and adding the other.
constexpr int kExtendedExponentBias = 16383;
constexpr int kDoubleExponentBias = 1023;
constexpr int kDoubleMantissaBits = 52;
constexpr std::uint16_t kExtendedExponentMax = 0x7FFF;
// The integer bit, which the extended mantissa stores explicitly and a double leaves implicit.
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
// Bit 62 marks a quiet NaN in the extended mantissa; shifted right by 11, it lands on bit 51, the
// quiet bit of a double.
constexpr std::uint64_t kQuietNanBit = std::uint64_t{1} << 62;
constexpr double kCurrencyScale = 10000.0;

// Copies the host representation; the static_assert pins it to little-endian, matching the
// stream's byte order.
template <typename T>
std::string rawBytes(T value) {
    static_assert(std::endian::native == std::endian::little, "the stream stores little-endian values");
    std::string out(sizeof value, '\0');
    std::memcpy(out.data(), &value, sizeof value);
    return out;
}

// A byte string of the wrong length gives a zero-initialised T, not a partial copy.
template <typename T>
T fromRawBytes(const std::string& bytes) {
    T value{};
    if (bytes.size() == sizeof value)
        std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

// Any tag other than the four integer tags makes every value fail to fit, so ofInteger with such a
// tag throws.
bool fits(std::int64_t value, ValueTag tag) {
    switch (tag) {
    case ValueTag::Int8:
        return value >= std::numeric_limits<std::int8_t>::min() && value <= std::numeric_limits<std::int8_t>::max();
    case ValueTag::Int16:
        return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
    case ValueTag::Int32:
        return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
    case ValueTag::Int64:
        return true;
    default:
        return false;
    }
}

// Joins a high surrogate and a following low one into one code point: D83D DE00 gives 0x10000 +
// (0x3D << 10) + 0x200 = 0x1F600. Any other surrogate throws with its unit index.
std::string utf16ToUtf8(const std::u16string& units) {
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t cp = units[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            throw codepage::ConversionError("unpaired surrogate in a wide string", i);
        }
        codepage::AppendUtf8(out, cp);
    }
    return out;
}

} // namespace

// what() carries the offset appended to the message, while reason() keeps the message alone.
StreamError::StreamError(const std::string& message, std::size_t offset)
    : std::runtime_error(message + " (offset " + std::to_string(offset) + ")"), reason_(message), offset_(offset) {}

// Tries the narrow tags in order and returns the first that holds the value. For example, 100
// gives Int8; 200 and -129 give Int16; 70000 gives Int32; anything beyond 32 bits gives Int64.
ValueTag CanonicalIntegerTag(std::int64_t value) {
    for (ValueTag tag : {ValueTag::Int8, ValueTag::Int16, ValueTag::Int32})
        if (fits(value, tag))
            return tag;
    return ValueTag::Int64;
}

// The 52 fraction bits move up by 11 to sit below the explicit integer bit. For 1.0, the double
// exponent is 1023 and the fraction is 0, giving extended exponent 1023 - 1023 + 16383 = 0x3FFF
// and bytes 00 00 00 00 00 00 00 80 FF 3F. Zero of either sign leaves exponent and mantissa zero.
ExtendedBytes ExtendedFromDouble(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int exponent = static_cast<int>((bits >> kDoubleMantissaBits) & 0x7FF);
    std::uint64_t fraction = bits & ((std::uint64_t{1} << kDoubleMantissaBits) - 1);
    std::uint16_t extExponent = 0;
    std::uint64_t mantissa = 0;
    if (exponent == 0x7FF) { // infinity or NaN: payload moves to the top of the mantissa
        extExponent = kExtendedExponentMax;
        mantissa = kIntegerBit | (fraction << 11);
    } else if (exponent != 0) {
        extExponent = static_cast<std::uint16_t>(exponent - kDoubleExponentBias + kExtendedExponentBias);
        mantissa = kIntegerBit | (fraction << 11);
    } else if (fraction != 0) { // subnormal double: normalise
        // Shifting until the top bit is set turns the subnormal into a normal extended value. The
        // smallest subnormal (fraction 1) needs a shift of 63 and gets exponent -1074 - 63 + 63 +
        // 16383 = 15309.
        int shift = std::countl_zero(fraction);
        mantissa = fraction << shift;
        // value = fraction * 2^-1074 = mantissa * 2^(-1074 - shift); extended = mantissa * 2^(e - bias - 63)
        extExponent = static_cast<std::uint16_t>(-1074 - shift + 63 + kExtendedExponentBias);
    }
    // The sign is bit 15 of the last two bytes, above the 15-bit exponent.
    const std::uint16_t signExponent = static_cast<std::uint16_t>(extExponent | (negative ? 0x8000 : 0));
    ExtendedBytes raw{};
    for (int i = 0; i < 8; ++i)
        raw[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(mantissa >> (8 * i));
    raw[8] = static_cast<std::uint8_t>(signExponent & 0xFF);
    raw[9] = static_cast<std::uint8_t>(signExponent >> 8);
    return raw;
}

// Rebuilds the mantissa from little-endian bytes 0..7 and the sign and exponent from bytes 8..9,
// the inverse of ExtendedFromDouble.
double ExtendedToDouble(const ExtendedBytes& raw) {
    std::uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i)
        mantissa = (mantissa << 8) | raw[static_cast<std::size_t>(i)];
    const std::uint16_t signExponent = static_cast<std::uint16_t>(raw[8] | (raw[9] << 8));
    const bool negative = (signExponent & 0x8000) != 0;
    const int exponent = signExponent & kExtendedExponentMax;
    double magnitude;
    if (exponent == kExtendedExponentMax) {
        // A mantissa that is zero apart from the integer bit is infinity. Anything else is a NaN
        // whose top 52 payload bits move down into the double's fraction, with the quiet bit
        // forced on.
        if ((mantissa & ~kIntegerBit) == 0)
            magnitude = std::numeric_limits<double>::infinity();
        else
            magnitude = std::bit_cast<double>((std::uint64_t{0x7FF} << kDoubleMantissaBits) |
                                              ((mantissa & ~kIntegerBit) >> 11) | (kQuietNanBit >> 11));
    } else {
        // A zero exponent field scales like exponent 1 (denormals carry no integer bit).
        const int scale = (exponent == 0 ? 1 : exponent) - kExtendedExponentBias - 63;
        // Converting the 64-bit mantissa to double rounds it to 53 bits, and ldexp applies the
        // power of two. For 1.0, mantissa 2^63 with exponent 16383 gives scale -63 and the result
        // 1.
        magnitude = std::ldexp(static_cast<double>(mantissa), scale);
    }
    return negative ? -magnitude : magnitude;
}

Value Value::null() { return Value{}; }

Value Value::nil() {
    Value v;
    v.tag = ValueTag::Nil;
    return v;
}

Value Value::ofBool(bool value) {
    Value v;
    v.tag = value ? ValueTag::True : ValueTag::False;
    return v;
}

// The tag comes from CanonicalIntegerTag, which always fits, so this form never throws.
Value Value::ofInteger(std::int64_t value) { return ofInteger(value, CanonicalIntegerTag(value)); }

Value Value::ofInteger(std::int64_t value, ValueTag tag) {
    if (!fits(value, tag))
        throw std::invalid_argument("integer " + std::to_string(value) + " does not fit its value tag");
    Value v;
    v.tag = tag;
    v.integer = value;
    return v;
}

Value Value::ofString(std::string cp949) {
    Value v;
    // 255 bytes still fit a short string's length byte; 256 or more go to LString.
    v.tag = cp949.size() <= kShortStringMax ? ValueTag::String : ValueTag::LString;
    v.bytes = std::move(cp949);
    return v;
}

Value Value::ofIdent(std::string name) {
    Value v;
    v.tag = ValueTag::Ident;
    v.bytes = std::move(name);
    return v;
}

Value Value::ofSet(std::vector<std::string> elements) {
    Value v;
    v.tag = ValueTag::Set;
    v.set = std::move(elements);
    return v;
}

Value Value::ofList(std::vector<Value> values) {
    Value v;
    v.tag = ValueTag::List;
    v.list = std::move(values);
    return v;
}

Value Value::ofBinary(std::string data) {
    Value v;
    v.tag = ValueTag::Binary;
    v.bytes = std::move(data);
    return v;
}

Value Value::ofCollection(std::vector<CollectionItem> items) {
    Value v;
    v.tag = ValueTag::Collection;
    v.items = std::move(items);
    return v;
}

Value Value::ofExtended(double value) { return ofExtendedBytes(ExtendedFromDouble(value)); }

Value Value::ofExtendedBytes(const ExtendedBytes& raw) {
    Value v;
    v.tag = ValueTag::Extended;
    v.bytes.assign(raw.begin(), raw.end());
    return v;
}

Value Value::ofSingle(float value) {
    Value v;
    v.tag = ValueTag::Single;
    v.bytes = rawBytes(value);
    return v;
}

Value Value::ofCurrency(std::int64_t tenThousandths) {
    Value v;
    v.tag = ValueTag::Currency;
    v.integer = tenThousandths;
    return v;
}

Value Value::ofDate(double days) {
    Value v;
    v.tag = ValueTag::Date;
    v.bytes = rawBytes(days);
    return v;
}

Value Value::ofWideString(std::u16string units) {
    Value v;
    v.tag = ValueTag::WString;
    v.wide = std::move(units);
    return v;
}

Value Value::ofUtf8String(std::string utf8) {
    Value v;
    v.tag = ValueTag::Utf8String;
    v.bytes = std::move(utf8);
    return v;
}

bool Value::isInteger() const {
    return tag == ValueTag::Int8 || tag == ValueTag::Int16 || tag == ValueTag::Int32 || tag == ValueTag::Int64;
}

bool Value::isFloat() const {
    return tag == ValueTag::Extended || tag == ValueTag::Single || tag == ValueTag::Currency || tag == ValueTag::Date;
}

bool Value::isText() const { return isString() || tag == ValueTag::WString || tag == ValueTag::Utf8String; }

// Wide strings go through UTF-8 and then to CP949; tags that are not text give an empty string.
std::string Value::textAsCp949() const {
    switch (tag) {
    case ValueTag::String:
    case ValueTag::LString:
        return bytes;
    case ValueTag::Utf8String:
        return codepage::utf8ToCp949(bytes);
    case ValueTag::WString:
        return codepage::utf8ToCp949(utf16ToUtf8(wide));
    default:
        return {};
    }
}

// Single values are widened from float, and Date values come back as the stored double; a bytes
// member of the wrong size gives 0.
double Value::asDouble() const {
    switch (tag) {
    case ValueTag::Int8:
    case ValueTag::Int16:
    case ValueTag::Int32:
    case ValueTag::Int64:
        return static_cast<double>(integer);
    case ValueTag::Currency:
        return static_cast<double>(integer) / kCurrencyScale;
    case ValueTag::Extended:
        return ExtendedToDouble(extendedBytes());
    case ValueTag::Single:
        return fromRawBytes<float>(bytes);
    case ValueTag::Date:
        return fromRawBytes<double>(bytes);
    default:
        return 0.0;
    }
}

// Like fromRawBytes, bytes of the wrong length give ten zero bytes, which decode to 0.0.
ExtendedBytes Value::extendedBytes() const {
    ExtendedBytes raw{};
    if (bytes.size() == raw.size())
        std::memcpy(raw.data(), bytes.data(), raw.size());
    return raw;
}

// Returns the first match in stored order, since the tree keeps duplicate names as read.
const Property* ObjectNode::findProperty(std::string_view propertyName) const {
    for (const Property& property : properties)
        if (property.name == propertyName)
            return &property;
    return nullptr;
}

Property* ObjectNode::findProperty(std::string_view propertyName) {
    for (Property& property : properties)
        if (property.name == propertyName)
            return &property;
    return nullptr;
}

// 0xF0 (240) is also the smallest length byte that the reader would take as a prefix, so a class
// name of 240 bytes or more needs one.
bool ObjectNode::writesPrefix() const {
    return flags != 0 || explicitPrefix || className.size() >= kPrefixMark;
}

} // namespace hanu::platform::stream
