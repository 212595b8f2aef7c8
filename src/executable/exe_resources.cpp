/*
 * Reads a PE resource section in place and presents it as lists and items that are built on first
 * use. ResourceSection decodes the raw directory tables, data entries and name strings, and throws
 * the damaged-resources error on any read outside its bytes; every list and item holds a reference
 * to it. TResourceList::Root must run first, because it records where the icon and cursor image
 * directories are, and IconImage depends on that. A list builds its items on the first Count or
 * Item and picks each item's class from the list's type. An icon group's image list is built from
 * the group's data rather than from a directory.
 */
#include "executable/exe_resources.h"

#include "executable/exe_error.h"

#include <array>

namespace hanu::executable {
namespace {

// Layout of the directory tables.
constexpr std::uint32_t kDirectoryHeaderSize = 16;
// Both counts are two-byte fields in the 16-byte directory header, and the 8-byte entries follow
// that header.
constexpr std::uint32_t kDirectoryNamedCount = 12, kDirectoryIdCount = 14;
constexpr std::uint32_t kDirectoryEntrySize = 8;
// A data entry is 16 bytes long, with its address word at 0 and its size word at 4.
constexpr std::uint32_t kDataEntrySize = 16;
constexpr std::uint32_t kDataEntrySizeField = 4;
// Layout of an icon group's data: reserved, type, count, then its entries.
constexpr std::uint32_t kGroupHeaderSize = 6, kGroupCountField = 4;
// Each group entry is 14 bytes with the image number in its last two bytes, so entry i's number
// sits at 6 + 14 i + 12; for i = 1 that is byte 32.
constexpr std::uint32_t kGroupEntrySize = 14, kGroupEntryImageNumber = 12;

// The array is indexed by type number, so its order must match TResourceType; ResourceTypeName
// reads it only below kResourceTypeCount.
constexpr std::array<const char*, kResourceTypeCount> kTypeNames = {
    "UNKNOWN0", "CURSORENTRY", "BITMAP",       "ICONENTRY", "MENU",     "DIALOG",
    "STRING",   "FONTDIR",     "FONT",         "ACCELERATORS", "RCDATA", "MESSAGETABLE",
    "CURSOR",   "UNKNOWN13",   "ICON",         "UNKNOWN15", "VERSION",
};

[[noreturn]] void Damaged() { throw EExeError(kExeDamagedResources); }

// Encodes one code point in one to four bytes, for example 0xE9 as C3 A9 and 0x1F600 as F0 9F 98
// 80. Values are not checked, so a lone surrogate is written as a three-byte sequence.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

} // namespace

std::string ResourceTypeName(std::uint32_t type) {
    return type < kResourceTypeCount ? kTypeNames[type] : std::to_string(type);
}

// ---- ResourceSection ----

std::vector<ResourceEntry> ResourceSection::Directory(std::uint32_t offset) const {
    // Offsets are widened to 64 bits so that offset + 14 cannot wrap. Named 1 and ids 2 give three
    // entries from offset + 16 to offset + 40, and one has call checks them all before any entry
    // is read.
    const auto named = bytes_.read(std::uint64_t{offset} + kDirectoryNamedCount, 2);
    const auto ids = bytes_.read(std::uint64_t{offset} + kDirectoryIdCount, 2);
    const std::uint64_t count = named && ids ? *named + *ids : 0;
    const std::uint64_t first = std::uint64_t{offset} + kDirectoryHeaderSize;
    if (!named || !ids || !bytes_.has(first, count * kDirectoryEntrySize))
        Damaged();
    std::vector<ResourceEntry> entries;
    entries.reserve(count);
    // The has check above covers every read in this loop, so the optionals are dereferenced
    // without a further check; entries keep the order the file stores them in.
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t at = first + i * kDirectoryEntrySize;
        entries.push_back({static_cast<std::uint32_t>(*bytes_.read(at, 4)),
                           static_cast<std::uint32_t>(*bytes_.read(at + 4, 4))});
    }
    return entries;
}

std::span<unsigned char> ResourceSection::Data(std::uint32_t offset) const {
    // The entry's address is a virtual address, so the section's own virtual address is subtracted
    // from it: with 0x5000 and 0x5230 the data start at section byte 0x230. An address below the
    // section, or data running past its bytes, counts as damage.
    const auto address = bytes_.read(offset, 4);
    const auto size = bytes_.read(std::uint64_t{offset} + kDataEntrySizeField, 4);
    if (!bytes_.has(offset, kDataEntrySize) || !address || !size || *address < virtualAddress_)
        Damaged();
    const auto data = bytes_.bytes(*address - virtualAddress_, *size);
    if (!data)
        Damaged();
    return *data;
}

// The length counts UTF-16 units, not bytes, and all 2 × length bytes after it are checked before
// decoding starts.
std::string ResourceSection::Name(std::uint32_t offset) const {
    const auto length = bytes_.read(offset, 2);
    if (!length || !bytes_.has(std::uint64_t{offset} + 2, *length * 2))
        Damaged();
    std::string name;
    for (std::uint64_t i = 0; i < *length; ++i) {
        std::uint32_t unit = static_cast<std::uint32_t>(*bytes_.read(offset + 2 + 2 * i, 2));
        // A high surrogate followed by a low one is joined into one code point and the low unit is
        // skipped. For example, 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A
        // high surrogate with no low unit after it is encoded on its own.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < *length) {
            const auto low = static_cast<std::uint32_t>(*bytes_.read(offset + 4 + 2 * i, 2));
            if (low >= 0xDC00 && low < 0xE000) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        AppendUtf8(name, unit);
    }
    return name;
}

std::optional<ResourceEntry> ResourceSection::IconImage(std::uint32_t id) {
    // Nothing can be found unless Root recorded an icon image directory.
    if (!iconImages)
        return std::nullopt;
    if (!iconImageIndex_) {
        // Icon groups look their images up by number, once per entry: index them once.
        std::unordered_map<std::uint32_t, ResourceEntry> index;
        for (const ResourceEntry& entry : Directory(*iconImages))
            if (!(entry.name & kResourceNameIsString))
                index.emplace(entry.name, entry);
        iconImageIndex_ = std::move(index);
    }
    const auto found = iconImageIndex_->find(id);
    if (found == iconImageIndex_->end())
        return std::nullopt;
    return found->second;
}

// ---- TResourceList ----

TResourceList::~TResourceList() = default;

std::unique_ptr<TResourceList> TResourceList::Root(ResourceSection& section) {
    // Only directory targets are considered. Only the first icon-image and cursor-image
    // directories are recorded, with the flag bit stripped so they are plain section offsets.
    for (const ResourceEntry& entry : section.Directory(0)) {
        if (!(entry.target & kResourceTargetIsDirectory))
            continue;
        if (entry.name == rtIconEntry && !section.iconImages)
            section.iconImages = entry.target & ~kResourceTargetIsDirectory;
        else if (entry.name == rtCursorEntry && !section.cursorImages)
            section.cursorImages = entry.target & ~kResourceTargetIsDirectory;
    }
    // The root list has directory 0 and no type; BuildItems relies on the missing type to leave
    // the image directories out.
    return std::make_unique<TResourceList>(section, 0, std::nullopt);
}

std::size_t TResourceList::Count() {
    // Building waits until the first Count or Item call, so a damaged directory throws there and
    // not when the list is constructed.
    if (!built_) {
        BuildItems();
        built_ = true;
    }
    return items_.size();
}

TResourceItem& TResourceList::Item(std::size_t index) {
    Count();
    // Count is called here only to force the build; at throws std::out_of_range for an index past
    // the end.
    return *items_.at(index);
}

void TResourceList::BuildItems() {
    for (const ResourceEntry& entry : section_.Directory(*directory_)) {
        // Only the list with no type skips these numbers; in lower lists, 1 and 3 are ordinary
        // names.
        if (!type_ && (entry.name == rtIconEntry || entry.name == rtCursorEntry))
            continue; // kept apart by the section
        items_.push_back(MakeItem(entry));
    }
}

// Items take the list's type as their level type, so a list of type 14 holds icon groups and a
// list of type 3 holds icon images.
std::unique_ptr<TResourceItem> TResourceList::MakeItem(ResourceEntry entry) const {
    if (type_ == rtIconEntry)
        return std::make_unique<TIconResEntry>(section_, entry, type_);
    if (type_ == rtIcon)
        return std::make_unique<TIconResource>(section_, entry, type_);
    return std::make_unique<TResourceItem>(section_, entry, type_);
}

// ---- TResourceItem ----

TResourceItem::~TResourceItem() = default;

std::uint32_t TResourceItem::ResourceType() const {
    if (levelType_)
        return *levelType_;
    // A string-named type has no number, so it reports rtUnknown0.
    return entry_.name & kResourceNameIsString ? std::uint32_t{rtUnknown0} : entry_.name;
}

std::string TResourceItem::DisplayName() const {
    if (entry_.name & kResourceNameIsString)
        return section_.Name(entry_.name & ~kResourceNameIsString);
    return levelType_ ? std::to_string(entry_.name) : ResourceTypeName(entry_.name);
}

// A type's names lead on to language directories, so they count as a list. A name's languages
// point at data entries, so it does not. An empty directory below does not count as a list.
bool TResourceItem::IsList() const {
    if (!(entry_.target & kResourceTargetIsDirectory))
        return false;
    const auto below = section_.Directory(entry_.target & ~kResourceTargetIsDirectory);
    return !below.empty() && (below.front().target & kResourceTargetIsDirectory);
}

TResourceList& TResourceItem::List() {
    if (!IsList())
        throw EExeError(kExeNotAList);
    if (!list_)
        list_ = std::make_unique<TResourceList>(section_, entry_.target & ~kResourceTargetIsDirectory, ResourceType());
    return *list_;
}

// A direct data target is used as it is. Otherwise the first language's data entry is used, and
// nothing is returned when there are no languages or the first language is another directory.
std::optional<std::uint32_t> TResourceItem::DataEntry() const {
    if (!(entry_.target & kResourceTargetIsDirectory))
        return entry_.target;
    const auto languages = section_.Directory(entry_.target & ~kResourceTargetIsDirectory);
    if (languages.empty() || (languages.front().target & kResourceTargetIsDirectory))
        return std::nullopt;
    return languages.front().target;
}

std::span<unsigned char> TResourceItem::Data() const {
    const auto entry = DataEntry();
    return entry ? section_.Data(*entry) : std::span<unsigned char>();
}

void TResourceItem::SaveToStream(std::string& stream) const {
    const auto data = Data();
    stream.append(reinterpret_cast<const char*>(data.data()), data.size());
}

// ---- icons ----

TIconResource::~TIconResource() = default;

// The image list is built from the group's data once and then kept; an empty group gives a list
// with no items.
TResourceList& TIconResource::List() {
    if (!images_)
        images_ = std::make_unique<TIconResourceList>(section_, Data());
    return *images_;
}

void TIconResourceList::BuildItems() {
    if (group_.empty())
        return;
    const ImageBytes group(group_.data(), group_.size());
    const auto count = group.read(kGroupCountField, 2);
    // One has call bounds-checks every entry, so the reads in the loop succeed; with a count of 2
    // the group must hold bytes 6 to 34.
    if (!count || !group.has(kGroupHeaderSize, *count * kGroupEntrySize))
        Damaged();
    for (std::uint64_t i = 0; i < *count; ++i) {
        const auto number = group.read(kGroupHeaderSize + i * kGroupEntrySize + kGroupEntryImageNumber, 2);
        // Numbers that match no icon image are dropped, so the list can be shorter than the
        // group's count. Images that are found become TIconResEntry items through MakeItem with
        // type 3.
        if (const auto image = section_.IconImage(static_cast<std::uint32_t>(*number)))
            items_.push_back(MakeItem(*image));
    }
}

} // namespace hanu::executable
