#include "pictures/cdr_preview.h"

#include "pictures/device_independent_bitmap.h"

#include <optional>

namespace hanu::pictures {

namespace {

// The preview starts at byte 20 with 14 bytes the reader passes over, then the bitmap's
// information header.
constexpr std::size_t kPreviewAt = 20;
constexpr std::size_t kSkippedBytes = 14;
constexpr std::size_t kInfoHeaderAt = kPreviewAt + kSkippedBytes;

} // namespace

Picture DecodeCdrPreview(std::string_view bytes) {
    if (bytes.size() < kInfoHeaderAt + kBitmapInfoHeaderSize)
        return {};
    // The colour table is always a full one, whatever the header says of colours used; the
    // bitmap reader does not read that field, so the header passes on as it is.
    const std::optional<BitmapRows> bitmap = ReadDeviceIndependentBitmap(bytes.substr(kInfoHeaderAt));
    return bitmap ? ToPicture(*bitmap) : Picture{};
}

void TCdrMap::LoadFromStream(std::string_view bytes) { SetPicture(DecodeCdrPreview(bytes)); }

} // namespace hanu::pictures
