// The text form reader must never crash on any input; a tree it accepts that the binary
// format can hold must come back unchanged through the binary stream.
#include "platform/stream/component_stream.h"
#include "platform/stream/component_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hanu::platform::stream;
    ObjectNode root;
    std::string bytes;
    try {
        root = ReadComponentText(std::string_view(reinterpret_cast<const char*>(data), size));
        bytes = WriteComponentStream(root);
    } catch (const StreamError&) {
        return 0;
    }
    if (!(ReadComponentStream(bytes) == root)) {
        std::fputs("a tree read from text changed through the binary stream\n", stderr);
        std::abort();
    }
    return 0;
}
