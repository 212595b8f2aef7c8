// Reading the preview of a CDR drawing of any content: a picture whose pixels fill its size,
// or an empty one; never an exception, a crash or an unbounded allocation.
#include "fuzz_support.h"

#include "pictures/cdr_preview.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace hanu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    pictures::TCdrMap bitmap;
    bitmap.LoadFromStream(bytes);
    const pictures::Picture& picture = bitmap.picture();
    if (picture.empty())
        fuzz::Expect(picture.pixels.empty(), "an empty picture has no pixels");
    else
        fuzz::Expect(picture.pixels.size() == static_cast<std::size_t>(picture.width) * picture.height,
                     "the pixels fill the picture");
    return 0;
}
