/*
 * Opens an executable to write its program icon in place. The constructor maps the whole file
 * read-write and shared, tells ELF from PE by the leading magic, and for PE checks and keeps the
 * PE header offset. The resource section and tree are found only on the first ResourceRoot call,
 * which IconImage makes for PE images; ELF images look the icon up as a named section instead.
 * ReplaceIcon writes through the span IconImage returns, so the bytes reach the file through the
 * mapping.
 */
#include "executable/exe_image.h"

#include "executable/exe_error.h"
#include "executable/exe_image_elf.h"
#include "executable/icon.h"
#include "executable/format/icon_section.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hanu::executable {
namespace {

constexpr std::string_view kMzSignature = "MZ";
constexpr std::string_view kPeSignature = std::string_view("PE\0\0", 4);
// Offset of the 4-byte little-endian field in the MZ header that gives the PE header's position.
constexpr std::uint64_t kPeHeaderPointer = 60;
// The PE32 header: signature, file header and the standard optional header. A PE32+ optional
// header is longer; the section table follows the size the file header gives.
constexpr std::uint64_t kPeHeaderSize = 248;
// Offsets from the PE signature: the 2-byte section count, the 2-byte optional header size, and
// the optional header, which follows the 4-byte signature and the 20-byte file header.
constexpr std::uint64_t kPeSectionCount = 6, kPeOptionalHeaderSize = 20, kPeOptionalHeader = 24;
constexpr std::uint64_t kSectionHeaderSize = 40;
// Within a 40-byte section header: the 8-byte name, then the 4-byte virtual address, raw size and
// raw file offset.
constexpr std::uint64_t kSectionNameSize = 8, kSectionVirtualAddress = 12;
constexpr std::uint64_t kSectionRawSize = 16, kSectionRawPointer = 20;
constexpr std::string_view kResourceSectionName = ".rsrc";

// Compares up to the first NUL, or all 8 bytes when there is none, ignoring case; ".RSRC" matches
// ".rsrc", but ".rsrc2" does not.
bool SectionNameIs(std::span<const unsigned char> name, std::string_view wanted) {
    const auto end = std::find(name.begin(), name.end(), 0);
    return static_cast<std::size_t>(end - name.begin()) == wanted.size() &&
           std::equal(name.begin(), end, wanted.begin(), [](unsigned char a, char b) {
               return std::tolower(a) == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

TQVExeImg::TQVExeImg(const std::string& path) : path_(path) {
    file_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (file_ < 0)
        throw EExeError(kExeCouldNotOpen + path);
    try {
        struct stat status {};
        // A file that is not regular or is empty is refused before mapping.
        if (::fstat(file_, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0)
            throw EExeError(kExeMappingFailed);
        const auto size = static_cast<std::uint64_t>(status.st_size);
        mapping_ = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, file_, 0);
        if (mapping_ == MAP_FAILED) {
            mapping_ = nullptr;
            throw EExeError(kExeMapViewFailed);
        }
        bytes_ = ImageBytes(static_cast<unsigned char*>(mapping_), size);

        // A file shorter than the magic yields no bytes, so it matches nothing.
        const auto startsWith = [&](std::string_view magic) {
            const auto head = bytes_.bytes(0, magic.size());
            return head && std::memcmp(head->data(), magic.data(), magic.size()) == 0;
        };
        if (startsWith(kElfMagic))
            format_ = Format::Elf;
        else if (startsWith(kMzSignature))
            CheckPeHeader();
        else
            throw EExeError(kExeUnrecognizedFormat);
    } catch (...) {
        // A constructor that throws runs no destructor, so the mapping and the descriptor are
        // released here before the error is rethrown.
        if (mapping_)
            ::munmap(mapping_, bytes_.size());
        ::close(file_);
        throw;
    }
}

TQVExeImg::~TQVExeImg() {
    // The resource tree is released while the mapping it was built from is still in place.
    root_.reset();
    ::munmap(mapping_, bytes_.size());
    ::close(file_);
}

void TQVExeImg::CheckPeHeader() {
    format_ = Format::Pe;
    const auto header = bytes_.read(kPeHeaderPointer, 4);
    // The offset must leave kPeHeaderSize bytes in the file before the signature is compared,
    // which keeps the bytes() call inside the file.
    if (!header || !bytes_.has(*header, kPeHeaderSize) ||
        std::memcmp(bytes_.bytes(*header, kPeSignature.size())->data(), kPeSignature.data(), kPeSignature.size()) != 0)
        throw EExeError(kExeNotPe);
    peHeader_ = *header;
}

void TQVExeImg::FindResourceSection() {
    // These fields lie inside the kPeHeaderSize bytes that CheckPeHeader proved present.
    const std::uint64_t count = *bytes_.read(peHeader_ + kPeSectionCount, 2);
    const std::uint64_t optionalSize = *bytes_.read(peHeader_ + kPeOptionalHeaderSize, 2);
    const std::uint64_t table = peHeader_ + kPeOptionalHeader + optionalSize;
    // The whole section table must lie in the file; count is at most 65535, so count * 40 cannot
    // overflow.
    if (!bytes_.has(table, count * kSectionHeaderSize))
        throw EExeError(kExeNotPe);
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t header = table + i * kSectionHeaderSize;
        if (!SectionNameIs(*bytes_.bytes(header, kSectionNameSize), kResourceSectionName))
            continue;
        const std::uint64_t address = *bytes_.read(header + kSectionVirtualAddress, 4);
        const std::uint64_t rawSize = *bytes_.read(header + kSectionRawSize, 4);
        const std::uint64_t rawPointer = *bytes_.read(header + kSectionRawPointer, 4);
        // A section cut short by the end of the file keeps what the file still holds; reads
        // beyond that are refused as damage.
        const std::uint64_t available = rawPointer < bytes_.size() ? std::min(rawSize, bytes_.size() - rawPointer) : 0;
        // For example, a raw pointer of 0x1000 with raw size 0x800 in a 0x1400-byte file keeps
        // 0x400 bytes; a raw pointer past the end gives an empty window at the end.
        const auto data = bytes_.slice(std::min(rawPointer, bytes_.size()), available);
        // Only the first section named .rsrc is used, and its virtual address goes to
        // ResourceSection with its bytes.
        section_ = std::make_unique<ResourceSection>(*data, static_cast<std::uint32_t>(address));
        return;
    }
    throw EExeError(kExeNoResources);
}

TResourceList& TQVExeImg::ResourceRoot() {
    if (!root_) {
        if (format_ == Format::Elf)
            throw EExeError(kExeNoResources);
        if (!section_)
            FindResourceSection();
        root_ = TResourceList::Root(*section_);
    }
    return *root_;
}

std::optional<std::span<unsigned char>> TQVExeImg::IconImage() {
    if (format_ == Format::Elf)
        return FindElfSection(bytes_, format::kIconSectionName);
    TResourceList& root = ResourceRoot();
    // Walks the type lists in directory order and returns the first image of the first
    // TIconResource that has any; non-list top-level entries are skipped.
    for (std::size_t t = 0; t < root.Count(); ++t) {
        TResourceItem& type = root.Item(t);
        if (!type.IsList())
            continue;
        TResourceList& resources = type.List();
        for (std::size_t r = 0; r < resources.Count(); ++r) {
            auto* group = dynamic_cast<TIconResource*>(&resources.Item(r));
            if (group && group->List().Count() > 0)
                return group->List().Item(0).Data();
        }
    }
    return std::nullopt;
}

void TQVExeImg::ReplaceIcon(const Icon& icon) {
    const auto target = IconImage();
    if (!target)
        return;
    const std::string form = icon.SaveToIconFileForm();
    // For example, a 744-byte image with an icon form of 22 + 1000 bytes copies 744 bytes; with 22
    // + 500 bytes, only 500 are copied.
    const std::size_t length = std::min(target->size(), form.size() - kIconFileImageOffset);
    if (length > 0)
        std::memcpy(target->data(), form.data() + kIconFileImageOffset, length);
}

} // namespace hanu::executable
