// The byte forms in which window files keep pictures. A picture property's bytes are one of
// three frames around a graphic file (BMP, ICO, GIF, JPEG, EMF or placeable WMF):
//   class-prefixed ("Picture.Data"): one length byte and the graphic's class name
//       ("TBitmap", "TIcon", "TMetafile", "TJPEGImage", "TGIFImage" …), then the class's own
//       data — a 4-byte little-endian size and the file for bitmaps, JPEG and GIF images, a
//       4-byte size that counts itself and the file for metafiles, the bare file for icons;
//   size-prefixed ("Bitmap.Data", "Glyph.Data", the patterns, the animation's "Image.Data"):
//       a 4-byte little-endian size and the file;
//   plain ("Icon.Data"): the file as it is.
// No bytes at all stand for an empty picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hanu::pictures {

enum class PictureFrame : std::uint8_t { ClassPrefixed, SizePrefixed, Plain };

// The graphic inside a property's bytes.
struct StoredGraphic {
    std::string className; // as stored in the class-prefixed frame; empty in the other frames
    std::string fileBytes; // the graphic file; empty for an empty picture

    bool empty() const { return fileBytes.empty(); }
};

// The graphic of stored bytes in `frame`; nullopt when the bytes do not hold that frame (a
// size beyond the end, a class name cut short). Readers of the graphic file itself decide
// whether its contents are sound.
std::optional<StoredGraphic> ReadStoredPicture(std::string_view stored, PictureFrame frame);
// The stored bytes of a graphic in `frame`: empty for an empty graphic. In the class-prefixed
// frame an empty class name is taken from the file's contents (GraphicClassOfFile).
std::string WriteStoredPicture(const StoredGraphic& graphic, PictureFrame frame);

// The class that holds a graphic file of these contents: "TBitmap", "TIcon", "TGIFImage",
// "TJPEGImage" or "TMetafile"; empty for contents of none of these.
std::string_view GraphicClassOfFile(std::string_view fileBytes);

// The kinds of graphic file the views draw.
enum class GraphicKind : std::uint8_t { Unknown, Bitmap, Icon, Gif, Jpeg, EnhancedMetafile, WindowsMetafile };
GraphicKind GraphicKindOfFile(std::string_view fileBytes);

} // namespace hanu::pictures
