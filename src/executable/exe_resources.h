// The resource directory of a PE image as a small object model: types, then names or
// numbers, then languages. Lists and items read the mapped file in place and are built on
// first use; they must not outlive the TQVExeImg they came from.
//
// Built here: plain lists and items, icon groups and their images. Cursor groups and images,
// bitmaps, string tables and menus are plain items (their own classes are not needed by the
// icon path and are not built).
#pragma once

#include "executable/exe_image_bytes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace hanu::executable {

enum TResourceType : std::uint32_t {
    rtUnknown0,
    rtCursorEntry,
    rtBitmap,
    rtIconEntry,
    rtMenu,
    rtDialog,
    rtString,
    rtFontDir,
    rtFont,
    rtAccelerators,
    rtRCData,
    rtMessageTable,
    rtCursor,
    rtUnknown13,
    rtIcon,
    rtUnknown15,
    rtVersion,
};
inline constexpr std::uint32_t kResourceTypeCount = rtVersion + 1;

// The type's enumeration name without "rt", upper case ("ICONENTRY"); other numbers in decimal.
std::string ResourceTypeName(std::uint32_t type);

// One entry of a resource directory as the file stores it.
struct ResourceEntry {
    std::uint32_t name = 0;   // a number, or with kResourceNameIsString an offset to a string
    std::uint32_t target = 0; // a data entry, or with kResourceTargetIsDirectory a directory
};
inline constexpr std::uint32_t kResourceNameIsString = 0x80000000u;
inline constexpr std::uint32_t kResourceTargetIsDirectory = 0x80000000u;

// The resource section of an image, shared by every list and item of it.
class ResourceSection {
public:
    ResourceSection(ImageBytes bytes, std::uint32_t virtualAddress) : bytes_(bytes), virtualAddress_(virtualAddress) {}

    // The entries of the directory at `offset` (from the start of the section).
    std::vector<ResourceEntry> Directory(std::uint32_t offset) const;
    // The data that the data entry at `offset` names, inside the mapped file.
    std::span<unsigned char> Data(std::uint32_t offset) const;
    // The name string at `offset` (UTF-16 with a length in front), as UTF-8.
    std::string Name(std::uint32_t offset) const;

    // The directories of icon and cursor images, kept apart from the top-level list.
    std::optional<std::uint32_t> iconImages, cursorImages;
    // The icon image directory's entry with the number `id`, if any.
    std::optional<ResourceEntry> IconImage(std::uint32_t id);

private:
    ImageBytes bytes_;
    std::uint32_t virtualAddress_;
    std::optional<std::unordered_map<std::uint32_t, ResourceEntry>> iconImageIndex_;
};

class TResourceItem;

// A resource directory: its entries as items. `ResourceType` is the type of the level the
// list belongs to; the top-level list has none.
class TResourceList {
public:
    // The list of the directory at `directory` (from the start of the section).
    TResourceList(ResourceSection& section, std::uint32_t directory, std::optional<std::uint32_t> type)
        : section_(section), directory_(directory), type_(type) {}
    // The top level of the section: every type but icon and cursor images, whose directories
    // the section keeps apart.
    static std::unique_ptr<TResourceList> Root(ResourceSection& section);
    virtual ~TResourceList();
    TResourceList(const TResourceList&) = delete;
    TResourceList& operator=(const TResourceList&) = delete;

    std::optional<std::uint32_t> ResourceType() const { return type_; }
    std::size_t Count();
    TResourceItem& Item(std::size_t index); // index < Count()

protected:
    // A list whose items do not come from a directory of their own.
    TResourceList(ResourceSection& section, std::optional<std::uint32_t> type)
        : section_(section), type_(type) {}
    // Fills `items_`; called once, on first use.
    virtual void BuildItems();
    // A new item of the class this list's type calls for.
    std::unique_ptr<TResourceItem> MakeItem(ResourceEntry entry) const;

    ResourceSection& section_;
    std::vector<std::unique_ptr<TResourceItem>> items_;

private:
    std::optional<std::uint32_t> directory_;
    std::optional<std::uint32_t> type_;
    bool built_ = false;
};

// One directory entry. It is a list when the entries below it lead to further directories;
// otherwise it is a resource whose data are those of its first language entry.
class TResourceItem {
public:
    // `levelType`: the type of the list holding the item; none at the top level.
    TResourceItem(ResourceSection& section, ResourceEntry entry, std::optional<std::uint32_t> levelType)
        : section_(section), entry_(entry), levelType_(levelType) {}
    virtual ~TResourceItem();
    TResourceItem(const TResourceItem&) = delete;
    TResourceItem& operator=(const TResourceItem&) = delete;

    // The item's name: a type name at the top level, else its number or its name string.
    virtual std::string DisplayName() const;
    // The items below; EExeError "ResourceItem is not a list" when it is a resource.
    virtual TResourceList& List();
    virtual bool IsList() const;
    // Appends the resource's data to `stream` (nothing for a list).
    void SaveToStream(std::string& stream) const;

    // The resource's data in the mapped file; empty for a list.
    std::span<unsigned char> Data() const;
    // The type the item stands for (its own number at the top level).
    std::uint32_t ResourceType() const;
    std::string TypeName() const { return ResourceTypeName(ResourceType()); }
    const ResourceEntry& Entry() const { return entry_; }

protected:
    // The data entry of the resource, if the item is one.
    std::optional<std::uint32_t> DataEntry() const;
    ResourceSection& section_;

private:
    ResourceEntry entry_;
    std::optional<std::uint32_t> levelType_;
    std::unique_ptr<TResourceList> list_;
};

// An icon group (type 14): always a list, of the icon images its group directory names.
class TIconResource : public TResourceItem {
public:
    using TResourceItem::TResourceItem;
    ~TIconResource() override;
    TResourceList& List() override;
    bool IsList() const override { return true; }

private:
    std::unique_ptr<TResourceList> images_;
};

// The images of one icon group: for each entry of the group directory, in order, the icon
// image whose number is the entry's image number (entries naming no image are left out).
class TIconResourceList : public TResourceList {
public:
    TIconResourceList(ResourceSection& section, std::span<unsigned char> group)
        : TResourceList(section, rtIconEntry), group_(group) {}

protected:
    void BuildItems() override;

private:
    std::span<unsigned char> group_;
};

// One icon image (type 3).
class TIconResEntry : public TResourceItem {
public:
    using TResourceItem::TResourceItem;
};

} // namespace hanu::executable
