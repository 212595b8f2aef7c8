#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace hanu::platform::codepage {
namespace {

TEST(Codepage, HangulRoundTripsThroughCp949) {
    const std::string cp949 = utf8ToCp949("창0 버튼1");
    EXPECT_EQ(cp949, "\xC3\xA2" "0 \xB9\xF6\xC6\xB0" "1");
    EXPECT_EQ(cp949ToUtf8(cp949), "창0 버튼1");
}

TEST(Codepage, ExtendedRangeSyllablesConvert) {
    // 똠 lies outside KS X 1001 and takes a lead byte below 0xA0 in CP949.
    const std::string cp949 = utf8ToCp949("똠");
    ASSERT_EQ(cp949.size(), 2u);
    EXPECT_LT(static_cast<unsigned char>(cp949[0]), 0xA0);
    EXPECT_EQ(cp949ToUtf8(cp949), "똠");
}

TEST(Codepage, InvalidInputIsAClearErrorWithItsOffset) {
    try {
        cp949ToUtf8(std::string("ab\xFF", 3));
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.offset(), 2u);
        EXPECT_NE(std::string(e.what()).find("offset 2"), std::string::npos);
    }
    EXPECT_THROW(utf8ToCp949("\xC3"), ConversionError);    // truncated UTF-8
    EXPECT_THROW(utf8ToCp949("\xF0\x9F\x98\x80"), ConversionError); // emoji: not in CP949
    EXPECT_THROW(cp949ToUtf8("\xB0"), ConversionError);    // lead byte without trail
}

TEST(Codepage, LossyConversionReplacesBadBytesAndGoesOn) {
    EXPECT_EQ(cp949ToUtf8Lossy(std::string("a\xFF" "b\xC3\xA2", 5)), "a\uFFFDb창");
}

TEST(Codepage, Utf8Validation) {
    EXPECT_TRUE(isValidUtf8("plain"));
    EXPECT_TRUE(isValidUtf8("한글"));
    EXPECT_FALSE(isValidUtf8("\xB9\xF6\xC6\xB0")); // CP949 버튼 is not UTF-8
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));     // overlong
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80")); // surrogate
    EXPECT_FALSE(isValidUtf8("\xE2\x82"));     // truncated
}

TEST(Codepage, TextFilesMayBeUtf8OrCp949) {
    EXPECT_EQ(textFileToCp949("창"), "\xC3\xA2");
    EXPECT_EQ(textFileToCp949("\xB9\xF6\xC6\xB0"), "\xB9\xF6\xC6\xB0");
}

} // namespace
} // namespace hanu::platform::codepage
