// Reading a PCX file of any content: a picture whose pixels fill its size, or an
// EPcxException with one of the reader's texts; never a crash or an unbounded allocation.
#include "fuzz_support.h"

#include "pictures/pcx_reader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace hanu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const pictures::Picture picture = pictures::DecodePcx(bytes);
        fuzz::Expect(!picture.empty(), "a read picture has pixels");
        fuzz::Expect(picture.pixels.size() == static_cast<std::size_t>(picture.width) * picture.height,
                     "the pixels fill the picture");
    } catch (const pictures::EPcxException& failure) {
        const std::string_view message = failure.what();
        fuzz::Expect(message == pictures::kPcxNotPcx || message == pictures::kPcxTooBig || message == pictures::kPcxBadData,
                     "a failure says one of the reader's texts");
    }
    return 0;
}
