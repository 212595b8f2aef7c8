// Reading the export table of an arbitrary file image must never crash or hang.
#include "platform/library_exports.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)hanu::platform::ReadLibraryExportsFromImage(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
