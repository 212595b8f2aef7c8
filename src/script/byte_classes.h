// The byte classes of the scanner. The scanner tests bytes, not characters: only bytes
// 0xA0–0xFE count as letters, so a Hangul syllable belongs in a name only when both of
// its CP949 bytes lie in that range.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace hanu::script::bytes {

constexpr unsigned char kLastBlank = 32;
constexpr unsigned char kCR = '\r';
constexpr unsigned char kLF = '\n';

namespace detail {
constexpr std::string_view kSymbolBytes = "\"#$%&'()*+,-./:;<=>@[]^{|}~";

struct Classes {
    std::array<bool, 256> symbol{};
    std::array<bool, 256> wordEnd{};
    std::array<bool, 256> nameStart{};
    std::array<bool, 256> namePart{};
};

constexpr Classes makeClasses() {
    Classes c;
    for (int b = 0; b <= kLastBlank; ++b)
        c.symbol[b] = true;
    for (char s : kSymbolBytes)
        c.symbol[static_cast<unsigned char>(s)] = true;
    c.wordEnd = c.symbol;
    c.wordEnd['.'] = false;
    for (int b = 'A'; b <= 'Z'; ++b)
        c.nameStart[b] = true;
    for (int b = 'a'; b <= 'z'; ++b)
        c.nameStart[b] = true;
    c.nameStart['_'] = true;
    for (int b = 0xA0; b <= 0xFE; ++b)
        c.nameStart[b] = true;
    c.namePart = c.nameStart;
    for (int b = '0'; b <= '9'; ++b)
        c.namePart[b] = true;
    return c;
}

inline constexpr Classes kClasses = makeClasses();
} // namespace detail

constexpr bool isBlank(unsigned char b) { return b <= kLastBlank; }
constexpr bool isSymbol(unsigned char b) { return detail::kClasses.symbol[b]; }
constexpr bool isWordEnd(unsigned char b) { return detail::kClasses.wordEnd[b]; }
constexpr bool isNameStart(unsigned char b) { return detail::kClasses.nameStart[b]; }
constexpr bool isNamePart(unsigned char b) { return detail::kClasses.namePart[b]; }
constexpr bool isDigit(unsigned char b) { return b >= '0' && b <= '9'; }

// A text of blanks only (or none) holds no command.
constexpr bool isBlankText(std::string_view text) {
    for (const char c : text)
        if (!isBlank(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// The text without blanks (line breaks included) at either end.
constexpr std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

} // namespace hanu::script::bytes
