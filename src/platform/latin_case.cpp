#include "platform/latin_case.h"

namespace hanu::platform {

namespace {
constexpr unsigned char kFirstLeadByte = 0x81; // lead bytes of double-byte characters: 0x81–0xFE
constexpr unsigned char kLastLeadByte = 0xFE;
constexpr int kLatinLetters = 26;

// Moves the Latin letters from..from+25 of `text` by `shift`, passing over double-byte
// characters, whose trail bytes may lie in the letter range.
void shiftLatinLetters(std::string& text, unsigned char from, int shift) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= kFirstLeadByte && byte <= kLastLeadByte)
            ++i; // keep the trail byte as it is
        else if (byte >= from && byte < from + kLatinLetters)
            text[i] = static_cast<char>(byte + shift);
    }
}

} // namespace

void upperNameInto(std::string_view name, std::string& out) {
    out.assign(name);
    shiftLatinLetters(out, 'a', 'A' - 'a');
}

std::string lowerName(std::string_view name) {
    std::string out(name);
    shiftLatinLetters(out, 'A', 'a' - 'A');
    return out;
}

std::string upperName(std::string_view name) {
    std::string out;
    upperNameInto(name, out);
    return out;
}

int CompareNames(std::string_view a, std::string_view b) { return upperName(a).compare(upperName(b)); }

bool SameName(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareNames(a, b) == 0; }

} // namespace hanu::platform
