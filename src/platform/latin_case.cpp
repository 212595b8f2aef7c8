#include "platform/latin_case.h"

namespace hanu::platform {

namespace {
constexpr unsigned char kFirstLeadByte = 0x81; // lead bytes of double-byte characters: 0x81–0xFE
constexpr unsigned char kLastLeadByte = 0xFE;
}

void upperNameInto(std::string_view name, std::string& out) {
    out.assign(name);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto byte = static_cast<unsigned char>(out[i]);
        if (byte >= kFirstLeadByte && byte <= kLastLeadByte) {
            ++i; // keep the trail byte as it is
        } else if (byte >= 'a' && byte <= 'z') {
            out[i] = static_cast<char>(byte - 'a' + 'A');
        }
    }
}

std::string upperName(std::string_view name) {
    std::string out;
    upperNameInto(name, out);
    return out;
}

int CompareNames(std::string_view a, std::string_view b) { return upperName(a).compare(upperName(b)); }

bool SameName(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareNames(a, b) == 0; }

} // namespace hanu::platform
