/*
 * Tests the executable layout functions directly, without a project. ExecutableImage starts from
 * the template bytes. Each AppendBlock call scrambles one block with the container and returns the
 * block's offset. Finish then writes the offset table block and the trailer, in that order after
 * the other blocks. ReadExecutableContents, ReadBlock and AppendedDataStart read the file back,
 * either from the whole file or from the appended tail only, given its base offset. Damaged input
 * must raise LayoutError rather than return partial contents.
 */
#include "executable/format/layout.h"

#include "support/cp949.h"

#include <gtest/gtest.h>

namespace hanu::executable::format {
namespace {

using test::cp949;

// Uses the project signature and a fixed seed 17, so the scrambled bytes are the same on every
// run.
storage::TFileQV ProjectContainer() {
    storage::TFileQV container;
    container.SetDataHeader(std::string(storage::kProjectSignature));
    container.FixSeed(17);
    return container;
}

// Reads a little-endian 32-bit word; for example, the bytes 0E 00 00 00 give 14. The caller must
// keep at + 3 inside the bytes.
std::uint32_t WordAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// Load lines are made only for the names passed in, in the order given, each as a _QVLoad_Wnd call
// ending in CRLF.
TEST(ExecutableLayout, InitTextLoadsAutoCreatedWindowsOnly) {
    const std::string text = ComposeInitText(cp949("실수: a;"), {cp949("창0"), cp949("창2")});
    EXPECT_EQ(text, cp949("실수: a;\r\n_QVLoad_Wnd(\"창0\");\r\n_QVLoad_Wnd(\"창2\");\r\n"));
    EXPECT_EQ(WindowsLoadedBy(text), (std::vector<std::string>{cp949("창0"), cp949("창2")}));
    // Empty init commands still take their line; other lines are not load lines.
    EXPECT_EQ(ComposeInitText("", {}), "\r\n");
    // Neither line counts as a load line: in the first the call does not start the line, and in
    // the second the name contains a quote.
    EXPECT_TRUE(WindowsLoadedBy("a := 1;_QVLoad_Wnd(\"x\");\r\n_QVLoad_Wnd(\"a\"b\");\r\n").empty());
}

// With the 14-byte template "TEMPLATE-IMAGE", the init block starts at offset 14. Window 0 then
// starts at 14 + 4 + the scrambled init length.
TEST(ExecutableLayout, BuiltImageReadsBackWithTheDocumentedOffsets) {
    const storage::TFileQV container = ProjectContainer();
    const std::string templateImage = "TEMPLATE-IMAGE";
    ExecutableImage image(templateImage, container);
    const std::string init = ComposeInitText(cp949("실수: a;"), {cp949("창0")});
    const std::uint32_t initOffset = image.AppendBlock(init);
    std::vector<WindowBlock> windows;
    windows.push_back({cp949("창0"), image.AppendBlock("TPF0 window zero"), true});
    windows.push_back({cp949("창1"), image.AppendBlock("TPF0 window one"), false});
    image.Finish(windows);
    const std::string& bytes = image.Bytes();

    EXPECT_EQ(initOffset, templateImage.size());
    EXPECT_EQ(bytes.substr(0, templateImage.size()), templateImage);
    std::string initContainer;
    container.Scramble(init, initContainer);
    EXPECT_EQ(windows[0].offset, templateImage.size() + 4 + initContainer.size());
    // The trailer points at the first appended byte and at the table block's length field.
    EXPECT_EQ(WordAt(bytes, bytes.size() - 8), templateImage.size());
    const std::uint32_t table = WordAt(bytes, bytes.size() - 4);
    EXPECT_EQ(ReadBlock(bytes, table, container),
              cp949("창0,") + std::to_string(windows[0].offset) + ",1\r\n" + cp949("창1,") +
                  std::to_string(windows[1].offset) + ",0\r\n");

    const ExecutableContents contents = ReadExecutableContents(bytes, container);
    EXPECT_EQ(contents.templateSize, templateImage.size());
    EXPECT_EQ(contents.offsetTableStart, table);
    EXPECT_EQ(contents.initText, init);
    ASSERT_EQ(contents.windows.size(), 2u);
    EXPECT_EQ(contents.windows[1].name, cp949("창1"));
    EXPECT_FALSE(contents.windows[1].visible);
    EXPECT_EQ(ReadBlock(bytes, contents.windows[1].offset, container), "TPF0 window one");

    // A program reads only what lies behind its runtime, with the offsets of the whole file.
    const std::uint32_t start = AppendedDataStart(bytes.substr(bytes.size() - kTrailerSize), bytes.size());
    EXPECT_EQ(start, templateImage.size());
    const std::string appended = bytes.substr(start);
    // Passing start as the base lets offsets taken from the whole file index into the tail alone.
    const ExecutableContents tail = ReadExecutableContents(appended, container, start);
    EXPECT_EQ(tail.initText, init);
    EXPECT_EQ(ReadBlock(appended, tail.windows[1].offset, container, start), "TPF0 window one");
    // An offset below the base falls before the tail, so it is refused.
    EXPECT_THROW(ReadBlock(appended, start - 1, container, start), LayoutError);
    // Bytes that start after T cannot hold the init block.
    EXPECT_THROW(ReadExecutableContents(bytes.substr(start + 1), container, start + 1), LayoutError);
}

// Every truncation of a valid image throws, and so does a container with another signature or a
// file that has nothing appended.
TEST(ExecutableLayout, DamagedProgramsAreClearErrors) {
    const storage::TFileQV container = ProjectContainer();
    ExecutableImage image("T", container);
    image.AppendBlock(ComposeInitText("", {"w"}));
    image.Finish({{"w", image.AppendBlock("TPF0")}});
    const std::string bytes = image.Bytes();
    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_THROW(ReadExecutableContents(bytes.substr(0, cut), container), LayoutError) << cut;
    storage::TFileQV windowContainer = container;
    windowContainer.SetDataHeader(std::string(storage::kWindowSignature));
    EXPECT_THROW(ReadExecutableContents(bytes, windowContainer), LayoutError);
    EXPECT_THROW(ReadExecutableContents("just a program, nothing appended", container), LayoutError);

    const std::string trailer = bytes.substr(bytes.size() - kTrailerSize);
    // A file shorter than its trailer cannot hold the trailer.
    EXPECT_THROW(AppendedDataStart(trailer, kTrailerSize - 1), LayoutError);
    EXPECT_THROW(AppendedDataStart(trailer, kTrailerSize + 1), LayoutError);  // T past the data
    // A trailer of the wrong length is refused whatever file size is given.
    EXPECT_THROW(AppendedDataStart("short", bytes.size()), LayoutError);
}

// The name may contain commas, because only the last two fields are split off. The offset must be
// a plain non-negative number, the flag must be 0 or 1, and the name must not be empty.
TEST(ExecutableLayout, OffsetTableLines) {
    EXPECT_EQ(ParseOffsetTable("a,b,12,1\r\n")[0].name, "a,b");
    EXPECT_TRUE(ParseOffsetTable("").empty());
    for (const char* bad : {"w,12", "w,,1", "w,12,2", "w,-1,1", "w,1x,0", ",0"})
        EXPECT_THROW(ParseOffsetTable(bad), LayoutError) << bad;
}

} // namespace
} // namespace hanu::executable::format
