/*
 * Builds the sample trees the stream tests share. canonicalValues has one property for each
 * ordinary kind of value and its limits. unusualValues covers tags wider than needed, raw extended
 * and single bit patterns, odd bytes, identifiers and property names. everything() joins both
 * lists in that order on a root form with six children of varied flags, positions and names. The
 * binary tests write, read, re-write and truncate everything() and expect exact round trips, so
 * every value here must pass through the binary writer and reader unchanged.
 */
#include "stream/stream_samples.h"

#include "support/cp949.h"

#include <cstring>
#include <limits>

namespace hanu::platform::stream::samples {
namespace {

// Sets the tag and raw bytes directly so a float bit pattern, such as the single NaN below, is
// stored exactly as given and not produced from a float value.
Value rawFloat(ValueTag tag, std::string bytes) {
    Value v;
    v.tag = tag;
    v.bytes = std::move(bytes);
    return v;
}

CollectionItem item(std::optional<Value> order, std::vector<Property> properties) {
    return CollectionItem{std::move(order), std::move(properties)};
}

} // namespace

// The integers -128, 320, -70000 and INT64_MIN reach the int8, int16, int32 and 64-bit limits.
// Currency covers both int64 limits. Full (255 bytes) and Long (300) sit on each side of the
// short-string limit. Dotted names such as Items.Strings are stored like any other name.
std::vector<Property> canonicalValues() {
    using namespace std::string_literals;
    return {
        {"Null", Value::null()},
        {"Nil", Value::nil()},
        {"Yes", Value::ofBool(true)},
        {"No", Value::ofBool(false)},
        {"Small", Value::ofInteger(-128)},
        {"Medium", Value::ofInteger(320)},
        {"Large", Value::ofInteger(-70000)},
        {"Huge", Value::ofInteger(std::numeric_limits<std::int64_t>::min())},
        {"Half", Value::ofExtended(1.5)},
        {"Tenth", Value::ofExtended(-0.1)},
        {"Zero", Value::ofExtended(0.0)},
        {"Tiny", Value::ofExtended(5e-324)},
        {"Big", Value::ofExtended(1e300)},
        {"Ratio", Value::ofSingle(2.75f)},
        {"Money", Value::ofCurrency(12345678)},
        {"Debt", Value::ofCurrency(-1)},
        {"Least", Value::ofCurrency(std::numeric_limits<std::int64_t>::min())},
        {"Most", Value::ofCurrency(std::numeric_limits<std::int64_t>::max())},
        {"When", Value::ofDate(45000.25)},
        {"Caption", Value::ofString(test::cp949("창0 버튼"))},
        {"Empty", Value::ofString("")},
        {"Quote", Value::ofString("it's")},
        {"Lines", Value::ofString("a\r\nb\tc")},
        {"Full", Value::ofString(std::string(255, 'x'))},
        {"Long", Value::ofString(std::string(300, 'y'))},
        {"Color", Value::ofIdent("clBtnFace")},
        {"Reference", Value::ofIdent("Form1.Button1")},
        {"Data", Value::ofBinary(std::string("\x00\x01\xFE\xFF", 4) + std::string(70, 'Z'))},
        {"NoData", Value::ofBinary("")},
        {"Style", Value::ofSet({"fsBold", "fsItalic"})},
        {"NoStyle", Value::ofSet({})},
        {"Items.Strings", Value::ofList({Value::ofString(test::cp949("하나")), Value::ofString("two")})},
        {"Nothing", Value::ofList({})},
        {"Nested", Value::ofList({Value::ofList({Value::ofInteger(1), Value::ofIdent("x")}),
                                  Value::ofCollection({item(std::nullopt, {{"A", Value::ofInteger(1)}})}),
                                  Value::nil()})},
        {"Columns", Value::ofCollection({item(std::nullopt, {{"Width", Value::ofInteger(64)},
                                                             {"Title.Caption", Value::ofString("Name")}}),
                                         item(Value::ofInteger(3), {}),
                                         item(Value::ofInteger(1000), {{"Visible", Value::ofBool(false)}})})},
        {"NoColumns", Value::ofCollection({})},
        {"Wide", Value::ofWideString(u"Wide 한글")},
        {"Utf8", Value::ofUtf8String("UTF-8 \xED\x95\x9C")},
        {"Font.Name", Value::ofString(test::cp949("돋움"))},
    };
}

std::vector<Property> unusualValues() {
    using namespace std::string_literals;
    // An explicit LString tag on strings short enough for the short form must survive, so the
    // writer keeps the given tag rather than picking the narrowest.
    Value shortLong = Value::ofString("abc");
    shortLong.tag = ValueTag::LString;
    Value emptyLong = Value::ofString("");
    emptyLong.tag = ValueTag::LString;
    // 1 + 2^-63: needs the whole 64-bit mantissa of an extended.
    const ExtendedBytes precise = {0x01, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
    // Each of these patterns is stored through ofExtendedBytes, so the round trip must keep bits
    // as given, even where a double could not hold them.
    const ExtendedBytes denormal = {0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const ExtendedBytes unnormal = {0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F}; // no integer bit
    const ExtendedBytes infinity = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F};
    const ExtendedBytes nan = {0x34, 0x12, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xFF};
    // The integers carry wider tags than their values need. The identifiers include a keyword,
    // "null", one with a space and an empty one. Property names such as end, Item, Object and
    // Flags, a Korean name and one with a space, and an identifier spelled Int16 must all read
    // back as ordinary data.
    return {
        {"Int16Small", Value::ofInteger(5, ValueTag::Int16)},
        {"Int32Small", Value::ofInteger(-1, ValueTag::Int32)},
        {"Int64Small", Value::ofInteger(7, ValueTag::Int64)},
        {"Int64Mid", Value::ofInteger(100000, ValueTag::Int64)},
        {"ShortLong", shortLong},
        {"EmptyLong", emptyLong},
        {"Precise", Value::ofExtendedBytes(precise)},
        {"Denormal", Value::ofExtendedBytes(denormal)},
        {"Unnormal", Value::ofExtendedBytes(unnormal)},
        {"Infinity", Value::ofExtendedBytes(infinity)},
        {"NotANumber", Value::ofExtendedBytes(nan)},
        {"MinusZero", Value::ofExtended(-0.0)},
        {"SingleNan", rawFloat(ValueTag::Single, "\x01\x00\xC0\x7F"s)},
        {"SingleTiny", Value::ofSingle(1e-45f)},
        {"DateInfinity", Value::ofDate(-std::numeric_limits<double>::infinity())},
        {"Bytes", Value::ofString("\xFF\x80\xB0"s)},      // not CP949: a lone lead byte at the end
        {"LeadThenAscii", Value::ofString("\xC8\x41\xB0\x41"s)},
        {"Controls", Value::ofString("\x00\x1F\x7F"s)},
        {"KeywordIdent", Value::ofIdent("True")},
        {"NullIdent", Value::ofIdent("null")},
        {"OddIdent", Value::ofIdent("1st item")},
        {"EmptyIdent", Value::ofIdent("")},
        {"KoreanIdent", Value::ofIdent(test::cp949("이름"))},
        {"OddSet", Value::ofSet({"a b", test::cp949("굵게"), "end"})},
        {"WideOdd", Value::ofWideString(std::u16string(u"\xD83D\xDE00 x") + char16_t{0xD800} + u"\x0001" + char16_t{0})},
        {"Utf8Odd", Value::ofUtf8String("\xC3\x28 \x01"s)},
        {"OrderWide", Value::ofCollection({CollectionItem{Value::ofInteger(2, ValueTag::Int32), {}}})},
        {"end", Value::ofInteger(1)},
        {"Item", Value::ofInteger(2)},
        {"Object", Value::ofInteger(3)},
        {test::cp949("한글이름"), Value::ofInteger(4)},
        {"Odd Name", Value::ofInteger(5)},
        {"Flags", Value::ofInteger(6)},
        {"Int16", Value::ofIdent("Int16")},
    };
}

ObjectNode everything() {
    ObjectNode root;
    root.className = "TQVForm";
    root.name = "QVForm1";
    // The canonical values come first and the unusual ones are appended after them, in list order.
    root.properties = canonicalValues();
    const auto unusual = unusualValues();
    root.properties.insert(root.properties.end(), unusual.begin(), unusual.end());

    ObjectNode inherited;
    inherited.flags = kFlagInherited | kFlagChildPosition;
    // Int8 position 2 goes with the inherited and child-position flags.
    inherited.position = Value::ofInteger(2);
    inherited.className = "TQVButton";
    inherited.name = "QVButton1";
    inherited.properties = {{"Left", Value::ofInteger(8)}};

    ObjectNode inlined;
    inlined.flags = kFlagInline | kFlagChildPosition;
    // An Int32 position where Int16 would do. This child also holds a label, so objects nest two
    // levels deep.
    inlined.position = Value::ofInteger(300, ValueTag::Int32);
    inlined.className = "TQVPanel";
    inlined.name = "QVPanel1";
    ObjectNode nested;
    nested.className = "TQVLabel";
    nested.name = "QVLabel1";
    nested.properties = {{"Caption", Value::ofString(test::cp949("이름표0"))}};
    inlined.children.push_back(nested);

    ObjectNode both;
    // A raw bit 8 sits beside the named flags, with no child-position flag and no position set.
    both.flags = kFlagInherited | kFlagInline | 8;
    both.className = "TQVEdit";
    both.name = "QVEdit1";

    ObjectNode bare;
    // explicitPrefix asks for the prefix byte even though no flags are set.
    bare.explicitPrefix = true;
    bare.className = "TQVTimer";
    bare.name = "_QVNon_Visual1";

    ObjectNode unnamed;
    // No object name, and one property holding an empty string.
    unnamed.className = "TQVFunction";
    unnamed.properties = {{"DLLName", Value::ofString("")}};

    ObjectNode odd;
    // A CP949 class name and an object name containing a space.
    odd.className = test::cp949("클래스");
    odd.name = "my object";

    // The six children are written in this order, and reading back must keep it.
    root.children = {inherited, inlined, both, bare, unnamed, odd};
    return root;
}

} // namespace hanu::platform::stream::samples
