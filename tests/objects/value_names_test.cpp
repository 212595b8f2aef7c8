/*
 * Checks TQVGetType, which translates between numeric property values and their Korean display
 * names for each ValueNameType. NameOf returns no value where a type has no name for a number, but
 * an empty string for an unnamed colour. ValueOf falls back to a default for each type when the
 * name is unknown. The RaiseSunk two-bit field, picture effect texts and four-field font style
 * texts are tested separately.
 */
#include "objects/value_names.h"

#include "support/cp949.h"

#include <gtest/gtest.h>

namespace hanu::objects {
namespace {

using test::cp949;

// One NameOf case; an empty name expects a name that exists but is empty, as unnamed colours give,
// which is not the same as nullptr.
struct NameCase {
    ValueNameType type;
    std::int64_t value;
    const char* name; // UTF-8; nullptr: no name
};

// NameOf is not one-to-one: grid alignments 1 and 7 read alike, and so do cursors -5, -17 and -20.
// Colours accept the same value written as unsigned or as signed 32 bits.
TEST(ValueNames, ValueToName) {
    const NameCase cases[] = {
        {ValueNameType::Align, 5, "ㅈㄹ전체"},
        {ValueNameType::Align, 9, "ㅈㄹ무정렬"},
        {ValueNameType::Alignment, 2, "ㄴㅇ중앙"},
        {ValueNameType::GridAlignment, 1, "ㄴㅇ중앙"},
        {ValueNameType::GridAlignment, 7, "ㄴㅇ중앙"},
        {ValueNameType::BtnKind, 10, "ㅂㅈ모두"},
        {ValueNameType::BtnKind, 3, nullptr},
        {ValueNameType::FormBorderStyle, 9, "ㅊㅇ크기가능"},
        {ValueNameType::Cursor, -11, "ㅋㅅ모래시계"},
        {ValueNameType::Cursor, -5, "ㅋㅅ표준"},
        {ValueNameType::Cursor, -17, "ㅋㅅ표준"},
        {ValueNameType::Cursor, -20, "ㅋㅅ표준"},
        {ValueNameType::Cursor, -21, "ㅋㅅ손"},
        {ValueNameType::Color, 0xFF, "ㅅ빨강"},
        {ValueNameType::Color, 0x80000005, "ㅅ창"},
        {ValueNameType::Color, -2147483643, "ㅅ창"}, // the same colour as a signed 32-bit value
        {ValueNameType::Color, 0x80000000, ""},
        {ValueNameType::Color, 0x80000013, ""},
        {ValueNameType::Color, 0x123456, ""},
        {ValueNameType::MulBtnStyle, 8, "ㅂㅇ인터넷형"},
        {ValueNameType::MulBtnStyle, 10, "ㅂㅇ색조화형"},
        {ValueNameType::RaiseSunk, 0b11, "ㅇㅊ음각"},
        {ValueNameType::RaiseSunk, 0b110, "ㅇㅊ양각"},
        {ValueNameType::RaiseSunk, 0b100, "ㅇㅊ무효"},
        {ValueNameType::ScrollKind, 1, "ㅅㅈ수직"},
        {ValueNameType::ScrollKind, 7, "ㅅㅈ수평"},
        {ValueNameType::Bevel, 3, "ㄳ양각"},
        {ValueNameType::ProgKind, 3, "ㄵ수평막대"},
        {ValueNameType::ProgKind, 5, "ㄵ바늘눈금"},
        {ValueNameType::DeviceType, 12, "ㅈㅇWAV"},
        {ValueNameType::AutoActivate, 4, "ㅅㅇ더블클릭"},
        {ValueNameType::Boolean, 1, "참"},
        {ValueNameType::Boolean, 0, "거짓"},
        {ValueNameType::ImageEffect, 17, nullptr}, // display through EffectText
    };
    const TQVGetType names;
    for (const NameCase& c : cases) {
        const auto name = names.NameOf(c.type, c.value);
        // has_value is checked for nullptr cases, so a missing name and an empty name stay
        // distinct.
        if (c.name == nullptr)
            EXPECT_FALSE(name.has_value()) << int(c.type) << " " << c.value;
        else
            EXPECT_EQ(name, cp949(c.name)) << int(c.type) << " " << c.value;
    }
}

struct ValueCase {
    ValueNameType type;
    const char* name; // UTF-8
    std::int64_t value;
};

// An unknown name gives a default for its type rather than an error: 2 for FormBorderStyle, 4 for
// MulBtnStyle and 3 for ScrollBars. Color gives 0 unless the text is a whole decimal number, so
// 255 and -1 parse but 12x does not.
TEST(ValueNames, NameToValue) {
    const ValueCase cases[] = {
        {ValueNameType::Align, "ㅈㄹ우", 4},
        {ValueNameType::Align, "ㅈㄹ없음", 0},
        {ValueNameType::Cursor, "ㅋㅅ표준", 0},
        {ValueNameType::Cursor, "ㅋㅅ대각화살2", -8},
        {ValueNameType::FormBorderStyle, "엉뚱", 2},
        {ValueNameType::Color, "ㅅ안내배경", 0x80000018},
        {ValueNameType::Color, "255", 255},
        {ValueNameType::Color, "-1", -1},
        {ValueNameType::Color, "빨강", 0},
        {ValueNameType::Color, "12x", 0},
        {ValueNameType::MulBtnStyle, "ㅂㅇ다각형", 9},
        {ValueNameType::MulBtnStyle, "?", 4},
        {ValueNameType::ScrollBars, "?", 3},
        {ValueNameType::ScrollKind, "ㅅㅈ수직", 1},
        {ValueNameType::ScrollKind, "ㅅㅈ수평", 0},
        {ValueNameType::ScrollKind, "ㅅㅈ수직 ", 0}, // comparisons are exact
        {ValueNameType::Bevel, "?", 2},
        {ValueNameType::PrintScale, "?", 1},
        {ValueNameType::AutoActivate, "?", 2},
        {ValueNameType::ViewStyle, "ㅂㅎ자세히", 3},
        {ValueNameType::Boolean, "참", 1},
        {ValueNameType::Boolean, "거짓", 0},
        {ValueNameType::Boolean, "예", 0},
    };
    const TQVGetType names;
    for (const ValueCase& c : cases)
        EXPECT_EQ(names.ValueOf(c.type, cp949(c.name)), c.value) << int(c.type) << " " << c.name;
}

// For each type that has a reverse mapping, each nonempty name of a value in -30..30 must read
// back to a value with the same name. Names are compared rather than values, because several
// values can share a name.
TEST(ValueNames, EveryNameReadsBackToItsValue) {
    const TQVGetType names;
    for (int t = 0; t <= static_cast<int>(ValueNameType::Boolean); ++t) {
        const auto type = static_cast<ValueNameType>(t);
        // RaiseSunk is left out because its ValueOf needs the old value and only rewrites two bits
        // of it.
        if (!TQVGetType::HasValueOf(type) || type == ValueNameType::RaiseSunk)
            continue;
        for (std::int64_t v = -30; v <= 30; ++v) {
            const auto name = names.NameOf(type, v);
            if (!name || name->empty())
                continue;
            const std::int64_t back = names.ValueOf(type, *name);
            EXPECT_EQ(names.NameOf(type, back), name) << t << " " << v;
        }
    }
}

// ValueOf for RaiseSunk keeps every bit but the low two and sets those from the name: 0b1101
// becomes 0b1110, 0b1110 becomes 0b1101, and an unknown name clears both, so 0b0111 becomes
// 0b0100.
TEST(ValueNames, RaiseSunkChangesOnlyItsTwoBits) {
    const TQVGetType names;
    EXPECT_EQ(names.ValueOf(ValueNameType::RaiseSunk, cp949("ㅇㅊ양각"), 0b1101), 0b1110);
    EXPECT_EQ(names.ValueOf(ValueNameType::RaiseSunk, cp949("ㅇㅊ음각"), 0b1110), 0b1101);
    EXPECT_EQ(names.ValueOf(ValueNameType::RaiseSunk, cp949("ㅇㅊ무효"), 0b1111), 0b1100);
    EXPECT_EQ(names.ValueOf(ValueNameType::RaiseSunk, "x", 0b0111), 0b0100);
}

// EffectText appends the given number to the effect's name; effect 0 and the out-of-range 42 both
// give the same plain name with no number.
TEST(ValueNames, PictureEffectText) {
    const TQVGetType names;
    EXPECT_EQ(names.EffectText(17, 4), cp949("ㄱㄹ점박이4"));
    EXPECT_EQ(names.EffectText(41, 12), cp949("ㄱㄹ지그재그좌12"));
    EXPECT_EQ(names.EffectText(0, 8), cp949("ㄱㄹ바로"));
    EXPECT_EQ(names.EffectText(42, 8), cp949("ㄱㄹ바로"));
}

// Bits 1, 2, 4 and 8 map to four comma-joined fields, each either the style's name or a single
// blank. FontStyleOfText matches each field exactly, so a padded field gives nothing and missing
// fields count as unset.
TEST(ValueNames, FontStyleText) {
    const TQVGetType names;
    EXPECT_EQ(names.FontStyleText(0), " , , , ");
    EXPECT_EQ(names.FontStyleText(1), cp949("굵게, , , "));
    EXPECT_EQ(names.FontStyleText(2 | 8), cp949(" ,기울임꼴, ,취소선"));
    EXPECT_EQ(names.FontStyleText(15), cp949("굵게,기울임꼴,밑줄,취소선"));
    for (int bits = 0; bits < 16; ++bits)
        EXPECT_EQ(names.FontStyleOfText(names.FontStyleText(bits)), bits) << bits;
    EXPECT_EQ(names.FontStyleOfText(cp949("굵게")), 1);
    EXPECT_EQ(names.FontStyleOfText(cp949("굵게,기울임꼴")), 3);
    EXPECT_EQ(names.FontStyleOfText(cp949(" 굵게,기울임꼴 ")), 0); // blanks count
    EXPECT_EQ(names.FontStyleOfText(cp949(",,,취소선,밑줄")), 0);  // the fourth field is the whole rest
    // The third field matches the 4 bit and the fourth the 8 bit, giving 12.
    EXPECT_EQ(names.FontStyleOfText(cp949(",,밑줄,취소선")), 12);
    EXPECT_EQ(names.FontStyleOfText(""), 0);
}

} // namespace
} // namespace hanu::objects
