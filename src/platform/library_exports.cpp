/*
 * Lists the names a shared library exports and finds library files on disk. ReadLibraryExports
 * loads a file whole. ReadLibraryExportsFromImage tries it as an ELF shared object, reading the
 * dynamic symbol tables, then as a PE image, reading the export name table. Every field goes
 * through Image, whose bounds checks turn a short or damaged file into an empty optional instead
 * of a read past the end. FindLibrary expands a name with LibraryFileCandidates and tries it in
 * each folder of LibrarySearchPath.
 */
#include "platform/library_exports.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <glob.h>
#include <iterator>
#include <set>
#include <string_view>

namespace hanu::platform {
namespace {

namespace fs = std::filesystem;

// Reading a file image with every offset checked; a read outside the image fails.
class Image {
public:
    explicit Image(std::string_view bytes) : bytes_(bytes) {}

    bool bigEndian = false;

    std::size_t size() const { return bytes_.size(); }
    bool has(std::uint64_t offset, std::uint64_t length) const {
        // Written as a subtraction so that a huge offset plus length cannot wrap around and pass.
        return offset <= bytes_.size() && length <= bytes_.size() - offset;
    }
    std::optional<std::uint64_t> read(std::uint64_t offset, unsigned width) const {
        if (!has(offset, width))
            return std::nullopt;
        std::uint64_t value = 0;
        for (unsigned i = 0; i < width; ++i) {
            // Assembles width bytes most significant first: bytes 01 02 at width 2 read 0x0201
            // little-endian and 0x0102 big-endian.
            const auto byte = static_cast<unsigned char>(bytes_[offset + (bigEndian ? i : width - 1 - i)]);
            value = (value << 8) | byte;
        }
        return value;
    }
    // A NUL-terminated string starting at offset, no further than limit.
    std::optional<std::string> cstring(std::uint64_t offset, std::uint64_t limit) const {
        // No NUL before the limit gives nothing, so a string running off its table is rejected
        // rather than cut short.
        limit = std::min<std::uint64_t>(limit, bytes_.size());
        if (offset >= limit)
            return std::nullopt;
        const char* start = bytes_.data() + offset;
        const void* end = std::memchr(start, 0, limit - offset);
        if (!end)
            return std::nullopt;
        return std::string(start, static_cast<const char*>(end));
    }
    std::string_view view(std::uint64_t offset, std::uint64_t length) const {
        return has(offset, length) ? bytes_.substr(offset, length) : std::string_view();
    }

private:
    std::string_view bytes_;
};

// ELF constants.
constexpr std::string_view kElfMagic = "\x7f" "ELF";
constexpr unsigned kElfClass32 = 1, kElfClass64 = 2;
constexpr unsigned kElfDataBig = 2;
constexpr unsigned kElfTypeShared = 3;
constexpr unsigned kSectionDynsym = 11;
constexpr unsigned kSymbolUndefined = 0;
constexpr unsigned kBindGlobal = 1, kBindWeak = 2, kBindUnique = 10;
constexpr unsigned kMaxSections = 65535;

std::optional<std::vector<std::string>> ReadElfExports(Image& image) {
    if (image.view(0, 4) != kElfMagic)
        return std::nullopt;
    const auto elfClass = image.read(4, 1), data = image.read(5, 1);
    if (!elfClass || !data || (*elfClass != kElfClass32 && *elfClass != kElfClass64))
        return std::nullopt;
    // Byte 5 selects the byte order for every later read from this image.
    image.bigEndian = *data == kElfDataBig;
    const bool wide = *elfClass == kElfClass64;
    const unsigned word = wide ? 8 : 4;
    // Only shared objects (type 3) pass; other ELF files give nothing.
    const auto type = image.read(16, 2);
    if (!type || *type != kElfTypeShared)
        return std::nullopt;
    // Offsets and word size differ between the 32-bit and 64-bit header layouts; the
    // section-header size must cover at least one full header of the class.
    const auto shoff = image.read(wide ? 0x28 : 0x20, word);
    const auto shentsize = image.read(wide ? 0x3A : 0x2E, 2);
    const auto shnum = image.read(wide ? 0x3C : 0x30, 2);
    if (!shoff || !shentsize || !shnum || *shnum > kMaxSections || *shentsize < (wide ? 64u : 40u))
        return std::nullopt;

    std::vector<std::string> names;
    for (std::uint64_t i = 0; i < *shnum; ++i) {
        const std::uint64_t header = *shoff + i * *shentsize;
        const auto shType = image.read(header + 4, 4);
        // Only dynamic symbol tables are read; a file with none gives an empty list, not nothing.
        if (!shType || *shType != kSectionDynsym)
            continue;
        const auto symOffset = image.read(header + (wide ? 0x18 : 0x10), word);
        const auto symSize = image.read(header + (wide ? 0x20 : 0x14), word);
        const auto link = image.read(header + (wide ? 0x28 : 0x18), 4);
        const auto entSize = image.read(header + (wide ? 0x38 : 0x24), word);
        // The link field names the string table section holding the symbol names, so it must be an
        // existing section index; a zero entry size would stall the loop below.
        if (!symOffset || !symSize || !link || !entSize || *entSize == 0 || *link >= *shnum)
            return std::nullopt;
        const std::uint64_t strHeader = *shoff + *link * *shentsize;
        const auto strOffset = image.read(strHeader + (wide ? 0x18 : 0x10), word);
        const auto strSize = image.read(strHeader + (wide ? 0x20 : 0x14), word);
        if (!strOffset || !strSize || !image.has(*symOffset, *symSize) || !image.has(*strOffset, *strSize))
            return std::nullopt;
        // Only whole entries are read; a partial entry at the end of the table is ignored.
        for (std::uint64_t at = *symOffset; at + *entSize <= *symOffset + *symSize; at += *entSize) {
            const auto nameIndex = image.read(at, 4);
            // A 64-bit symbol puts info and the section index right after its 4-byte name, a
            // 32-bit one after name, value and size, hence 4 and 6 against 12 and 14.
            const auto info = image.read(at + (wide ? 4 : 12), 1);
            const auto section = image.read(at + (wide ? 6 : 14), 2);
            if (!nameIndex || !info || !section)
                return std::nullopt;
            const unsigned bind = static_cast<unsigned>(*info >> 4);
            // Section 0 marks an undefined symbol, one the library imports; only global, weak and
            // unique bindings, from the high four bits of info, count as exports.
            if (*section == kSymbolUndefined || (bind != kBindGlobal && bind != kBindWeak && bind != kBindUnique))
                continue;
            // The name is bounded by the string table's end; empty names are dropped.
            if (auto name = image.cstring(*strOffset + *nameIndex, *strOffset + *strSize); name && !name->empty())
                names.push_back(std::move(*name));
        }
    }
    return names;
}

// PE constants.
constexpr std::uint64_t kPeHeaderPointer = 0x3C;
constexpr std::string_view kPeSignature = std::string_view("PE\0\0", 4);
constexpr unsigned kPe32Magic = 0x10B, kPe32PlusMagic = 0x20B;
constexpr unsigned kMaxPeSections = 96;
constexpr unsigned kMaxExportNames = 1u << 20;

// File offset of a relative virtual address, through the section table.
std::optional<std::uint64_t> RvaToOffset(const Image& image, std::uint64_t sections, unsigned count,
                                         std::uint64_t rva) {
    for (unsigned i = 0; i < count; ++i) {
        const std::uint64_t header = sections + i * 40u;
        const auto virtualSize = image.read(header + 8, 4), virtualAddress = image.read(header + 12, 4);
        const auto rawSize = image.read(header + 16, 4), rawPointer = image.read(header + 20, 4);
        if (!virtualSize || !virtualAddress || !rawSize || !rawPointer)
            return std::nullopt;
        const std::uint64_t span = std::max(*virtualSize, *rawSize);
        // An address counts only where the file holds bytes for it. For a section at virtual
        // 0x1000 with raw size 0x200 and raw pointer 0x400, RVA 0x1050 maps to 0x450. RVA 0x1300
        // falls outside the raw data, so the search goes on to the next section.
        if (rva >= *virtualAddress && rva < *virtualAddress + span && rva - *virtualAddress < *rawSize)
            return *rawPointer + (rva - *virtualAddress);
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> ReadPeExports(const Image& image) {
    if (image.view(0, 2) != "MZ")
        return std::nullopt;
    const auto peOffset = image.read(kPeHeaderPointer, 4);
    if (!peOffset || image.view(*peOffset, 4) != kPeSignature)
        return std::nullopt;
    const std::uint64_t coff = *peOffset + 4;
    const auto sectionCount = image.read(coff + 2, 2), optionalSize = image.read(coff + 16, 2);
    const std::uint64_t optional = coff + 20;
    const auto magic = image.read(optional, 2);
    if (!sectionCount || !optionalSize || !magic || *sectionCount > kMaxPeSections)
        return std::nullopt;
    if (*magic != kPe32Magic && *magic != kPe32PlusMagic)
        return std::nullopt;
    // The data directories follow 96 bytes of a PE32 or 112 of a PE32+ optional header, and their
    // count is the 4-byte field just before them.
    const std::uint64_t directories = optional + (*magic == kPe32Magic ? 96 : 112);
    const auto directoryCount = image.read(directories - 4, 4);
    // The section table follows the optional header, at whatever size the COFF header declares for
    // it.
    const std::uint64_t sections = optional + *optionalSize;
    // No directories or a zero export address means the image exports nothing: an empty list, not
    // a failure.
    if (!directoryCount || *directoryCount == 0)
        return std::vector<std::string>{};
    const auto exportRva = image.read(directories, 4);
    if (!exportRva)
        return std::nullopt;
    if (*exportRva == 0)
        return std::vector<std::string>{};
    const auto exportDir = RvaToOffset(image, sections, static_cast<unsigned>(*sectionCount), *exportRva);
    if (!exportDir)
        return std::nullopt;
    // From the export directory: the number of named exports and the address of their array of
    // 4-byte name addresses.
    const auto nameCount = image.read(*exportDir + 24, 4), namesRva = image.read(*exportDir + 32, 4);
    if (!nameCount || !namesRva || *nameCount > kMaxExportNames)
        return std::nullopt;
    std::vector<std::string> names;
    if (*nameCount == 0)
        return names;
    const auto namesOffset = RvaToOffset(image, sections, static_cast<unsigned>(*sectionCount), *namesRva);
    if (!namesOffset || !image.has(*namesOffset, *nameCount * 4))
        return std::nullopt;
    for (std::uint64_t i = 0; i < *nameCount; ++i) {
        const auto nameRva = image.read(*namesOffset + i * 4, 4);
        const auto nameOffset =
            nameRva ? RvaToOffset(image, sections, static_cast<unsigned>(*sectionCount), *nameRva) : std::nullopt;
        auto name = nameOffset ? image.cstring(*nameOffset, image.size()) : std::nullopt;
        // One name that cannot be located or read fails the whole image.
        if (!name)
            return std::nullopt;
        names.push_back(std::move(*name));
    }
    return names;
}

void AddConfiguredFolders(const std::string& confFile, std::vector<std::string>& folders, std::set<std::string>& seen,
                          int depth) {
    constexpr int kMaxIncludeDepth = 8;
    // The depth limit ends include chains that loop back on themselves.
    if (depth > kMaxIncludeDepth)
        return;
    std::ifstream in(confFile);
    std::string line;
    while (std::getline(in, line)) {
        // Text after '#' is a comment; what remains is trimmed of spaces, tabs and a trailing CR.
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos)
            continue;
        line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        // An include line names a glob pattern, taken relative to the including file's folder when
        // not absolute; each match is read in turn, one level deeper.
        if (line.starts_with("include")) {
            std::string pattern = line.substr(7);
            pattern.erase(0, pattern.find_first_not_of(" \t"));
            if (!pattern.empty() && pattern.front() != '/')
                pattern = fs::path(confFile).parent_path().string() + "/" + pattern;
            glob_t matches{};
            if (glob(pattern.c_str(), 0, nullptr, &matches) == 0)
                for (std::size_t i = 0; i < matches.gl_pathc; ++i)
                    AddConfiguredFolders(matches.gl_pathv[i], folders, seen, depth + 1);
            globfree(&matches);
        } else if (seen.insert(line).second) {
            folders.push_back(line);
        }
    }
}

} // namespace

std::optional<std::vector<std::string>> ReadLibraryExports(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // The bytes are read whole into a string that ReadLibraryExportsFromImage takes by value;
    // Image views that string for the length of the call.
    return ReadLibraryExportsFromImage(std::string(std::istreambuf_iterator<char>(in), {}));
}

std::optional<std::vector<std::string>> ReadLibraryExportsFromImage(std::string bytes) {
    Image image{bytes};
    // ELF is tried first; a file matching neither layout gives nothing.
    if (auto names = ReadElfExports(image))
        return names;
    return ReadPeExports(image);
}

std::vector<std::string> LibrarySearchPath() {
    std::vector<std::string> folders;
    std::set<std::string> seen;
    if (const char* env = std::getenv("LD_LIBRARY_PATH")) {
        std::string_view rest = env;
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            const std::string folder(rest.substr(0, colon));
            // Empty entries, as between two colons, are skipped, so "a::b:a" adds a and then b.
            if (!folder.empty() && seen.insert(folder).second)
                folders.push_back(folder);
            if (colon == std::string_view::npos)
                break;
            rest.remove_prefix(colon + 1);
        }
    }
    AddConfiguredFolders("/etc/ld.so.conf", folders, seen, 0);
    for (const char* folder : {"/lib", "/usr/lib", "/lib64", "/usr/lib64"})
        if (seen.insert(folder).second)
            folders.push_back(folder);
    return folders;
}

std::vector<std::string> LibraryFileCandidates(const std::string& declared) {
    constexpr std::string_view kWindowsSuffix = ".dll";
    std::vector<std::string> candidates{declared};
    // The suffix compares case-insensitively and the name must be longer than ".dll" alone, so
    // "Foo.DLL" qualifies.
    const bool windowsName =
        declared.size() > kWindowsSuffix.size() &&
        std::equal(kWindowsSuffix.begin(), kWindowsSuffix.end(), declared.end() - kWindowsSuffix.size(),
                   [](char suffix, char c) { return std::tolower(static_cast<unsigned char>(c)) == suffix; });
    if (windowsName) {
        const fs::path path(declared);
        const std::string stem = path.stem().string();
        // For "dir/Foo.DLL" the candidates become dir/Foo.DLL, dir/libFoo.so and dir/Foo.so, in
        // that order.
        candidates.push_back((path.parent_path() / ("lib" + stem + ".so")).string());
        candidates.push_back((path.parent_path() / (stem + ".so")).string());
    }
    return candidates;
}

std::optional<std::string> FindLibrary(const std::string& name, const std::string& preferredFolder) {
    std::error_code ec;
    if (name.empty())
        return std::nullopt;
    const std::vector<std::string> candidates = LibraryFileCandidates(name);
    // A name with a slash is checked only as a path, relative to the working folder when not
    // absolute, and is never searched for.
    if (name.find('/') != std::string::npos) {
        for (const std::string& candidate : candidates) {
            // ec absorbs errors, so a path that cannot be examined counts as missing.
            if (fs::is_regular_file(candidate, ec))
                return candidate;
        }
        return std::nullopt;
    }
    std::vector<std::string> folders;
    if (!preferredFolder.empty())
        folders.push_back(preferredFolder);
    for (std::string& folder : LibrarySearchPath())
        folders.push_back(std::move(folder));
    // Folders are tried in order and candidates within each, so an earlier folder's libFoo.so
    // beats a later folder's Foo.dll.
    for (const std::string& folder : folders) {
        for (const std::string& candidate : candidates) {
            const fs::path path = fs::path(folder) / candidate;
            if (fs::is_regular_file(path, ec))
                return path.string();
        }
    }
    return std::nullopt;
}

} // namespace hanu::platform
