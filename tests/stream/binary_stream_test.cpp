// The binary component stream: the reference stream, every value tag, and damaged input.
#include "platform/stream/component_stream.h"
#include "stream/stream_samples.h"
#include "support/cp949.h"
#include "support/paths.h"

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <ostream>

namespace hanu::platform::stream {
namespace {

// Loads the stored minimal.bin that the first two tests parse and write back.
std::string referenceStream() { return test::readFileBytes(test::testdataPath("stream/minimal.bin")); }

TEST(BinaryStream, ReferenceStreamReadsAsItsWalkDescribes) {
    const ObjectNode root = ReadComponentStream(referenceStream());
    EXPECT_EQ(root.className, "TQVMiniForm");
    EXPECT_EQ(root.name, "QVMini");
    EXPECT_EQ(root.flags, 0);
    // Values compare with their tag as well as their number, so 320 and 240 must come back tagged
    // Int16, and the button's small numbers tagged Int8.
    ASSERT_EQ(root.properties.size(), 3u);
    EXPECT_EQ(root.properties[0].name, "Caption");
    EXPECT_EQ(root.properties[0].value, Value::ofString(test::cp949("창0")));
    EXPECT_EQ(root.properties[1].name, "Width");
    EXPECT_EQ(root.properties[1].value, Value::ofInteger(320, ValueTag::Int16));
    EXPECT_EQ(root.properties[2].name, "Height");
    EXPECT_EQ(root.properties[2].value, Value::ofInteger(240, ValueTag::Int16));
    ASSERT_EQ(root.children.size(), 1u);
    const ObjectNode& button = root.children[0];
    EXPECT_EQ(button.className, "TQVButton");
    EXPECT_EQ(button.name, "QVButton1");
    ASSERT_EQ(button.properties.size(), 5u);
    // The button's first four properties are checked by position; the fifth, Caption, is looked up
    // by name.
    const char* names[] = {"Left", "Top", "Width", "Height"};
    const std::int64_t values[] = {8, 8, 75, 25};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(button.properties[i].name, names[i]);
        EXPECT_EQ(button.properties[i].value, Value::ofInteger(values[i], ValueTag::Int8));
    }
    // The caption is compared as its raw CP949 bytes.
    EXPECT_EQ(button.findProperty("Caption")->value.bytes, test::cp949("버튼1"));
    EXPECT_TRUE(button.children.empty());
}

TEST(BinaryStream, ReferenceStreamWritesBackByteIdentical) {
    const std::string bytes = referenceStream();
    // Read then write must give the file back exactly, so the tree keeps every detail the writer
    // needs, such as each value's tag.
    EXPECT_EQ(WriteComponentStream(ReadComponentStream(bytes)), bytes);
}

TEST(BinaryStream, EveryValueRoundTripsThroughTheTree) {
    const ObjectNode tree = samples::everything();
    const std::string bytes = WriteComponentStream(tree);
    const ObjectNode back = ReadComponentStream(bytes);
    EXPECT_EQ(back, tree);
    // Writing the read-back tree again must give the same bytes, so neither direction loses or
    // alters anything.
    EXPECT_EQ(WriteComponentStream(back), bytes);
}

// A one-property stream around the bytes of one value: "TPF0", class "T", no name,
// property "P" = value, end of properties, end of children.
std::string streamWithValue(const std::string& valueBytes) {
    // The string constructor with an explicit length of 9 is needed because the prefix contains a
    // zero byte, which would end a plain C string early.
    return std::string("TPF0\x01T\x00\x01P", 9) + valueBytes + std::string("\x00\x00", 2);
}

// One encoding case: a label, the value given to the writer, and the exact bytes that must follow
// the property name.
struct Encoded {
    const char* what;
    Value value;
    std::string bytes;
};
// Test names and failures show the case by its name, not as raw bytes.
void PrintTo(const Encoded& c, std::ostream* os) { *os << c.what; }

class BinaryValues : public testing::TestWithParam<Encoded> {};

// Each case is checked both ways: writing the one-property tree must give the bytes, and reading
// the bytes must give the tree back.
TEST_P(BinaryValues, StoredAsAClassicWriterStoresIt) {
    ObjectNode root;
    root.className = "T";
    root.properties = {{"P", GetParam().value}};
    const std::string expected = streamWithValue(GetParam().bytes);
    EXPECT_EQ(WriteComponentStream(root), expected);
    EXPECT_EQ(ReadComponentStream(expected), root);
}

using namespace std::string_literals;

// After the one-byte tag, numbers are little-endian. For example, int16 320 (0x0140) is written 40
// 01, and int32 70000 (0x00011170) is written 70 11 01 00. ofInteger picks the narrowest tag: -2
// gets int8, -129 gets int16, and 2^32 gets the 8-byte tag. A 256-byte string needs the long form
// with a 4-byte length 00 01 00 00. A wide string's length counts UTF-16 units, each written as
// two little-endian bytes.
INSTANTIATE_TEST_SUITE_P(
    Tags, BinaryValues,
    testing::Values(
        Encoded{"null", Value::null(), "\x00"s}, Encoded{"nil", Value::nil(), "\x0D"s},
        Encoded{"false", Value::ofBool(false), "\x08"s}, Encoded{"true", Value::ofBool(true), "\x09"s},
        Encoded{"int8", Value::ofInteger(-2), "\x02\xFE"s}, Encoded{"int16", Value::ofInteger(320), "\x03\x40\x01"s},
        Encoded{"int16 low", Value::ofInteger(-129), "\x03\x7F\xFF"s},
        Encoded{"int32", Value::ofInteger(70000), "\x04\x70\x11\x01\x00"s},
        Encoded{"int64", Value::ofInteger(0x100000000), "\x13\x00\x00\x00\x00\x01\x00\x00\x00"s},
        Encoded{"extended", Value::ofExtended(1.5), "\x05\x00\x00\x00\x00\x00\x00\x00\xC0\xFF\x3F"s},
        Encoded{"extended negative", Value::ofExtended(-2.0), "\x05\x00\x00\x00\x00\x00\x00\x00\x80\x00\xC0"s},
        Encoded{"single", Value::ofSingle(2.75f), "\x0F\x00\x00\x30\x40"s},
        Encoded{"currency", Value::ofCurrency(15000), "\x10\x98\x3A\x00\x00\x00\x00\x00\x00"s},
        Encoded{"date", Value::ofDate(1.0), "\x11\x00\x00\x00\x00\x00\x00\xF0\x3F"s},
        Encoded{"string", Value::ofString("ab"), "\x06\x02" "ab"s},
        Encoded{"long string", Value::ofString(std::string(256, 'x')), "\x0C\x00\x01\x00\x00"s + std::string(256, 'x')},
        Encoded{"identifier", Value::ofIdent("clRed"), "\x07\x05" "clRed"s},
        Encoded{"binary", Value::ofBinary("\x01\x02"s), "\x0A\x02\x00\x00\x00\x01\x02"s},
        Encoded{"set", Value::ofSet({"a", "bc"}), "\x0B\x01" "a\x02" "bc\x00"s},
        Encoded{"empty set", Value::ofSet({}), "\x0B\x00"s},
        Encoded{"list", Value::ofList({Value::ofInteger(1), Value::ofString("x")}), "\x01\x02\x01\x06\x01x\x00"s},
        Encoded{"collection",
                Value::ofCollection({CollectionItem{std::nullopt, {{"A", Value::ofInteger(1)}}},
                                     CollectionItem{Value::ofInteger(7), {}}}),
                "\x0E\x01\x01" "A\x02\x01\x00\x02\x07\x01\x00\x00"s},
        Encoded{"wide string", Value::ofWideString(u"A\uD55C"), "\x12\x02\x00\x00\x00" "A\x00\x5C\xD5"s},
        Encoded{"utf8 string", Value::ofUtf8String("\xED\x95\x9C"s), "\x14\x03\x00\x00\x00\xED\x95\x9C"s}),
    [](const testing::TestParamInfo<Encoded>& info) {
        // googletest accepts only letters, digits and underscores in parameter names, so "int16
        // low" becomes int16_low.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(BinaryStream, ObjectHeaderPrefixAndPosition) {
    ObjectNode root;
    root.className = "F";
    ObjectNode child;
    child.flags = kFlagInherited | kFlagChildPosition;
    child.position = Value::ofInteger(3);
    child.className = "B";
    child.name = "b";
    root.children = {child};
    // The child's flags go into a prefix byte before its class name. The prefix is followed by the
    // position 02 03, an int8 holding 3, then the class "B", the name "b", and zero bytes ending
    // the properties and child lists.
    const std::string expected = "TPF0\x01" "F\x00\x00\xF3\x02\x03\x01" "B\x01" "b\x00\x00\x00"s;
    EXPECT_EQ(WriteComponentStream(root), expected);
    EXPECT_EQ(ReadComponentStream(expected), root);
}

TEST(BinaryStream, ChildWithEmptyClassNameGetsAPrefixSoItIsNotReadAsTheEnd) {
    ObjectNode root;
    root.className = "F";
    root.children.resize(1);
    const std::string bytes = WriteComponentStream(root);
    // Without the F0 prefix, the child's empty class name would be a zero byte, which reads as the
    // end of the root's child list.
    EXPECT_EQ(bytes, "TPF0\x01" "F\x00\x00\xF0\x00\x00\x00\x00\x00"s);
    EXPECT_EQ(ReadComponentStream(bytes), root);
}

// One damaged input, with a label and a piece of text its error message must contain.
struct Damaged {
    const char* what;
    std::string bytes;
    const char* message; // part of the error
};
// Test names and failures show the case by its name, not as raw bytes.
void PrintTo(const Damaged& c, std::ostream* os) { *os << c.what; }

class DamagedStreams : public testing::TestWithParam<Damaged> {};

// Each input must throw StreamError whose message contains the expected piece and whose offset
// lies within the input.
TEST_P(DamagedStreams, RejectedWithAClearError) {
    try {
        ReadComponentStream(GetParam().bytes);
        FAIL() << "accepted: " << GetParam().what;
    } catch (const StreamError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
        EXPECT_LE(error.offset(), GetParam().bytes.size());
    }
}

// Puts depth copies of open before depth copies of close; for example nested("(", 2, ")") gives
// "(())".
std::string nested(const std::string& open, int depth, const std::string& close) {
    std::string out;
    for (int i = 0; i < depth; ++i)
        out += open;
    for (int i = 0; i < depth; ++i)
        out += close;
    return out;
}

// The expected counts follow the lengths read. FF FF FF FF as a long string length is 4294967295
// bytes, and the same count of wide characters needs twice that, 8589934590. A binary length of 00
// 00 00 80 is 2147483648. In the deep cases, lists, collections and objects nest 100000 or 10000
// levels, but the reader must stop with an error at depth 128.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStreams,
    testing::Values(
        Damaged{"empty", "", "signature"}, Damaged{"wrong signature", "TPF1\x01T\x00\x00\x00"s, "signature"},
        Damaged{"signature only", "TPF0", "truncated stream"},
        Damaged{"class name cut", "TPF0\x05TQV"s, "truncated stream: a class name needs 5 bytes, 3 remain"},
        Damaged{"no end of children", "TPF0\x01T\x00\x00"s, "truncated stream"},
        Damaged{"unknown tag", streamWithValue("\x15"s), "unknown value tag 21"},
        Damaged{"tag 255", streamWithValue("\xFF"s), "unknown value tag 255"},
        Damaged{"absurd long string", streamWithValue("\x0C\xFF\xFF\xFF\xFF"s), "needs 4294967295 bytes"},
        Damaged{"absurd binary", streamWithValue("\x0A\x00\x00\x00\x80" "abc"s), "needs 2147483648 bytes"},
        Damaged{"absurd wide string", streamWithValue("\x12\xFF\xFF\xFF\xFF"s), "needs 8589934590 bytes"},
        Damaged{"cut int32", "TPF0\x01T\x00\x01P\x04\x01\x02"s, "a 32-bit integer needs 4 bytes"},
        Damaged{"cut extended", streamWithValue("\x05\x00\x00"s), "an extended float needs 10 bytes"},
        Damaged{"unended set", "TPF0\x01T\x00\x01P\x0B\x01" "a"s, "truncated stream"},
        Damaged{"collection item without list", streamWithValue("\x0E\x02\x01\x06"s), "does not start with a property list"},
        Damaged{"string position", "TPF0\xF2\x06\x01" "x\x01T\x00\x00\x00"s, "child position"},
        Damaged{"int64 position", "TPF0\xF2\x13\x00\x00\x00\x00\x00\x00\x00\x00\x01T\x00\x00\x00"s,
                "child position"},
        Damaged{"trailing data", "TPF0\x01T\x00\x00\x00\x00"s, "data follows the end of the root object"},
        Damaged{"deep lists", "TPF0\x01T\x00\x01P"s + nested("\x01"s, 100000, "\x00"s), "nest deeper than 128"},
        Damaged{"deep collections", "TPF0\x01T\x00\x01P"s + nested("\x0E\x01\x01P"s, 10000, "\x00\x00\x00"s),
                "nest deeper than 128"},
        Damaged{"deep objects", "TPF0"s + nested("\x01T\x00\x00"s, 10000, "\x00"s), "nest deeper than 128"}),
    [](const testing::TestParamInfo<Damaged>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(BinaryStream, EveryTruncationOfAFullStreamIsRejected) {
    const std::string bytes = WriteComponentStream(samples::everything());
    // Every proper prefix, from empty up to one byte short, must be refused; none may pass as a
    // complete stream.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(ReadComponentStream(std::string_view(bytes).substr(0, length)), StreamError) << length;
}

TEST(BinaryStream, LeadingComponentIgnoresWhatFollowsButNotDamage) {
    const std::string bytes = WriteComponentStream(samples::everything());
    // ReadLeadingComponent stops after the root object and ignores a trailing tail, while
    // ReadComponentStream rejects trailing data.
    EXPECT_EQ(ReadLeadingComponent(bytes + "older, longer tail"), samples::everything());
    // A cut-off stream or a wrong signature still throws here too.
    EXPECT_THROW(ReadLeadingComponent(std::string_view(bytes).substr(0, bytes.size() - 1)), StreamError);
    EXPECT_THROW(ReadLeadingComponent("TPF1" + bytes.substr(4)), StreamError);
}

TEST(BinaryStream, WriterRefusesTreesTheFormatCannotHold) {
    auto withProperty = [](std::string name, Value value) {
        ObjectNode root;
        root.className = "T";
        root.properties = {{std::move(name), std::move(value)}};
        return root;
    };
    // The fields are changed after construction to get values the factories would not make: an
    // Int8 tag holding 1000, and a short string of 256 bytes.
    Value wideInt8 = Value::ofInteger(1);
    wideInt8.integer = 1000;
    Value longShort = Value::ofString("x");
    longShort.bytes.assign(256, 'x');
    // A collection item's order given as a string is refused, just as the reader refuses a string
    // child position.
    Value badOrder = Value::ofCollection({CollectionItem{Value::ofString("1"), {}}});
    ObjectNode longName;
    longName.className = std::string(256, 'C');
    const std::pair<const char*, ObjectNode> cases[] = {
        {"an empty property name", withProperty("", Value::ofInteger(1))},
        {"null in a list", withProperty("P", Value::ofList({Value::null()}))},
        {"an integer too wide for its tag", withProperty("P", wideInt8)},
        {"a short string over 255 bytes", withProperty("P", longShort)},
        {"an empty set element", withProperty("P", Value::ofSet({""}))},
        {"a string order", withProperty("P", badOrder)},
        {"a class name over 255 bytes", longName},
    };
    // Each tree must make the writer throw StreamError instead of writing bytes.
    for (const auto& [what, tree] : cases)
        EXPECT_THROW(WriteComponentStream(tree), StreamError) << what;
}

TEST(BinaryStream, ExtendedConversionIsExactForDoubles) {
    // A double sent through the 10-byte extended form and back must keep its exact bits, including
    // -0.0, subnormals and the largest double. The bits are compared with bit_cast because -0.0 ==
    // 0.0 as doubles.
    for (double d : {0.0, -0.0, 1.0, -1.5, 0.1, 1e-310, 5e-324, 1.7976931348623157e308, 123456.789})
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ExtendedToDouble(ExtendedFromDouble(d))), std::bit_cast<std::uint64_t>(d)) << d;
    // NaN never compares equal, so only NaN-ness is checked; -HUGE_VAL is compared directly.
    EXPECT_TRUE(std::isnan(ExtendedToDouble(ExtendedFromDouble(std::nan("")))));
    EXPECT_EQ(ExtendedToDouble(ExtendedFromDouble(-HUGE_VAL)), -HUGE_VAL);
}

} // namespace
} // namespace hanu::platform::stream
