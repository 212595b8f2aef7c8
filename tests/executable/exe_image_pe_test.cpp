// Putting the program icon into PE images: the fixtures are tiny 32- and 64-bit programs made
// by tests/fixtures/pe/make-fixtures.sh.
#include "executable/exe_error.h"
#include "executable/exe_image.h"
#include "executable/icon.h"
#include "executable/format/icon_default_data.h"
#include "executable/format/icon_section.h"
#include "exe_image_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace hanu::executable {
namespace {

using test::copyFixture;
using test::differences;
using test::patternIcon;
using test::peFixture;
using test::readFileBytes;
using test::TempDir;
using test::writeFileBytes;

const std::string kDefaultImage(format::kDefaultIconImage.begin(), format::kDefaultIconImage.end());
// The offset is a 40-byte bitmap header plus a palette of 256 four-byte colours.
constexpr std::size_t kPixelsAt = 40 + 1024; // first colour byte of a 256-colour image

// The message of the EExeError that `action` raises, or "" when it raises none.
template <typename Action>
std::string ExeErrorOf(Action action) {
    try {
        action();
    } catch (const EExeError& error) {
        return error.what();
    }
    return "";
}

// Replaces the icon of a copy of `fixture` with `icon`; returns the file before and after.
std::pair<std::string, std::string> Replaced(const std::string& fixture, const Icon& icon) {
    // Each call uses its own directory and copy, and the returned "before" is read from the
    // untouched fixture.
    TempDir dir;
    const std::string path = copyFixture(dir, peFixture(fixture), "program.exe");
    {
        TQVExeImg image(path);
        image.ReplaceIcon(icon);
    }
    return {readFileBytes(peFixture(fixture)), readFileBytes(path)};
}

// Where the fixture image drawn with `fill` starts in `file`.
std::size_t FixtureImageAt(const std::string& file, unsigned char fill) {
    std::string firstPixels;
    for (unsigned char x = 0; x < 8; ++x)
        firstPixels.push_back(static_cast<char>(fill + x));
    const std::size_t pixels = file.find(firstPixels);
    return pixels == std::string::npos ? pixels : pixels - kPixelsAt;
}

class PeIconTemplate : public testing::TestWithParam<const char*> {};

TEST_P(PeIconTemplate, DefaultIconChangesOnlyTheTemplatesImage) {
    const auto [before, after] = Replaced(GetParam(), DefaultProgramIcon());
    ASSERT_EQ(after.size(), before.size());
    // Fill 17 marks the one image in the single-group templates.
    const std::size_t at = FixtureImageAt(before, 17);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(after.substr(at, format::kIconImageSize), kDefaultImage);
    for (const std::size_t position : differences(before, after)) {
        EXPECT_GE(position, at);
        EXPECT_LT(position, at + format::kIconImageSize);
    }
}

TEST_P(PeIconTemplate, ResourceModelShowsTheIconGroupAndItsImage) {
    TempDir dir;
    TQVExeImg image(copyFixture(dir, peFixture(GetParam()), "program.exe"));
    // The top level holds only the ICON type. Its group "1" holds one ICONENTRY whose data is one
    // icon image long.
    TResourceList& root = image.ResourceRoot();
    ASSERT_EQ(root.Count(), 1u) << "icon images are kept apart from the top level";
    TResourceItem& type = root.Item(0);
    EXPECT_EQ(type.TypeName(), "ICON");
    EXPECT_EQ(type.DisplayName(), "ICON");
    ASSERT_TRUE(type.IsList());
    ASSERT_EQ(type.List().Count(), 1u);
    auto* group = dynamic_cast<TIconResource*>(&type.List().Item(0));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->DisplayName(), "1");
    ASSERT_EQ(group->List().Count(), 1u);
    TResourceItem& entry = group->List().Item(0);
    EXPECT_NE(dynamic_cast<TIconResEntry*>(&entry), nullptr);
    EXPECT_EQ(entry.TypeName(), "ICONENTRY");
    EXPECT_FALSE(entry.IsList());
    EXPECT_EQ(entry.Data().size(), format::kIconImageSize);
    std::string stream;
    // SaveToStream writes the entry's image, so the first pixel byte is the fixture's fill of 17.
    entry.SaveToStream(stream);
    EXPECT_EQ(static_cast<unsigned char>(stream[kPixelsAt]), 17);
    // An entry is a leaf, so asking it for a list throws kExeNotAList.
    EXPECT_EQ(ExeErrorOf([&] { entry.List(); }), kExeNotAList);
}

INSTANTIATE_TEST_SUITE_P(Pe32AndPe64, PeIconTemplate, testing::Values("pe32-icon.exe", "pe64-icon.exe"));

TEST(PeIcon, ReplacesTheFirstImageOfTheFirstGroup) {
    // Group 2 was written first and owns image 1; group 1 comes first in the directory and
    // owns image 2, the one to replace.
    const auto [before, after] = Replaced("pe32-two-groups.exe", DefaultProgramIcon());
    // Fill 99 belongs to the image owned by group 1, which is the one replaced. Fill 17 belongs to
    // group 2's image.
    const std::size_t first = FixtureImageAt(before, 99), second = FixtureImageAt(before, 17);
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(after.substr(first, format::kIconImageSize), kDefaultImage);
    EXPECT_EQ(after.substr(second, format::kIconImageSize), before.substr(second, format::kIconImageSize)) << "group 2's image stays";
}

TEST(PeIcon, LargerImageIsCutOffAndSmallerOneLeavesTheTail) {
    // patternIcon(3000) makes a 3000-byte image; only its first kIconImageSize bytes fit into the
    // slot. The 1000-byte image overwrites only the start of the slot.
    const auto [before, larger] = Replaced("pe32-icon.exe", patternIcon(3000));
    const auto [unused, smaller] = Replaced("pe32-icon.exe", patternIcon(1000));
    const std::string pattern = patternIcon(3000).image();
    const std::size_t at = larger.find(pattern.substr(0, format::kIconImageSize));
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(larger.size(), before.size());
    // Bytes after the slot are unchanged, so the cut image never spills past it.
    EXPECT_EQ(larger.substr(at + format::kIconImageSize), before.substr(at + format::kIconImageSize));
    EXPECT_EQ(smaller.substr(at, 1000), pattern.substr(0, 1000));
    EXPECT_EQ(smaller.substr(at + 1000), before.substr(at + 1000)) << "the rest of the old image stays";
}

TEST(PeIcon, NoIconGroupLeavesTheFileAsItWas) {
    // With no icon group the file is unchanged, IconImage is empty, and the resource tree holds
    // only the RCDATA type.
    const auto [before, after] = Replaced("pe32-no-icon.exe", DefaultProgramIcon());
    EXPECT_EQ(after, before);
    TempDir dir;
    TQVExeImg image(copyFixture(dir, peFixture("pe32-no-icon.exe"), "program.exe"));
    ASSERT_EQ(image.ResourceRoot().Count(), 1u);
    EXPECT_EQ(image.ResourceRoot().Item(0).TypeName(), "RCDATA");
    EXPECT_FALSE(image.IconImage());
}

TEST(PeIcon, NoResourceSectionIsRefused) {
    TempDir dir;
    TQVExeImg image(copyFixture(dir, peFixture("pe32-no-rsrc.exe"), "program.exe"));
    // A program without a resource section is refused with kExeNoResources instead of being left
    // alone.
    EXPECT_EQ(ExeErrorOf([&] { image.ReplaceIcon(DefaultProgramIcon()); }), kExeNoResources);
}

TEST(PeIcon, FilesThatCannotBeOpenedOrMapped) {
    TempDir dir;
    const std::string missing = dir.file("missing.exe");
    // A missing path and a directory both fail to open, and the message names the path. An empty
    // file opens but cannot be mapped.
    EXPECT_EQ(ExeErrorOf([&] { TQVExeImg image(missing); }), kExeCouldNotOpen + missing);
    EXPECT_EQ(ExeErrorOf([&] { TQVExeImg image(dir.path()); }), kExeCouldNotOpen + dir.path());
    writeFileBytes(dir.file("empty.exe"), "");
    EXPECT_EQ(ExeErrorOf([&] { TQVExeImg image(dir.file("empty.exe")); }), kExeMappingFailed);
}

// A copy of the 32-bit template changed by `edit`, then opened and given the default icon.
template <typename Edit>
std::string ErrorOfEditedTemplate(Edit edit) {
    TempDir dir;
    std::string bytes = readFileBytes(peFixture("pe32-icon.exe"));
    edit(bytes);
    writeFileBytes(dir.file("program.exe"), bytes);
    return ExeErrorOf([&] {
        TQVExeImg image(dir.file("program.exe"));
        image.ReplaceIcon(DefaultProgramIcon());
    });
}

// The value is written little-endian, the byte order of PE fields.
void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i));
}

TEST(PeIcon, DamagedHeadersAreRefusedWithTheirMessages) {
    const std::size_t pe = 0x80; // where the fixtures' PE header lies
    struct Case {
        const char* what;
        void (*edit)(std::string&);
        const char* message;
    };
    // The cases are: "MZ" alone, which is recognized but has no PE header behind it; offset 60,
    // which holds the PE header's position; pe+20, the optional-header size, where 0xFFFF pushes
    // the section table past the end; and resizes that cut the resource section at 0xC00 or the
    // icon image.
    const Case cases[] = {
        {"not MZ", [](std::string& b) { b[0] = 'Z'; }, kExeUnrecognizedFormat},
        {"text", [](std::string& b) { b = "hello, world"; }, kExeUnrecognizedFormat},
        {"one byte", [](std::string& b) { b = "M"; }, kExeUnrecognizedFormat},
        {"MZ alone", [](std::string& b) { b = "MZ"; }, kExeNotPe},
        {"signature", [](std::string& b) { b[pe + 2] = 'X'; }, kExeNotPe},
        {"header beyond the end", [](std::string& b) { Put32(b, 60, static_cast<std::uint32_t>(b.size() - 100)); }, kExeNotPe},
        {"header pointer huge", [](std::string& b) { Put32(b, 60, 0xFFFFFFF0u); }, kExeNotPe},
        {"section table beyond the end",
         [](std::string& b) { b[pe + 20] = '\xFF', b[pe + 21] = '\xFF'; }, kExeNotPe},
        {"resource section beyond the end", [](std::string& b) { b.resize(0xC00 + 0x100); }, kExeDamagedResources},
        {"icon image cut short", [](std::string& b) { b.resize(0xC00 + 0x900); }, kExeDamagedResources},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOfEditedTemplate(c.edit), c.message) << c.what;
}

// The value is read little-endian, the inverse of Put32.
std::uint32_t Get32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

TEST(PeIcon, IconImageWithoutDataChangesNothing) {
    // The icon image's language entry leads to a directory instead of data: the image is not
    // a resource, has no data, and nothing is overwritten.
    TempDir dir;
    std::string bytes = readFileBytes(peFixture("pe32-icon.exe"));
    // The fixture's resource directory lies at 0xC00. Each directory has a 16-byte header followed
    // by 8-byte entries, and an entry's second word is its target, with the high bit set for a
    // subdirectory.
    const std::size_t rsrc = 0xC00, firstEntryTarget = 16 + 4;
    ASSERT_EQ(Get32(bytes, rsrc + 16), 3u) << "the icon images come first";
    // This walks type, then name, then language by masking off the subdirectory bit at each level.
    const std::size_t names = Get32(bytes, rsrc + firstEntryTarget) & 0x7FFFFFFF;
    const std::size_t languages = Get32(bytes, rsrc + names + firstEntryTarget) & 0x7FFFFFFF;
    // Setting only the high bit turns the language entry into a directory at offset 0 instead of
    // data.
    Put32(bytes, rsrc + languages + firstEntryTarget, 0x80000000u);
    writeFileBytes(dir.file("program.exe"), bytes);
    {
        TQVExeImg image(dir.file("program.exe"));
        image.ReplaceIcon(DefaultProgramIcon());
    }
    EXPECT_EQ(readFileBytes(dir.file("program.exe")), bytes);
}

TEST(PeIcon, DamagedResourceDirectoryIsAnErrorNotACrash) {
    const std::size_t rsrc = 0xC00;
    // The root directory's only entry (the icon group type) points far outside; then its
    // entry count claims more entries than the section holds.
    EXPECT_EQ(ErrorOfEditedTemplate([&](std::string& b) { Put32(b, rsrc + 16 + 4, 0xFFFFFFF0u); }), kExeDamagedResources);
    EXPECT_EQ(ErrorOfEditedTemplate([&](std::string& b) { b[rsrc + 14] = '\xFF', b[rsrc + 15] = '\xFF'; }),
              kExeDamagedResources);
}

TEST(PeIcon, EveryTruncationIsHandled) {
    // Cut before the end of the icon image, a file is refused; cut after it, the icon goes in.
    for (const char* fixture : {"pe32-icon.exe", "pe64-icon.exe"}) {
        const std::string whole = readFileBytes(peFixture(fixture));
        const std::size_t imageEnd = FixtureImageAt(whole, 17) + format::kIconImageSize;
        TempDir dir;
        // Every length up to 512 is tried, then every 37th, which covers the headers byte by byte
        // and the rest more coarsely.
        for (std::size_t length = 0; length < whole.size(); length += length < 512 ? 1 : 37) {
            writeFileBytes(dir.file("cut.exe"), whole.substr(0, length));
            const std::string error = ExeErrorOf([&] {
                TQVExeImg image(dir.file("cut.exe"));
                image.ReplaceIcon(DefaultProgramIcon());
            });
            // The error must be empty exactly when the cut keeps the whole icon image.
            EXPECT_EQ(error.empty(), length >= imageEnd) << fixture << " cut at " << length << ": " << error;
            // Neither a refusal nor a replacement may change the file's length.
            EXPECT_EQ(std::filesystem::file_size(dir.file("cut.exe")), length);
        }
    }
}

} // namespace
} // namespace hanu::executable
