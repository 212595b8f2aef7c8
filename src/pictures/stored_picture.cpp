/*
 * Unwraps and builds the three frames in which picture properties keep a graphic file, and
 * identifies graphic files by their leading bytes. Reading the class-prefixed frame takes the
 * length byte and class name, then looks up how that class lays out its data. Writing does the
 * reverse and, when no class is given, picks one from the file's kind. The class table serves both
 * directions: by name for the layout and by kind for the class, with the first matching row
 * winning. Sizes are 4-byte little-endian and are checked against the bytes actually present.
 */
#include "pictures/stored_picture.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>

namespace hanu::pictures {
namespace {

constexpr std::size_t kSizeBytes = 4;
// The name's length must fit in the single length byte.
constexpr std::size_t kMaxClassNameLength = 255;

// How a graphic class frames its own data after the class name.
enum class ClassData : std::uint8_t {
    SizeBefore,        // a 4-byte size, then the file
    SizeCountingItself, // a 4-byte size that counts its own 4 bytes, then the file
    Bare,              // the file as it is
};

struct GraphicClass {
    std::string_view name;
    ClassData data;
    GraphicKind kind; // the kind of file the class holds, for choosing a class by contents
};

// TMetafile appears twice so both metafile kinds map to it. A lookup by name finds the first row,
// which has the same layout as the second.
constexpr std::array kGraphicClasses{
    GraphicClass{"TBitmap", ClassData::SizeBefore, GraphicKind::Bitmap},
    GraphicClass{"TIcon", ClassData::Bare, GraphicKind::Icon},
    GraphicClass{"TGIFImage", ClassData::SizeBefore, GraphicKind::Gif},
    GraphicClass{"TJPEGImage", ClassData::SizeBefore, GraphicKind::Jpeg},
    GraphicClass{"TMetafile", ClassData::SizeCountingItself, GraphicKind::EnhancedMetafile},
    GraphicClass{"TMetafile", ClassData::SizeCountingItself, GraphicKind::WindowsMetafile},
};

// File signatures.
constexpr std::string_view kBitmapMark = "BM";
constexpr std::string_view kIconMark{"\0\0\1\0", 4};
constexpr std::string_view kGif87Mark = "GIF87a";
constexpr std::string_view kGif89Mark = "GIF89a";
constexpr std::string_view kJpegMark = "\xFF\xD8\xFF";
constexpr std::string_view kPlaceableMetafileMark = "\xD7\xCD\xC6\x9A";
// A metafile without the placeable header starts with its type (1 in memory, 2 on disk)
// and its header size in words (9).
constexpr std::string_view kMemoryMetafileMark{"\1\0\x09\0", 4};
constexpr std::string_view kDiskMetafileMark{"\2\0\x09\0", 4};
// An enhanced metafile starts with its header record (type 1) and carries " EMF" at 40.
constexpr std::string_view kEnhancedHeaderType{"\1\0\0\0", 4};
constexpr std::size_t kEnhancedSignatureOffset = 40;
constexpr std::string_view kEnhancedSignature = " EMF";

// Low byte first: bytes 10 00 00 00 give 16. Callers make sure four bytes are present.
std::uint32_t ReadSize(std::string_view bytes) {
    std::uint32_t size = 0;
    for (std::size_t i = 0; i < kSizeBytes; ++i)
        size |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return size;
}

// Writes the low byte first, matching ReadSize: 300 gives 2C 01 00 00.
void AppendSize(std::string& out, std::size_t size) {
    if (size > UINT32_MAX)
        throw std::length_error("picture too large to store");
    for (std::size_t i = 0; i < kSizeBytes; ++i)
        out.push_back(static_cast<char>((size >> (8 * i)) & 0xFF));
}

// A class name missing from the table is read and written as bare data.
ClassData DataOfClass(std::string_view name) {
    const auto* found = std::find_if(std::begin(kGraphicClasses), std::end(kGraphicClasses),
                                     [name](const GraphicClass& c) { return c.name == name; });
    return found == std::end(kGraphicClasses) ? ClassData::Bare : found->data;
}

// The file after a 4-byte size; nullopt when the size runs past the end.
std::optional<std::string> SizedFile(std::string_view bytes) {
    // No data at all is an empty picture, not a damaged one.
    if (bytes.empty())
        return std::string();
    if (bytes.size() < kSizeBytes)
        return std::nullopt;
    const std::uint32_t size = ReadSize(bytes);
    // Bytes after the file are ignored: a size of 3 followed by 10 bytes returns the first 3.
    if (size > bytes.size() - kSizeBytes)
        return std::nullopt;
    return std::string(bytes.substr(kSizeBytes, size));
}

std::optional<std::string> ClassFile(std::string_view className, std::string_view data) {
    switch (DataOfClass(className)) {
    case ClassData::SizeBefore:
        // Some writers keep a GIF image's file bare.
        if (GraphicKindOfFile(data) == GraphicKind::Gif)
            return std::string(data);
        return SizedFile(data);
    case ClassData::SizeCountingItself: {
        if (data.size() < kSizeBytes)
            return std::nullopt;
        const std::uint32_t size = ReadSize(data);
        // Example: a size of 20 gives 16 file bytes. A size of 4 or less leaves no file, so it is
        // taken as an empty metafile.
        if (size <= kSizeBytes)
            return std::string(); // an empty metafile
        // The size counts its own four bytes, so it is compared with the whole data rather than
        // with the remainder.
        if (size > data.size())
            return std::nullopt;
        return std::string(data.substr(kSizeBytes, size - kSizeBytes));
    }
    case ClassData::Bare: return std::string(data);
    }
    // Reached only for a value outside the enum.
    return std::nullopt;
}

} // namespace

std::optional<StoredGraphic> ReadStoredPicture(std::string_view stored, PictureFrame frame) {
    // Empty bytes are an empty picture in every frame.
    if (stored.empty())
        return StoredGraphic{};
    switch (frame) {
    case PictureFrame::ClassPrefixed: {
        const auto length = static_cast<unsigned char>(stored[0]);
        // A zero length byte or a name cut short is refused. Example: length 7 ("TBitmap") needs
        // at least 8 bytes.
        if (length == 0 || stored.size() < 1u + length)
            return std::nullopt;
        StoredGraphic graphic{std::string(stored.substr(1, length)), {}};
        std::optional<std::string> file = ClassFile(graphic.className, stored.substr(1 + length));
        if (!file)
            return std::nullopt;
        graphic.fileBytes = std::move(*file);
        return graphic;
    }
    case PictureFrame::SizePrefixed: {
        std::optional<std::string> file = SizedFile(stored);
        if (!file)
            return std::nullopt;
        return StoredGraphic{{}, std::move(*file)};
    }
    // The plain frame cannot be malformed here; the file's readers judge the contents.
    case PictureFrame::Plain: return StoredGraphic{{}, std::string(stored)};
    }
    return std::nullopt;
}

std::string WriteStoredPicture(const StoredGraphic& graphic, PictureFrame frame) {
    // An empty graphic writes nothing, which reads back as an empty picture.
    if (graphic.empty())
        return {};
    std::string out;
    switch (frame) {
    case PictureFrame::ClassPrefixed: {
        // With no class name given, the class is chosen from the file's signature.
        const std::string_view className =
            graphic.className.empty() ? GraphicClassOfFile(graphic.fileBytes) : std::string_view(graphic.className);
        // A file of unknown kind yields no class name, and a name over 255 bytes cannot fit in the
        // length byte; both throw.
        if (className.empty() || className.size() > kMaxClassNameLength)
            throw std::invalid_argument("no graphic class holds this picture");
        out.push_back(static_cast<char>(className.size()));
        out.append(className);
        switch (DataOfClass(className)) {
        case ClassData::SizeBefore: AppendSize(out, graphic.fileBytes.size()); break;
        // The stored size counts itself: a 100-byte metafile is stored with size 104.
        case ClassData::SizeCountingItself: AppendSize(out, graphic.fileBytes.size() + kSizeBytes); break;
        case ClassData::Bare: break;
        }
        break;
    }
    case PictureFrame::SizePrefixed: AppendSize(out, graphic.fileBytes.size()); break;
    case PictureFrame::Plain: break;
    }
    // In every frame the file follows whatever header was written above.
    out.append(graphic.fileBytes);
    return out;
}

GraphicKind GraphicKindOfFile(std::string_view file) {
    // Checks run in this order and the first signature that matches decides the kind.
    if (file.starts_with(kBitmapMark))
        return GraphicKind::Bitmap;
    if (file.starts_with(kIconMark))
        return GraphicKind::Icon;
    if (file.starts_with(kGif87Mark) || file.starts_with(kGif89Mark))
        return GraphicKind::Gif;
    if (file.starts_with(kJpegMark))
        return GraphicKind::Jpeg;
    if (file.starts_with(kPlaceableMetafileMark) || file.starts_with(kMemoryMetafileMark) ||
        file.starts_with(kDiskMetafileMark))
        return GraphicKind::WindowsMetafile;
    // std::min keeps substr from throwing on a file shorter than 40 bytes; such a file leaves an
    // empty tail, which cannot match.
    if (file.starts_with(kEnhancedHeaderType) &&
        file.substr(std::min(file.size(), kEnhancedSignatureOffset)).starts_with(kEnhancedSignature))
        return GraphicKind::EnhancedMetafile;
    return GraphicKind::Unknown;
}

// The first row with this kind wins, so both metafile kinds give "TMetafile". Unknown matches no
// row and gives an empty name.
std::string_view GraphicClassOfFile(std::string_view fileBytes) {
    const GraphicKind kind = GraphicKindOfFile(fileBytes);
    const auto* found = std::find_if(std::begin(kGraphicClasses), std::end(kGraphicClasses),
                                     [kind](const GraphicClass& c) { return c.kind == kind; });
    return found == std::end(kGraphicClasses) ? std::string_view() : found->name;
}

} // namespace hanu::pictures
