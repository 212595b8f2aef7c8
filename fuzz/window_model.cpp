// Any stream the reader accepts loads into the model and saves again; what the model saves
// loads and saves to the same bytes.
#include "objects/window_stream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    try {
        hanu::platform::stream::ReadComponentStream(input);
    } catch (const hanu::platform::stream::StreamError&) {
        return 0;
    }
    const std::string once = hanu::objects::WindowToStream(*hanu::objects::WindowFromStream(input));
    const std::string twice = hanu::objects::WindowToStream(*hanu::objects::WindowFromStream(once));
    if (once != twice)
        std::abort();
    return 0;
}
