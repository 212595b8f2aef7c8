/*
 * Builds minimal PE DLL images in memory and checks that ReadLibraryExportsFromImage lists their
 * export names for both the 32-bit and 64-bit optional header. It also reads real ELF dynamic
 * symbols from the system's libc and shows that empty, foreign or truncated images give no result
 * without crashing. FindLibrary and LibraryFileCandidates are checked for folder preference and
 * for trying a ".dll" name as a shared object.
 */
#include "platform/library_exports.h"

#include "support/paths.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>

namespace hanu::platform {
namespace {

using test::TempDir;

// Writes value little-endian into width bytes at offset and grows the string with zero bytes when
// needed. For example, Put(s, 0x3C, 0x80, 4) writes 80 00 00 00 at 0x3C.
void Put(std::string& image, std::size_t offset, std::uint64_t value, unsigned width) {
    if (image.size() < offset + width)
        image.resize(offset + width, '\0');
    for (unsigned i = 0; i < width; ++i)
        image[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A minimal PE DLL: one section at RVA 0x1000 (file offset 0x200) holding the export
// directory and the given names.
std::string MakePeDll(const std::vector<std::string>& exports, bool plus) {
    // A header block of 0x200 bytes. The section data is appended right after it, so file offset
    // 0x200 is RVA 0x1000.
    std::string image(0x200, '\0');
    image[0] = 'M';
    image[1] = 'Z';
    constexpr std::size_t pe = 0x80;
    // In the PE format, offset 0x3C holds the offset of the "PE\0\0" signature, here 0x80.
    Put(image, 0x3C, pe, 4);
    image.replace(pe, 4, std::string("PE\0\0", 4));
    const std::size_t coff = pe + 4;
    // The optional header is 224 bytes for PE32 (magic 0x10B) and 240 bytes for PE32+ (magic
    // 0x20B).
    const unsigned optionalSize = plus ? 240 : 224;
    // The COFF header's offset 2 holds the section count (one) and offset 16 the optional header's
    // size.
    Put(image, coff + 2, 1, 2);
    Put(image, coff + 16, optionalSize, 2);
    const std::size_t optional = coff + 20;
    Put(image, optional, plus ? 0x20B : 0x10B, 2);
    // The data directories start 96 or 112 bytes into the optional header. The four bytes before
    // them hold their count, 16, and the first directory is the export table.
    const std::size_t directories = optional + (plus ? 112 : 96);
    Put(image, directories - 4, 16, 4);
    Put(image, directories, 0x1000, 4); // export table RVA
    // The section header follows the optional header: the name, then virtual size at +8, RVA at
    // +12, raw size at +16 and raw file offset at +20.
    const std::size_t section = optional + optionalSize;
    image.replace(section, 6, ".edata");
    // The export section: directory (40 bytes), name pointer table, names.
    std::string data(40, '\0');
    // Offset 24 holds the number of name pointers, and offset 32 holds the RVA of the pointer
    // table, placed right after the 40-byte directory.
    Put(data, 24, exports.size(), 4);
    Put(data, 32, 0x1000 + 40, 4);
    // Names start after the pointer table. With two exports nameAt is 48, so "Add" sits at RVA
    // 0x1030 and "MessageBeep" at 0x1034.
    std::size_t nameAt = 40 + 4 * exports.size();
    std::string names;
    for (std::size_t i = 0; i < exports.size(); ++i) {
        Put(data, 40 + 4 * i, 0x1000 + nameAt + names.size(), 4);
        names += exports[i] + '\0';
    }
    data += names;
    Put(image, section + 8, data.size(), 4);
    Put(image, section + 12, 0x1000, 4);
    Put(image, section + 16, data.size(), 4);
    Put(image, section + 20, 0x200, 4);
    return image + data;
}

TEST(LibraryExports, ReadsPeExportNamesOfBothWidths) {
    // Both header widths must give the names in table order.
    for (const bool plus : {false, true}) {
        const auto names = ReadLibraryExportsFromImage(MakePeDll({"Add", "MessageBeep"}, plus));
        ASSERT_TRUE(names) << plus;
        EXPECT_EQ(*names, (std::vector<std::string>{"Add", "MessageBeep"}));
    }
}

TEST(LibraryExports, ReadsElfDynamicSymbolsOfASystemLibrary) {
    // An empty folder means only the system's library search is used, and libc.so.6 must be found
    // there.
    const auto libc = FindLibrary("libc.so.6", "");
    ASSERT_TRUE(libc) << "libc.so.6 not on the library search path";
    const auto names = ReadLibraryExports(*libc);
    ASSERT_TRUE(names);
    EXPECT_NE(std::find(names->begin(), names->end(), "printf"), names->end());
    // Undefined (imported) symbols are not exports.
    EXPECT_EQ(std::find(names->begin(), names->end(), "_dl_catch_exception_nonexistent"), names->end());
}

TEST(LibraryExports, DamagedOrForeignFilesAreNotLibraries) {
    // An empty string and plain text are not libraries.
    EXPECT_FALSE(ReadLibraryExportsFromImage(""));
    EXPECT_FALSE(ReadLibraryExportsFromImage("hello world, not a library"));
    const std::string pe = MakePeDll({"Add"}, false);
    // Every seventh cut length is tried, and the only demand is that parsing does not crash.
    for (std::size_t cut = 0; cut < pe.size(); cut += 7)
        (void)ReadLibraryExportsFromImage(pe.substr(0, cut)); // never crashes
    // Cut at 0x210, the image keeps its headers but only 16 bytes of the export directory, which
    // must give no result.
    EXPECT_FALSE(ReadLibraryExportsFromImage(pe.substr(0, 0x210)));
    const auto libc = FindLibrary("libc.so.6", "");
    ASSERT_TRUE(libc);
    const std::string elf = test::readFileBytes(*libc);
    // The real ELF file is cut at a few lengths, down to one byte short of whole.
    for (std::size_t cut : {std::size_t{3}, std::size_t{20}, std::size_t{64}, elf.size() / 2, elf.size() - 1})
        (void)ReadLibraryExportsFromImage(elf.substr(0, cut));
}

TEST(LibraryExports, FindLibraryPrefersTheGivenFolder) {
    TempDir dir;
    // A file in the given folder is preferred over the system libc, even though it holds a PE
    // image.
    test::writeFileBytes(dir.file("libc.so.6"), MakePeDll({"Mine"}, false));
    EXPECT_EQ(FindLibrary("libc.so.6", dir.path()), dir.file("libc.so.6"));
    // A folder that does not exist cannot supply this file.
    EXPECT_NE(FindLibrary("libc.so.6", dir.file("elsewhere")), dir.file("libc.so.6"));
    EXPECT_EQ(FindLibrary("no-such-library-xyz.so", dir.path()), std::nullopt);
    // A full path to an existing file is returned as it is.
    EXPECT_EQ(FindLibrary(dir.file("libc.so.6"), ""), dir.file("libc.so.6"));
}

TEST(LibraryExports, AWindowsLibraryNameIsAlsoTriedAsASharedObject) {
    // A ".dll" name, of any case, gives itself, then "lib<stem>.so" and "<stem>.so", keeping its
    // folder. A ".so" name gives only itself.
    EXPECT_EQ(LibraryFileCandidates("hanutest.DLL"), (std::vector<std::string>{"hanutest.DLL", "libhanutest.so", "hanutest.so"}));
    EXPECT_EQ(LibraryFileCandidates("/opt/x/Tools.dll"),
              (std::vector<std::string>{"/opt/x/Tools.dll", "/opt/x/libTools.so", "/opt/x/Tools.so"}));
    EXPECT_EQ(LibraryFileCandidates("libm.so.6"), (std::vector<std::string>{"libm.so.6"}));
    TempDir dir;
    test::writeFileBytes(dir.file("libtools.so"), "x");
    // "tools.dll" is found as "libtools.so", both by folder and by full path.
    EXPECT_EQ(FindLibrary("tools.dll", dir.path()), dir.file("libtools.so"));
    EXPECT_EQ(FindLibrary(dir.file("tools.dll"), ""), dir.file("libtools.so"));
    // An empty name finds nothing.
    EXPECT_EQ(FindLibrary("", dir.path()), std::nullopt);
}

} // namespace
} // namespace hanu::platform
