// The text form: how it looks for people, and that text → binary gives back the bytes that
// binary → text came from.
#include "platform/stream/component_text.h"
#include "stream/stream_samples.h"
#include "support/cp949.h"
#include "support/paths.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

namespace hanu::platform::stream {
namespace {

// A test name from a description: letters and digits kept, the rest "_", the index added.
std::string testName(std::string_view description, std::size_t index) {
    // gtest accepts only letters, digits and "_" in test names, so every other byte becomes "_".
    // In the default C locale each UTF-8 byte of a Korean name is not alphanumeric, so "한글이름" at
    // index 46 becomes twelve underscores plus "_46". The index keeps such names unique, and
    // "Items.Strings" at index 23 becomes "Items_Strings_23".
    std::string name;
    for (char c : description)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name + "_" + std::to_string(index);
}

// Binary → tree → text → tree → binary; a stream survives the text form only if this returns the
// same bytes.
std::string textRoundTrip(const std::string& bytes) {
    return WriteComponentStream(ReadComponentText(WriteComponentText(ReadComponentStream(bytes))));
}

TEST(TextForm, ReferenceStreamShowsKoreanAndComesBackByteIdentical) {
    const std::string bytes = test::readFileBytes(test::testdataPath("stream/minimal.bin"));
    // The text is UTF-8 even though the stream holds the Korean captions as CP949 bytes.
    const std::string text = WriteComponentText(ReadComponentStream(bytes));
    EXPECT_EQ(text,
              "object QVMini: TQVMiniForm\n"
              "  Caption = '창0'\n"
              "  Width = 320\n"
              "  Height = 240\n"
              "  object QVButton1: TQVButton\n"
              "    Left = 8\n"
              "    Top = 8\n"
              "    Width = 75\n"
              "    Height = 25\n"
              "    Caption = '버튼1'\n"
              "  end\n"
              "end\n");
    // Byte identity also covers the value forms and header details that the text has to carry
    // through.
    EXPECT_EQ(textRoundTrip(bytes), bytes);
}

TEST(TextForm, EveryValueComesBackByteIdentical) {
    const ObjectNode tree = samples::everything();
    const std::string bytes = WriteComponentStream(tree);
    const std::string text = WriteComponentText(ReadComponentStream(bytes));
    const ObjectNode back = ReadComponentText(text);
    // Tree equality alone could miss a value read back in another stored form, so the written
    // bytes are compared too; the text is printed on failure to show which line differs.
    EXPECT_EQ(back, tree) << text;
    EXPECT_EQ(WriteComponentStream(back), bytes) << text;
}

// Each value, alone in a property, as the text shows it.
struct Shown {
    const char* property;
    const char* text; // UTF-8
};
// Test names and failures show the case by its name, not as raw bytes.
void PrintTo(const Shown& c, std::ostream* os) { *os << c.property; }

class TextFormValues : public testing::TestWithParam<Shown> {};

// Each case cuts one property out of everything() and writes it alone, so the expected text is
// exactly the header, that one line and "end".
TEST_P(TextFormValues, ShowsValueAs) {
    ObjectNode root = samples::everything();
    // Property names in the samples are CP949 bytes, while the case names are UTF-8 literals, so
    // "한글이름" must be converted before the lookup finds it.
    const Property* property = root.findProperty(test::cp949(GetParam().property));
    ASSERT_NE(property, nullptr);
    ObjectNode single;
    single.className = "T";
    single.properties = {*property};
    const std::string text = WriteComponentText(single);
    // The single node has class "T" and no name, so its header is "object T" with no colon.
    const std::string expected = std::string("object T\n  ") + GetParam().text + "\nend\n";
    EXPECT_EQ(text, expected);
    // Reading the shown text must rebuild the same one-property node, so each printed form is also
    // checked as input.
    EXPECT_EQ(ReadComponentText(text), single);
}

// Some cases show an annotation such as Int16(...), LString(...) or Extended({...}), and some show
// quoted identifiers or names. In each of these the expected text marks a stored form or a
// spelling that the plain form would lose.
INSTANTIATE_TEST_SUITE_P(
    Values, TextFormValues,
    testing::Values(Shown{"Null", "Null = Null"}, Shown{"Nil", "Nil = nil"}, Shown{"Yes", "Yes = True"},
                    Shown{"Small", "Small = -128"}, Shown{"Huge", "Huge = -9223372036854775808"},
                    Shown{"Half", "Half = 1.5"}, Shown{"Tenth", "Tenth = -0.1"}, Shown{"Zero", "Zero = 0.0"},
                    Shown{"Big", "Big = 1e+300"}, Shown{"Ratio", "Ratio = 2.75s"},
                    Shown{"Money", "Money = 1234.5678c"}, Shown{"Debt", "Debt = -0.0001c"},
                    Shown{"Least", "Least = -922337203685477.5808c"}, Shown{"When", "When = 45000.25d"},
                    Shown{"Caption", "Caption = '창0 버튼'"}, Shown{"Empty", "Empty = ''"},
                    Shown{"Quote", "Quote = 'it''s'"}, Shown{"Lines", "Lines = 'a'#13#10'b'#9'c'"},
                    Shown{"Color", "Color = clBtnFace"}, Shown{"Reference", "Reference = Form1.Button1"},
                    Shown{"NoData", "NoData = {}"}, Shown{"Style", "Style = [fsBold, fsItalic]"},
                    Shown{"NoStyle", "NoStyle = []"}, Shown{"Items.Strings", "Items.Strings = (\n    '하나'\n    'two')"},
                    Shown{"Nothing", "Nothing = ()"},
                    Shown{"Columns", "Columns = <\n    item\n      Width = 64\n      Title.Caption = 'Name'\n    end\n"
                                     "    item [3]\n    end\n    item [1000]\n      Visible = False\n    end>"},
                    Shown{"NoColumns", "NoColumns = <>"}, Shown{"Wide", "Wide = WideString('Wide 한글')"},
                    Shown{"Utf8", "Utf8 = Utf8String('UTF-8 한')"}, Shown{"Int16Small", "Int16Small = Int16(5)"},
                    Shown{"Int64Mid", "Int64Mid = Int64(100000)"}, Shown{"ShortLong", "ShortLong = LString('abc')"},
                    Shown{"Precise", "Precise = Extended({0100000000000080FF3F})"},
                    Shown{"MinusZero", "MinusZero = -0.0"}, Shown{"SingleTiny", "SingleTiny = 1e-45s"},
                    Shown{"Bytes", "Bytes = #255#128#176"}, Shown{"LeadThenAscii", "LeadThenAscii = #200'A캚'"},
                    Shown{"Controls", "Controls = #0#31#127"}, Shown{"KeywordIdent", "KeywordIdent = Ident('True')"},
                    Shown{"OddIdent", "OddIdent = Ident('1st item')"}, Shown{"EmptyIdent", "EmptyIdent = Ident('')"},
                    Shown{"KoreanIdent", "KoreanIdent = 이름"},
                    Shown{"OddSet", "OddSet = ['a b', 굵게, 'end']"},
                    Shown{"WideOdd", "WideOdd = WideString('😀 x'#55296#1#0)"},
                    Shown{"Utf8Odd", "Utf8Odd = Utf8String(#195'( '#1)"}, Shown{"end", "'end' = 1"},
                    Shown{"한글이름", "한글이름 = 4"}, Shown{"Odd Name", "'Odd Name' = 5"},
                    Shown{"Flags", "Flags = 6"}, Shown{"Int16", "Int16 = Int16"}),
    [](const testing::TestParamInfo<Shown>& info) { return testName(info.param.property, info.index); });

TEST(TextForm, ObjectHeaders) {
    // Lines are searched as substrings with their exact indentation, so a child written at the
    // wrong depth also fails.
    const std::string text = WriteComponentText(samples::everything());
    for (const char* line : {"  inherited QVButton1: TQVButton [2]\n", "  inline QVPanel1: TQVPanel [Int32(300)]\n",
                             "    object QVLabel1: TQVLabel\n", "  inherited QVEdit1: TQVEdit Flags(13)\n",
                             "  object _QVNon_Visual1: TQVTimer Flags(0)\n", "  object TQVFunction\n",
                             "  object 'my object': 클래스\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// Every pair of bytes after these leads, valid CP949 or not, shown or escaped, reads back as
// the same bytes (A2E8 is a character whose Unicode form converts back to other bytes).
TEST(TextForm, EveryByteSequenceOfAStringComesBack) {
    // Eleven leads times 256 trails gives 2816 pairs, or 5632 bytes, including pairs that are not
    // valid CP949.
    std::string all;
    for (int lead : {0x00, 0x41, 0x80, 0x81, 0xA1, 0xA2, 0xB0, 0xC6, 0xC8, 0xFE, 0xFF})
        for (int trail = 0; trail < 256; ++trail) {
            all += static_cast<char>(lead);
            all += static_cast<char>(trail);
        }
    ObjectNode root;
    root.className = "T";
    // Each lead contributes 512 bytes, and 0xB0 is the seventh lead (index 6). Offset 6 * 512 +
    // 0xA1 * 2 = 3394 is therefore the pair B0 A1, and 200 bytes take the 95 pairs B0 A1..B0 FF
    // plus the first 5 pairs of lead C6.
    root.properties = {{"All", Value::ofString(all)}, {"Name", Value::ofIdent(all.substr(6 * 512 + 0xA1 * 2, 200))}};
    const std::string text = WriteComponentText(root);
    // The UTF-8 form of B0 A1 must appear, so valid pairs are shown as characters rather than all
    // being escaped.
    EXPECT_NE(text.find("가"), std::string::npos); // B0A1 is shown as Korean
    EXPECT_EQ(ReadComponentText(text), root);
}

TEST(TextForm, KoreanNamesAreShownPlain) {
    ObjectNode root;
    root.className = "TQVForm";
    root.name = test::cp949("창0");
    root.properties = {{test::cp949("글꼴.이름"), Value::ofIdent(test::cp949("굴림.체"))},
                       {test::cp949("2번"), Value::ofIdent(test::cp949("1번"))}};
    const std::string text = WriteComponentText(root);
    // "2번" and "1번" start with a digit, and the expected text quotes the name and wraps the
    // identifier in Ident(...). "글꼴.이름" and "굴림.체" with their dots stay bare.
    EXPECT_EQ(text, "object 창0: TQVForm\n  글꼴.이름 = 굴림.체\n  '2번' = Ident('1번')\nend\n");
    EXPECT_EQ(ReadComponentText(text), root);
}

TEST(TextForm, ReadsWhatPeopleWrite) {
    // Mixed case keywords, CR LF, "+" joined strings, hex integers, a byte order mark.
    const std::string text = "\xEF\xBB\xBFOBJECT Form1: TQVForm\r\n"
                             "  Caption = 'Hello, ' +\r\n    '세계'#33\r\n"
                             "  Tag = $FF\r\n"
                             "  Visible = true\r\n"
                             "  Anchors = [akLeft,akTop]\r\n"
                             "  object B: TQVButton end\r\n"
                             "End\r\n";
    // The reader must skip the byte order mark, accept "OBJECT" and "End", join the "+" pieces
    // with the #33 byte, read "$FF" as 255 and take "true" in lower case.
    const ObjectNode root = ReadComponentText(text);
    EXPECT_EQ(root.findProperty("Caption")->value, Value::ofString(test::cp949("Hello, 세계!")));
    EXPECT_EQ(root.findProperty("Tag")->value, Value::ofInteger(255));
    EXPECT_EQ(root.findProperty("Visible")->value, Value::ofBool(true));
    EXPECT_EQ(root.findProperty("Anchors")->value, Value::ofSet({"akLeft", "akTop"}));
    // The child "object B: TQVButton end" stands on one line, so line breaks are not required
    // between header and end.
    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_EQ(root.children[0].name, "B");
}

struct BadText {
    const char* what;
    const char* text;
    const char* message; // part of the error message
};
// Test names and failures show the case by its name, not as raw bytes.
void PrintTo(const BadText& c, std::ostream* os) { *os << c.what; }

class TextFormErrors : public testing::TestWithParam<BadText> {};

TEST_P(TextFormErrors, RejectsWithLineAndReason) {
    // FAIL() records the failure and returns, so an accepted text ends the test before the catch.
    try {
        ReadComponentText(GetParam().text);
        FAIL() << "accepted: " << GetParam().what;
    } catch (const StreamError& error) {
        // Only part of the message is matched, so wording around the line, column and reason may
        // change without failing the test.
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFormErrors,
    testing::Values(BadText{"empty", "", "must start with object"},
                    BadText{"no end", "object A: T\n  X = 1\n", "a property, an object or end expected"},
                    BadText{"unclosed string", "object A: T\n  X = 'abc\nend\n", "line 2, column 7: a quoted string is not closed"},
                    BadText{"byte escape too big", "object A: T\n  X = #300\nend", "#300 is not a byte"},
                    BadText{"not CP949", "object A: T\n  X = '😀'\nend", "has no CP949 code"},
                    BadText{"integer too big", "object A: T\n  X = 99999999999999999999\nend", "out of the 64-bit range"},
                    BadText{"int8 overflow", "object A: T\n  X = Int8(300)\nend", "does not fit"},
                    BadText{"odd hex", "object A: T\n  X = {ABC}\nend", "odd number of hex digits"},
                    BadText{"bad hex", "object A: T\n  X = {AZ}\nend", "not a hex digit"},
                    BadText{"currency decimals", "object A: T\n  X = 1.23456c\nend", "at most four decimal places"},
                    BadText{"unknown annotation", "object A: T\n  X = Frob(1)\nend", "unknown annotation Frob"},
                    BadText{"wrong float size", "object A: T\n  X = Single({0000})\nend", "needs 4 bytes"},
                    BadText{"null in list", "object A: T\n  X = (1 Null)\nend", "cannot hold Null"},
                    BadText{"unclosed list", "object A: T\n  X = (1\n", "not closed with ')'"},
                    BadText{"float position", "object A: T [1.5]\nend", "an 8, 16 or 32-bit integer expected"},
                    BadText{"property after child", "object A: T\n  object B: T\n  end\n  X = 1\nend",
                            "properties must come before the child objects"},
                    BadText{"text after root", "object A: T\nend\nobject B: T\nend", "text follows the end"},
                    BadText{"flags disagree", "object A: T Flags(2)\nend", "disagree"},
                    BadText{"stray character", "object A: T\n  X = ?\nend", "unexpected character"}),
    [](const testing::TestParamInfo<BadText>& info) { return testName(info.param.what, info.index); });

// The deepest nesting the binary reader accepts also survives the text form.
TEST(TextForm, DeepestAcceptedNestingComesBackByteIdentical) {
    using namespace std::string_literals;
    // Each shape pairs the bytes that open one nesting level with the bytes that close it. A
    // collection level closes with two bytes because the item and the collection each end.
    const std::pair<std::string, std::string> shapes[] = {
        {"\x01"s, "\x00"s},                    // lists
        {"\x0E\x01\x01P"s, "\x00\x00"s},     // collections
    };
    for (const auto& [open, close] : shapes) {
        int accepted = 0;
        // The depth starts two above kMaxNestingDepth and walks down to the first depth the binary
        // reader accepts. Only that deepest accepted stream is round-tripped, and the loop stops
        // there.
        for (int depth = kMaxNestingDepth + 2; depth > 0 && accepted == 0; --depth) {
            // The same root header opens every stream, and the nested value is the root's one
            // property.
            std::string bytes = "TPF0\x01T\x00\x01P"s;
            for (int i = 0; i < depth; ++i)
                bytes += open;
            // A value that holds nothing ends the nesting, so the depth comes only from the open
            // and close bytes.
            bytes += "\x0D"s; // nil innermost
            for (int i = 0; i < depth; ++i)
                bytes += close;
            bytes += "\x00\x00"s;
            try {
                ReadComponentStream(bytes);
            } catch (const StreamError&) {
                // A rejected depth is just too deep; the loop tries one level less.
                continue;
            }
            EXPECT_EQ(textRoundTrip(bytes), bytes) << depth;
            accepted = depth;
        }
        // With two levels per collection item, the accepted depth may be about half the limit.
        // Requiring more than a third shows the limit is reached rather than the reader giving up
        // early.
        EXPECT_GT(accepted, kMaxNestingDepth / 3); // a collection item counts two levels
    }
    std::string objects = "TPF0"s;
    int depth = kMaxNestingDepth;
    // kMaxNestingDepth + 1 objects are nested, each one inside the previous one, and each is
    // closed by one zero byte after the last header.
    for (int i = 0; i <= depth; ++i)
        objects += "\x01T\x00\x00"s;
    for (int i = 0; i <= depth; ++i)
        objects += "\x00"s;
    // Nested objects are not searched for the accepted depth; this many must round-trip through
    // the text form directly.
    EXPECT_EQ(textRoundTrip(objects), objects);
}

TEST(TextForm, DeepNestingIsRejectedNotACrash) {
    std::string deep = "object A: T\n  X = ";
    // The 10000 "(" are never closed and the text has no end. The reader must stop at its depth
    // limit with a StreamError, before exhausting the stack.
    for (int i = 0; i < 10000; ++i)
        deep += '(';
    EXPECT_THROW(ReadComponentText(deep), StreamError);
}

} // namespace
} // namespace hanu::platform::stream
