// Unscrambling arbitrary bytes as a stream container never crashes; what reads back packs
// into the same container again.
#include "storage/file_qv.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    hanu::storage::TFileQV container;
    container.SetDataHeader(std::string(hanu::storage::kWindowSignature));
    std::string payload;
    if (!container.Unscramble(bytes, payload)) {
        if (!payload.empty())
            std::abort();
        return 0;
    }
    container.FixSeed(static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[6]) | static_cast<unsigned char>(bytes[7]) << 8));
    std::string again;
    container.Scramble(payload, again);
    if (again != bytes)
        std::abort();
    return 0;
}
