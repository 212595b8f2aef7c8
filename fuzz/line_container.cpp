// Reading arbitrary bytes as a line container (the in-memory reading of LoadLines) never
// crashes, and the lines it yields (when they hold no NUL) write and read back unchanged.
#include "storage/file_qv.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    hanu::storage::TFileQV container;
    container.SetDataHeader(std::string(hanu::storage::kProjectSignature));
    std::vector<std::string> lines;
    if (!container.LinesFromBytes(bytes, lines)) {
        if (!lines.empty())
            std::abort();
        return 0;
    }
    for (const std::string& line : lines)
        if (line.find('\0') != std::string::npos)
            return 0;
    container.FixSeed(static_cast<std::uint16_t>(size));
    std::vector<std::string> again;
    if (!container.LinesFromBytes(container.LinesToBytes(lines), again) || again != lines)
        std::abort();
    return 0;
}
