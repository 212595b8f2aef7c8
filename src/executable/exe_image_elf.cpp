/*
 * Finds a section by name in a mapped ELF image of either class and byte order, and returns a view
 * of its bytes in the file. ElfLayout gives each class's field offsets, and ElfReader reads
 * through them, turning any read outside the image into kExeNotElf. No section table, no matching
 * name or a section without file bytes gives nothing; a section whose bytes lie outside the file
 * is reported as damaged resources.
 */
#include "executable/exe_image_elf.h"

#include "executable/exe_error.h"

#include <cstdint>

namespace hanu::executable {
namespace {

// Indices into e_ident of the class byte (32- or 64-bit) and the data encoding byte (byte order).
constexpr std::uint64_t kIdentClass = 4, kIdentData = 5;
constexpr std::uint64_t kClass32 = 1, kClass64 = 2;
constexpr std::uint64_t kDataLittle = 1, kDataBig = 2;
// SHT_NOBITS: a section that occupies no bytes in the file.
constexpr std::uint64_t kSectionNoBits = 8;
constexpr std::uint64_t kIndexExtended = 0xFFFF; // the real index is in section 0's link
constexpr std::uint64_t kSectionHeaderSize32 = 40, kSectionHeaderSize64 = 64;

// Where the fields lie in the 32- and 64-bit layouts.
struct ElfLayout {
    // Width in bytes of offsets, addresses and sizes: 4 or 8.
    unsigned word;
    std::uint64_t shoff, shentsize, shnum, shstrndx;        // in the file header
    // minEntry is the smallest section header size that holds every field read here.
    std::uint64_t name, type, offset, size, link, minEntry; // in a section header
};
constexpr ElfLayout kElf32{4, 0x20, 0x2E, 0x30, 0x32, 0x00, 0x04, 0x10, 0x14, 0x18, kSectionHeaderSize32};
constexpr ElfLayout kElf64{8, 0x28, 0x3A, 0x3C, 0x3E, 0x00, 0x04, 0x18, 0x20, 0x28, kSectionHeaderSize64};

[[noreturn]] void NotElf() { throw EExeError(kExeNotElf); }

class ElfReader {
public:
    ElfReader(const ImageBytes& image, const ElfLayout& layout, bool big) : image_(image), layout_(layout), big_(big) {}

    std::uint64_t Read(std::uint64_t offset, unsigned width) const {
        const auto value = image_.read(offset, width, big_);
        if (!value)
            NotElf();
        return *value;
    }
    std::uint64_t Word(std::uint64_t offset) const { return Read(offset, layout_.word); }

private:
    const ImageBytes& image_;
    const ElfLayout& layout_;
    bool big_;
};

} // namespace

std::optional<std::span<unsigned char>> FindElfSection(const ImageBytes& image, std::string_view name) {
    const auto elfClass = image.read(kIdentClass, 1), data = image.read(kIdentData, 1);
    if (!elfClass || !data || (*elfClass != kClass32 && *elfClass != kClass64) ||
        (*data != kDataLittle && *data != kDataBig))
        NotElf();
    const ElfLayout& layout = *elfClass == kClass64 ? kElf64 : kElf32;
    const ElfReader elf(image, layout, *data == kDataBig);

    const std::uint64_t table = elf.Word(layout.shoff);
    const std::uint64_t entrySize = elf.Read(layout.shentsize, 2);
    std::uint64_t count = elf.Read(layout.shnum, 2);
    std::uint64_t names = elf.Read(layout.shstrndx, 2);
    if (table == 0)
        return std::nullopt; // no section table, so no icon section
    if (entrySize < layout.minEntry)
        NotElf();
    if (count == 0)
        count = elf.Word(table + layout.size); // many sections: the count is in section 0
    if (names == kIndexExtended)
        names = elf.Read(table + layout.link, 4);
    // The count check divides instead of multiplying, so a huge count cannot overflow. For
    // example, a table at 9000 in a 10000-byte image with 64-byte entries allows at most 15
    // entries. entrySize is at least 40 here, so the division is defined.
    if (names >= count || table > image.size() || count > (image.size() - table) / entrySize)
        NotElf();

    const std::uint64_t namesHeader = table + names * entrySize;
    const std::uint64_t namesOffset = elf.Word(namesHeader + layout.offset);
    const std::uint64_t namesSize = elf.Word(namesHeader + layout.size);
    // Section names are offsets into this string table.
    const auto nameTable = image.slice(namesOffset, namesSize);
    if (!nameTable)
        NotElf();

    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t header = table + i * entrySize;
        const std::uint64_t nameOffset = elf.Read(header + layout.name, 4);
        // One byte past the name is read and must be NUL, so a section called X matches X but not
        // Xabc.
        const auto found = nameTable->bytes(nameOffset, name.size() + 1);
        if (!found || std::string_view(reinterpret_cast<const char*>(found->data()), name.size()) != name ||
            (*found)[name.size()] != 0)
            continue;
        if (elf.Read(header + layout.type, 4) == kSectionNoBits)
            return std::nullopt;
        // The first section with a matching name is the one returned.
        const auto bytes = image.bytes(elf.Word(header + layout.offset), elf.Word(header + layout.size));
        if (!bytes)
            throw EExeError(kExeDamagedResources);
        return bytes;
    }
    return std::nullopt;
}

} // namespace hanu::executable
