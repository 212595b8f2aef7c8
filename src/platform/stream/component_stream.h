// The classic binary component stream ("TPF0") as a generic tree, with its reader and writer.
//
// A stream holds one root object. An object is: an optional prefix byte 0xF0 | flags
// (inherited, child position, inline), followed by the child position as an integer value
// when that flag is set; the class name and the component name (short strings: one length
// byte and the bytes); the properties (a short-string name, possibly dotted such as
// "Font.Name", and a typed value) ended by a zero byte; the child objects ended by a zero
// byte.
//
// This layer knows nothing of classes or properties: whatever the stream holds is kept
// exactly, in stored order, so that a tree that was read is written back byte for byte. A
// value keeps the tag it was read with; a value built by code through the `Value::of…`
// helpers gets the tag a classic writer would choose (integers in the smallest of
// int8/int16/int32/int64, strings of up to 255 bytes as short strings, longer ones as long
// strings).
//
// Strings of the class library's own string type (short and long strings, identifiers, set
// elements, names) are raw bytes: CP949 in this system. Wide strings are UTF-16 code units,
// UTF-8 strings are bytes as stored.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::platform::stream {

inline constexpr std::string_view kSignature = "TPF0";

// The value tags of the format, with their stored numbers.
enum class ValueTag : std::uint8_t {
    Null = 0,        // also ends every list of the format
    List = 1,        // values up to a Null tag
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Extended = 5,    // 10-byte float
    String = 6,      // 1-byte length
    Ident = 7,       // 1-byte length
    False = 8,
    True = 9,
    Binary = 10,     // 4-byte length
    Set = 11,        // identifiers ended by an empty one
    LString = 12,    // 4-byte length
    Nil = 13,
    Collection = 14, // items, each an optional order value and a property list
    Single = 15,     // 4-byte float
    Currency = 16,   // 64-bit integer in ten-thousandths
    Date = 17,       // 8-byte float (days since 1899-12-30)
    WString = 18,    // 4-byte length in UTF-16 units
    Int64 = 19,
    Utf8String = 20, // 4-byte length
};
inline constexpr std::uint8_t kHighestValueTag = 20;

// The object header flags (low four bits of the prefix byte).
inline constexpr std::uint8_t kFlagInherited = 1;
inline constexpr std::uint8_t kFlagChildPosition = 2;
inline constexpr std::uint8_t kFlagInline = 4;
inline constexpr std::uint8_t kPrefixMark = 0xF0;

// The longest short string (names, identifiers, set elements, short strings).
inline constexpr std::size_t kShortStringMax = 255;
// Objects, lists and collections nest at most this deep; deeper input is rejected.
inline constexpr int kMaxNestingDepth = 128;

// A damaged or truncated stream, or a tree that the format cannot hold. `offset()` is the
// position in the input (reading) or in the output written so far (writing).
class StreamError : public std::runtime_error {
public:
    StreamError(const std::string& message, std::size_t offset);
    std::size_t offset() const { return offset_; }
    // The message without the offset.
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
    std::size_t offset_;
};

struct Property;
struct CollectionItem;

using ExtendedBytes = std::array<std::uint8_t, 10>;

// One typed value. Which members are used depends on the tag:
//   Int8, Int16, Int32, Int64   integer
//   Currency                    integer (the stored count of ten-thousandths)
//   String, LString, Ident,
//   Binary, Utf8String          bytes (as stored)
//   Extended, Single, Date      bytes: the 10, 4 or 8 raw bytes as stored (little-endian)
//   WString                     wide (UTF-16 code units)
//   List                        list
//   Set                         set (element names)
//   Collection                  items
//   Null, False, True, Nil      nothing
struct Value {
    ValueTag tag = ValueTag::Null;
    std::int64_t integer = 0;
    std::string bytes;
    std::u16string wide;
    std::vector<Value> list;
    std::vector<std::string> set;
    std::vector<CollectionItem> items;

    // --- Values as a classic writer would store them ---
    static Value null();
    static Value nil();
    static Value ofBool(bool value);                   // False / True
    static Value ofInteger(std::int64_t value);        // smallest of Int8/Int16/Int32/Int64
    // An integer with an explicit tag (Int8, Int16, Int32 or Int64); throws
    // std::invalid_argument when the value does not fit.
    static Value ofInteger(std::int64_t value, ValueTag tag);
    static Value ofString(std::string cp949);          // String when <= 255 bytes, else LString
    static Value ofIdent(std::string name);            // enumeration names, colours, references
    static Value ofSet(std::vector<std::string> elements);
    static Value ofList(std::vector<Value> values);
    static Value ofBinary(std::string data);
    static Value ofCollection(std::vector<CollectionItem> items);
    static Value ofExtended(double value);
    static Value ofExtendedBytes(const ExtendedBytes& raw);
    static Value ofSingle(float value);
    static Value ofCurrency(std::int64_t tenThousandths);
    static Value ofDate(double days);
    static Value ofWideString(std::u16string units);
    static Value ofUtf8String(std::string utf8);

    // --- Reading values back ---
    bool isInteger() const;    // Int8, Int16, Int32, Int64
    bool isFloat() const;      // Extended, Single, Currency, Date
    bool isBoolean() const { return tag == ValueTag::False || tag == ValueTag::True; }
    bool asBoolean() const { return tag == ValueTag::True; }
    // A string of the class library's own type: String or LString (bytes, CP949).
    bool isString() const { return tag == ValueTag::String || tag == ValueTag::LString; }
    // Any text: String, LString, WString, Utf8String.
    bool isText() const;
    // The text as CP949 bytes (wide and UTF-8 strings converted; throws
    // codepage::ConversionError when they hold a character CP949 has not).
    std::string textAsCp949() const;
    // Integers and floats as a double (Currency divided by 10000); 0 for anything else.
    double asDouble() const;
    ExtendedBytes extendedBytes() const; // for Extended values

    bool operator==(const Value& other) const = default;
};

// A property: its name as stored (dotted for nested persistent values) and its value.
struct Property {
    std::string name;
    Value value;
    bool operator==(const Property& other) const = default;
};

// One item of a collection: an optional order value (Int8, Int16 or Int32) and properties.
struct CollectionItem {
    std::optional<Value> order;
    std::vector<Property> properties;
    bool operator==(const CollectionItem& other) const = default;
};

// One object of the stream with its properties (stored order) and child objects.
struct ObjectNode {
    std::uint8_t flags = 0;   // kFlagInherited | kFlagChildPosition | kFlagInline (and any other low bit as read)
    Value position;           // the child position when flags has kFlagChildPosition (an integer value)
    // A prefix byte was stored although neither the flags nor the class name needed one.
    bool explicitPrefix = false;
    std::string className;
    std::string name;         // the component name; empty for a function object on its own
    std::vector<Property> properties;
    std::vector<ObjectNode> children;

    // The first property of that exact name, or null.
    const Property* findProperty(std::string_view propertyName) const;
    Property* findProperty(std::string_view propertyName);
    // Whether the writer stores a prefix byte for this object: flags set, a class name whose
    // length byte would look like a prefix (>= 0xF0 bytes), or an explicit prefix kept from
    // reading. (A child object with an empty class name also gets one, since its length byte
    // would end the list of children.)
    bool writesPrefix() const;
    bool operator==(const ObjectNode& other) const = default;
};

// Reads a whole stream (signature "TPF0" and one root object; nothing may follow it).
// Throws StreamError on damaged or truncated input; never reads past the input and never
// allocates more than the remaining input can hold.
ObjectNode ReadComponentStream(std::string_view bytes);

// Reads the stream at the start of `bytes` and ignores whatever follows its root object
// (the payloads of a built program keep an older, longer form behind it).
ObjectNode ReadLeadingComponent(std::string_view bytes);

// Writes the stream of a tree ("TPF0" and the root object). Throws StreamError when the
// tree holds something the format cannot store (a name or short string over 255 bytes, an
// empty property name or set element, a Null inside a list, a wrong order or position tag).
std::string WriteComponentStream(const ObjectNode& root);

// The tag a classic writer stores an integer with.
ValueTag CanonicalIntegerTag(std::int64_t value);

// Exact conversion between doubles and the 10-byte extended format (sign, 15-bit exponent,
// 64-bit mantissa with explicit integer bit). Extended values that a double cannot hold
// exactly are rounded to the nearest double.
ExtendedBytes ExtendedFromDouble(double value);
double ExtendedToDouble(const ExtendedBytes& raw);

} // namespace hanu::platform::stream
