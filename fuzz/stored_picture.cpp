// Reading stored picture bytes of any content in each frame: a graphic whose file lies
// within the bytes, written back to bytes that read as the same graphic; or no graphic at
// all. Never a crash or a read past the end.
#include "fuzz_support.h"

#include "pictures/stored_picture.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace hanu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const pictures::PictureFrame frame :
         {pictures::PictureFrame::ClassPrefixed, pictures::PictureFrame::SizePrefixed, pictures::PictureFrame::Plain}) {
        const auto graphic = pictures::ReadStoredPicture(bytes, frame);
        if (!graphic)
            continue;
        fuzz::Expect(graphic->fileBytes.size() <= bytes.size(), "the file lies within the stored bytes");
        (void)pictures::GraphicKindOfFile(graphic->fileBytes);
        if (graphic->empty() || (frame == pictures::PictureFrame::ClassPrefixed && graphic->className.empty()))
            continue;
        const auto again = pictures::ReadStoredPicture(pictures::WriteStoredPicture(*graphic, frame), frame);
        fuzz::Expect(again && again->fileBytes == graphic->fileBytes, "written bytes read back as the same file");
    }
    return 0;
}
