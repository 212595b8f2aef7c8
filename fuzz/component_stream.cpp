// The component stream reader must never crash on any input; what it accepts must write back
// byte for byte, and must come back byte for byte through the text form.
#include "platform/stream/component_stream.h"
#include "platform/stream/component_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hanu::platform::stream;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    ObjectNode root;
    try {
        root = ReadComponentStream(input);
    } catch (const StreamError&) {
        return 0;
    }
    if (WriteComponentStream(root) != input) {
        std::fputs("written stream differs from the stream read\n", stderr);
        std::abort();
    }
    const std::string text = WriteComponentText(root);
    ObjectNode back;
    try {
        back = ReadComponentText(text);
    } catch (const StreamError& error) {
        std::fprintf(stderr, "text of an accepted stream does not read back: %s\n%s\n", error.what(), text.c_str());
        std::abort();
    }
    if (WriteComponentStream(back) != input) {
        std::fprintf(stderr, "text round trip changed the stream:\n%s\n", text.c_str());
        std::abort();
    }
    return 0;
}
