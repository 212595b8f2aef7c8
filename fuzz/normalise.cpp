// Any byte sequence through the normaliser: no crash, and the result holds no line break
// (CR) and is never longer than the text plus one space per line.
#include "script/normaliser.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string normalised = hanu::script::NormaliseText(text);
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r')) + 1;
    if (normalised.find('\r') != std::string::npos || normalised.size() > text.size() + lines)
        std::abort();
    return 0;
}
