// Expanding arbitrary bytes must never crash, hang or allocate without bound: it yields
// bytes or a DamagedDataError. Whatever it yields must compress and expand back unchanged.
#include "storage/lzh_coder.h"
#include "storage/storage_error.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view image(reinterpret_cast<const char*>(data), size);
    try {
        const std::string expanded = hanu::storage::lzh::Expand(image);
        if (expanded.size() <= 4096 && hanu::storage::lzh::Expand(hanu::storage::lzh::Compress(expanded)) != expanded)
            std::abort();
    } catch (const hanu::storage::DamagedDataError&) {
    }
    return 0;
}
