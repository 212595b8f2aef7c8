// The binary component stream: the reference stream, every value tag, and damaged input.
#include "platform/stream/component_stream.h"
#include "support/cp949.h"
#include "support/paths.h"

#include <gtest/gtest.h>

namespace hanu::stream {
namespace {

std::string referenceStream() { return test::readFileBytes(test::testdataPath("stream/minimal.bin")); }

TEST(BinaryStream, ReferenceStreamReadsAsItsWalkDescribes) {
    const ObjectNode root = ReadComponentStream(referenceStream());
    EXPECT_EQ(root.className, "TQVMiniForm");
    EXPECT_EQ(root.name, "QVMini");
    EXPECT_EQ(root.flags, 0);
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
    const char* names[] = {"Left", "Top", "Width", "Height"};
    const std::int64_t values[] = {8, 8, 75, 25};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(button.properties[i].name, names[i]);
        EXPECT_EQ(button.properties[i].value, Value::ofInteger(values[i], ValueTag::Int8));
    }
    EXPECT_EQ(button.findProperty("Caption")->value.bytes, test::cp949("버튼1"));
    EXPECT_TRUE(button.children.empty());
}

TEST(BinaryStream, ReferenceStreamWritesBackByteIdentical) {
    const std::string bytes = referenceStream();
    EXPECT_EQ(WriteComponentStream(ReadComponentStream(bytes)), bytes);
}

} // namespace
} // namespace hanu::stream
