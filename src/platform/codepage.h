// Conversion between the CP949 byte strings of the core and the UTF-8 text of the edges
// (widgets, command-line output, test sources).
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hanu::platform::codepage {

// Thrown when the input holds a byte sequence that is not valid in its encoding.
class ConversionError : public std::runtime_error {
public:
    ConversionError(const std::string& message, std::size_t offset)
        : std::runtime_error(message), offset_(offset) {}
    // Offset of the first byte that could not be converted.
    std::size_t offset() const { return offset_; }

private:
    std::size_t offset_;
};

std::string cp949ToUtf8(std::string_view cp949);
std::string utf8ToCp949(std::string_view utf8);

// A table of texts written in UTF-8, converted once into the core's CP949.
template <std::size_t N>
std::array<std::string, N> utf8ToCp949(const std::array<std::string_view, N>& utf8) {
    std::array<std::string, N> cp949;
    for (std::size_t i = 0; i < N; ++i)
        cp949[i] = utf8ToCp949(utf8[i]);
    return cp949;
}

// For showing possibly damaged data to people: every byte sequence that is not valid
// CP949 becomes U+FFFD and conversion goes on after it.
std::string cp949ToUtf8Lossy(std::string_view cp949);

// For names the system gives back (file names): every character CP949 cannot hold, and every
// byte that is no valid UTF-8, becomes "?".
std::string utf8ToCp949Lossy(std::string_view utf8);

bool isValidUtf8(std::string_view bytes);

// Appends the UTF-8 form of a code point (at most U+10FFFF).
void AppendUtf8(std::string& out, char32_t codePoint);
// The length of the valid UTF-8 sequence at the start of bytes and its code point; 0 when
// there is none (empty input, a bad or overlong sequence, a surrogate).
std::size_t DecodeUtf8(std::string_view bytes, char32_t& codePoint);

// Input text files may be UTF-8 or CP949; valid UTF-8 is taken as UTF-8.
std::string textFileToCp949(std::string_view bytes);

} // namespace hanu::platform::codepage
