// Putting the program icon into ELF programs: a real program built with the icon-section macro,
// and small hand-made images for the 32-bit, big-endian and damaged cases.
#include "executable/exe_error.h"
#include "executable/exe_image.h"
#include "executable/icon.h"
#include "executable/format/icon_default_data.h"
#include "executable/format/icon_section.h"
#include "exe_image_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

namespace hanu::executable {
namespace {

using test::differences;
using test::patternIcon;
using test::readFileBytes;
using test::TempDir;
using test::writeFileBytes;

// The default icon image is held as a string so it can be compared with, and searched for in, file
// bytes.
const std::string kDefaultImage(format::kDefaultIconImage.begin(), format::kDefaultIconImage.end());

// Each byte becomes two lowercase digits, high nibble first, so byte 0x7f gives "7f". The carrier
// program prints its icon section in this form.
std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (const unsigned char byte : bytes)
        out += digits[byte >> 4], out += digits[byte & 15];
    return out;
}

// Only EExeError is caught; any other exception still propagates and fails the test.
template <typename Action>
std::string ExeErrorOf(Action action) {
    try {
        action();
    } catch (const EExeError& error) {
        return error.what();
    }
    return "";
}

TEST(ElfIcon, ProgramCarriesItsIconAndSeesTheReplacedOneAtRunTime) {
    TempDir dir;
    const std::string path = test::copyFixture(dir, HANU_ICON_CARRIER_PATH, "carrier");
    // The copied fixture gets full owner permissions so that it can be run below.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    const std::string before = readFileBytes(path);
    // Run as it is, the carrier prints its embedded icon section as a single hex line.
    EXPECT_EQ(test::runCommand(path).output, Hex(kDefaultImage) + "\n") << "the embedded icon is the default one";

    const Icon icon = patternIcon(format::kIconImageSize, 7);
    {
        TQVExeImg image(path);
        const auto section = image.IconImage();
        ASSERT_TRUE(section);
        EXPECT_EQ(std::string(section->begin(), section->end()), kDefaultImage);
        // An ELF image has no resource tree, so ResourceRoot throws kExeNoResources even though
        // IconImage found the section.
        EXPECT_EQ(ExeErrorOf([&] { image.ResourceRoot(); }), kExeNoResources);
        image.ReplaceIcon(icon);
    }
    const std::string after = readFileBytes(path);
    // The replacement must not change the file size, and every changed byte must lie within the
    // icon section's span.
    ASSERT_EQ(after.size(), before.size());
    const std::size_t at = before.find(kDefaultImage);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(after.substr(at, format::kIconImageSize), icon.image());
    for (const std::size_t position : differences(before, after)) {
        EXPECT_GE(position, at);
        EXPECT_LT(position, at + format::kIconImageSize);
    }
    // The rebuilt program now prints the new icon, which shows the section is read at run time.
    EXPECT_EQ(test::runCommand(path).output, Hex(icon.image()) + "\n");
}

// A small ELF image: header, the section bytes, then the section table (null section, the
// section names, the given sections).
struct ElfSection {
    std::string name;
    std::string bytes;
    std::uint32_t type = 1; // bits in the file
};

// wide selects the 64-bit class and big selects big-endian encoding. Every header field is written
// through Put, so all four layouts share one code path.
class ElfWriter {
public:
    ElfWriter(bool wide, bool big) : wide_(wide), big_(big) {}

    std::string Image(const std::vector<ElfSection>& sections) const {
        // The name table starts with a NUL, so offset 0 is the null section's empty name. For the
        // sections ".text" and "x", nameAt becomes {1, 7}.
        std::string names(1, '\0');
        std::vector<std::uint64_t> nameAt;
        for (const ElfSection& section : sections) {
            nameAt.push_back(names.size());
            names += section.name + '\0';
        }
        // The table's own name, .shstrtab, comes after every section name, and namesName records
        // its offset.
        const std::uint64_t namesName = names.size();
        names += ".shstrtab";
        names += '\0';

        // The header is 64 bytes for the 64-bit class and 52 for the 32-bit one. Bytes 4 to 6 hold
        // the class, the byte order and version 1.
        std::string file(wide_ ? 64 : 52, '\0');
        file.replace(0, 4, "\x7f" "ELF");
        file[4] = wide_ ? 2 : 1;
        file[5] = big_ ? 2 : 1;
        file[6] = 1;
        // Section bytes follow the header back to back with no alignment, and offsets remembers
        // where each one starts.
        std::vector<std::uint64_t> offsets;
        for (const ElfSection& section : sections) {
            offsets.push_back(file.size());
            file += section.bytes;
        }
        const std::uint64_t namesAt = file.size();
        file += names;
        const std::uint64_t table = file.size();
        const unsigned word = wide_ ? 8 : 4;
        // This writes the section table offset, then the entry size (64 or 40), then the count
        // (the given sections plus the null section and the names section), then the names index,
        // which is the last entry.
        Put(file, wide_ ? 0x28 : 0x20, table, word);
        Put(file, wide_ ? 0x3A : 0x2E, wide_ ? 64 : 40, 2);
        Put(file, wide_ ? 0x3C : 0x30, sections.size() + 2, 2);
        Put(file, wide_ ? 0x3E : 0x32, sections.size() + 1, 2);
        file += std::string(wide_ ? 64 : 40, '\0'); // the null section
        // The loop runs one time more than there are sections, and the extra last pass writes the
        // header of the names section with type 3.
        for (std::size_t i = 0; i <= sections.size(); ++i) {
            const bool isNames = i == sections.size();
            std::string header(wide_ ? 64 : 40, '\0');
            Put(header, 0, isNames ? namesName : nameAt[i], 4);
            Put(header, 4, isNames ? 3 : sections[i].type, 4);
            // These are the offset and size fields, each one word wide: 8 bytes in the 64-bit
            // class, 4 in the 32-bit one.
            Put(header, wide_ ? 0x18 : 0x10, isNames ? namesAt : offsets[i], word);
            Put(header, wide_ ? 0x20 : 0x14, isNames ? names.size() : sections[i].bytes.size(), word);
            file += header;
        }
        return file;
    }

    // Put writes the low `width` bytes of value, reversing their order for big-endian, and drops
    // higher bits. It is public so that tests can patch single fields.
    void Put(std::string& bytes, std::size_t at, std::uint64_t value, unsigned width) const {
        for (unsigned i = 0; i < width; ++i)
            bytes[at + (big_ ? width - 1 - i : i)] = static_cast<char>(value >> (8 * i));
    }

private:
    bool wide_, big_;
};

const std::string kOldImage(format::kIconImageSize, 'o');

// Gives the default icon to `image` written as a file; returns the file afterwards and the error.
std::pair<std::string, std::string> ReplacedIn(const std::string& image) {
    // The directory is static and shared by every call. Each call overwrites the same "program"
    // file.
    static const TempDir dir;
    const std::string path = dir.file("program");
    writeFileBytes(path, image);
    const std::string error = ExeErrorOf([&] {
        TQVExeImg exe(path);
        exe.ReplaceIcon(DefaultProgramIcon());
    });
    // The file is read back even after an error, so callers can check that a refused image was
    // left untouched.
    return {readFileBytes(path), error};
}

TEST(ElfIcon, IconSectionIsFoundInEveryLayout) {
    for (const bool wide : {false, true}) {
        for (const bool big : {false, true}) {
            const std::string image =
                ElfWriter(wide, big).Image({{".text", "code"}, {format::kIconSectionName, kOldImage}, {".data", "tail"}});
            const auto [after, error] = ReplacedIn(image);
            EXPECT_EQ(error, "") << wide << big;
            ASSERT_EQ(after.size(), image.size());
            const std::size_t at = image.find(kOldImage);
            EXPECT_EQ(after.substr(at, format::kIconImageSize), kDefaultImage) << wide << big;
            // The bytes before and after the section must be identical to the original image.
            EXPECT_EQ(after.substr(0, at), image.substr(0, at));
            EXPECT_EQ(after.substr(at + format::kIconImageSize), image.substr(at + format::kIconImageSize));
        }
    }
}

TEST(ElfIcon, SizeRulesAreThoseOfTheIconResource) {
    const std::string shorter(1000, 'o'), longer(3000, 'o');
    // A shorter section takes the start of the image; a longer one keeps its tail.
    auto [cut, error1] = ReplacedIn(ElfWriter(true, false).Image({{format::kIconSectionName, shorter}}));
    EXPECT_EQ(error1, "");
    // The first 1000 bytes of the default image are found but the first 1001 are not, so exactly
    // the section's length was written.
    EXPECT_NE(cut.find(kDefaultImage.substr(0, 1000)), std::string::npos);
    EXPECT_EQ(cut.find(kDefaultImage.substr(0, 1001)), std::string::npos);
    auto [tail, error2] = ReplacedIn(ElfWriter(true, false).Image({{format::kIconSectionName, longer}}));
    EXPECT_EQ(error2, "");
    // The 3000-byte section holds the whole default image followed by its remaining old 'o' bytes.
    EXPECT_NE(tail.find(kDefaultImage + std::string(3000 - format::kIconImageSize, 'o')), std::string::npos);
}

TEST(ElfIcon, WithoutTheSectionNothingChanges) {
    // The cases are: no icon section at all, names that only resemble the icon section name, and a
    // type-8 section that has no bytes in the file.
    for (const std::string& image : {
             ElfWriter(true, false).Image({{".text", "code"}}),
             ElfWriter(false, false).Image({{".hanu_icon2", kOldImage}, {".hanu_ico", kOldImage}}),
             ElfWriter(true, false).Image({{format::kIconSectionName, "", 8}}), // no bytes in the file
         }) {
        const auto [after, error] = ReplacedIn(image);
        EXPECT_EQ(error, "");
        EXPECT_EQ(after, image);
    }
    // Zeroing the 64-bit section table offset (at 0x28) leaves no table; this counts as having no
    // icon and is not an error.
    std::string noTable = ElfWriter(true, false).Image({});
    noTable.replace(0x28, 8, 8, '\0');
    EXPECT_EQ(ReplacedIn(noTable).second, "");
}

TEST(ElfIcon, DamagedImagesAreRefused) {
    const ElfWriter writer(true, false);
    const std::string good = writer.Image({{format::kIconSectionName, kOldImage}});
    // The table holds three 64-byte headers (null, icon, names), so the icon's header is the
    // second one.
    const std::size_t table = good.size() - 3 * 64, iconHeader = table + 64;
    struct Case {
        const char* what;
        std::string image;
        const char* message;
    };
    std::vector<Case> cases;
    const auto edited = [&](std::size_t at, std::uint64_t value, unsigned width) {
        std::string image = good;
        writer.Put(image, at, value, width);
        return image;
    };
    // The cases are: class 3, byte order 0, a header cut to 40 bytes, the table at the very end,
    // 16-byte entries, and a names index of 9 when only 3 sections exist.
    cases.push_back({"class", edited(4, 3, 1), kExeNotElf});
    cases.push_back({"byte order", edited(5, 0, 1), kExeNotElf});
    cases.push_back({"header cut", good.substr(0, 40), kExeNotElf});
    cases.push_back({"table beyond the end", edited(0x28, good.size(), 8), kExeNotElf});
    cases.push_back({"entries too small", edited(0x3A, 16, 2), kExeNotElf});
    cases.push_back({"names index", edited(0x3E, 9, 2), kExeNotElf});
    // This case uses an icon offset 100 bytes before the end, and the next one a size of all ones;
    // both push the section's end past the file.
    cases.push_back({"icon bytes beyond the end", edited(iconHeader + 0x18, good.size() - 100, 8), kExeDamagedResources});
    cases.push_back({"icon size huge", edited(iconHeader + 0x20, ~std::uint64_t{0}, 8), kExeDamagedResources});
    // Three bytes are too few for the ELF magic, so the image is unrecognized rather than "not
    // ELF".
    cases.push_back({"not ELF at all", "\x7f" "EL", kExeUnrecognizedFormat});
    for (const Case& c : cases) {
        const auto [after, error] = ReplacedIn(c.image);
        EXPECT_EQ(error, c.message) << c.what;
        // A refused image must leave the file exactly as it was.
        EXPECT_EQ(after, c.image) << c.what;
    }
    // Every third prefix length from 4 upward is tried; only the absence of a crash is checked
    // here.
    for (std::size_t length = 4; length < good.size(); length += 3)
        ReplacedIn(good.substr(0, length)); // refused or not, never a crash
}

} // namespace
} // namespace hanu::executable
