/*
 * HexText writes each byte as its high four bits and then its low four bits, so 0x4A gives "4A".
 * HexBytes keeps only the digits, checks them, and joins each pair back into a byte.
 */
#include "runtime/core/lib/hex_text.h"

namespace hanu::runtime::core {

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr int kDigitsPerByte = 2;
constexpr int kNibble = 4;
constexpr int kLowNibble = 0xF;
constexpr int kHexBase = 16;
constexpr int kFirstLetterValue = 10;

int hexValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + kFirstLetterValue;
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + kFirstLetterValue;
    return -1;
}

} // namespace

std::string HexText(std::string_view bytes) {
    std::string hex;
    hex.reserve(bytes.size() * kDigitsPerByte);
    // Reading as unsigned char keeps bytes from 0x80 up from indexing the digit table with a
    // negative value.
    for (const unsigned char byte : bytes) {
        hex += kHexDigits[byte >> kNibble];
        hex += kHexDigits[byte & kLowNibble];
    }
    return hex;
}

std::optional<std::string> HexBytes(std::string_view text) {
    std::string digits;
    for (const char ch : text) {
        if (ch == ' ' || ch == '\t')
            continue;
        if (hexValue(ch) < 0)
            return std::nullopt;
        digits += ch;
    }
    // An odd count such as 4A0 leaves a half byte, so no bytes are returned.
    if (digits.size() % kDigitsPerByte != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(digits.size() / kDigitsPerByte);
    for (std::size_t i = 0; i < digits.size(); i += kDigitsPerByte)
        bytes += static_cast<char>(hexValue(digits[i]) * kHexBase + hexValue(digits[i + 1]));
    return bytes;
}

} // namespace hanu::runtime::core
