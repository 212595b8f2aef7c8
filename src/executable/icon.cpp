/*
 * Reads icon files into an Icon and writes one back in single-image icon-file form. FromIconFile
 * checks the header, reads every directory entry with its image bounds, and keeps the first image
 * whose bitmap header shows 32 x 32 at 8 bits, else the first image. LoadFromFile reads a whole
 * file and hands its bytes to FromIconFile. Little-endian fields are read and written by two local
 * helpers.
 */
#include "executable/icon.h"

#include "executable/format/icon_default_data.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace hanu::executable {
namespace {

// The image header that tells a 32 x 32, 256-colour image: header size, width, height
// (colour and mask rows together), planes, bits per pixel.
constexpr std::uint32_t kBitmapHeaderSize = 40;
constexpr std::uint32_t kProgramIconSide = 32;
constexpr std::uint16_t kProgramIconBits = 8;

// Assembles the value from the highest byte down, so bytes 28 00 00 00 with width 4 give 40. The
// caller must have checked that offset + width lies inside bytes.
std::uint32_t ReadLe(std::string_view bytes, std::size_t offset, unsigned width) {
    std::uint32_t value = 0;
    for (unsigned i = width; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

// Writes the lowest byte first: 22 with width 4 gives 16 00 00 00.
void WriteLe(std::string& out, std::uint32_t value, unsigned width) {
    for (unsigned i = 0; i < width; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

struct FileEntry {
    IconFormat format;
    std::string_view image;
};

// Height 64 is twice 32 because the bitmap counts colour and mask rows together. Bits per pixel
// sits at offset 14, after the 2-byte planes field at 12.
bool IsProgramIconFormat(std::string_view image) {
    return image.size() >= kBitmapHeaderSize && ReadLe(image, 0, 4) == kBitmapHeaderSize &&
           ReadLe(image, 4, 4) == kProgramIconSide && ReadLe(image, 8, 4) == 2 * kProgramIconSide &&
           ReadLe(image, 14, 2) == kProgramIconBits;
}

} // namespace

Icon Icon::FromIconFile(std::string_view bytes) {
    const IconFileError invalid("Not a valid icon file");
    if (bytes.size() < kIconFileHeaderSize || ReadLe(bytes, 0, 2) != 0 || ReadLe(bytes, 2, 2) != kIconFileTypeIcon)
        throw invalid;
    const std::size_t count = ReadLe(bytes, 4, 2);
    // The header check above guarantees at least 6 bytes, so this subtraction cannot wrap. For
    // example, two entries need 32 bytes after the header.
    if (count == 0 || bytes.size() - kIconFileHeaderSize < count * kIconFileEntrySize)
        throw invalid;

    std::vector<FileEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kIconFileHeaderSize + i * kIconFileEntrySize;
        FileEntry entry;
        entry.format.width = static_cast<std::uint8_t>(bytes[at]);
        entry.format.height = static_cast<std::uint8_t>(bytes[at + 1]);
        entry.format.colourCount = static_cast<std::uint8_t>(bytes[at + 2]);
        entry.format.reserved = static_cast<std::uint8_t>(bytes[at + 3]);
        entry.format.planes = static_cast<std::uint16_t>(ReadLe(bytes, at + 4, 2));
        entry.format.bitCount = static_cast<std::uint16_t>(ReadLe(bytes, at + 6, 2));
        const std::size_t size = ReadLe(bytes, at + 8, 4), offset = ReadLe(bytes, at + 12, 4);
        // Compared as size against the bytes left after offset rather than as offset + size
        // against the length, so a huge offset or size cannot wrap the sum.
        if (size == 0 || offset > bytes.size() || size > bytes.size() - offset)
            throw invalid;
        // The view still points into bytes; only the chosen entry is copied into a string when the
        // Icon is made.
        entry.image = bytes.substr(offset, size);
        entries.push_back(entry);
    }
    const FileEntry* chosen = &entries.front();
    for (const FileEntry& entry : entries) {
        if (IsProgramIconFormat(entry.image)) {
            chosen = &entry;
            break;
        }
    }
    return Icon(chosen->format, std::string(chosen->image));
}

Icon Icon::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw IconFileError("Couldn't read the icon file: " + path);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        throw IconFileError("Couldn't read the icon file: " + path);
    try {
        return FromIconFile(bytes);
    } catch (const IconFileError&) {
        // The message with the path replaces the message of the parsing failure.
        throw IconFileError("Not a valid icon file: " + path);
    }
}

std::string Icon::SaveToIconFileForm() const {
    std::string out;
    out.reserve(kIconFileImageOffset + image_.size());
    WriteLe(out, 0, 2);
    WriteLe(out, kIconFileTypeIcon, 2);
    WriteLe(out, 1, 2);
    out.push_back(static_cast<char>(format_.width));
    out.push_back(static_cast<char>(format_.height));
    out.push_back(static_cast<char>(format_.colourCount));
    out.push_back(static_cast<char>(format_.reserved));
    WriteLe(out, format_.planes, 2);
    WriteLe(out, format_.bitCount, 2);
    WriteLe(out, static_cast<std::uint32_t>(image_.size()), 4);
    WriteLe(out, kIconFileImageOffset, 4);
    out += image_;
    return out;
}

Icon DefaultProgramIcon() {
    return Icon(IconFormat{}, std::string(format::kDefaultIconImage.begin(), format::kDefaultIconImage.end()));
}

} // namespace hanu::executable
