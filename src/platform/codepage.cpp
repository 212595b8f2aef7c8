/*
 * Converts text between CP949 and UTF-8 through iconv, strictly or lossily, and encodes and
 * decodes single UTF-8 characters by hand. The strict functions run one Converter pass and throw
 * ConversionError at the first byte it cannot convert. The lossy ones call the same Converter
 * again and again, adding a replacement and restarting just past each stop. The UTF-8 direction
 * uses DecodeUtf8 to know how far to skip, and textFileToCp949 uses isValidUtf8 to tell the two
 * encodings apart.
 */
#include "platform/codepage.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace hanu::platform::codepage {
namespace {

constexpr const char* kCp949 = "CP949";
constexpr const char* kUtf8 = "UTF-8";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD in UTF-8

class Converter {
public:
    // iconv_open reports failure with (iconv_t)-1, not a null handle, so that is the value
    // compared.
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as it can; returns the offset at which it stopped (input.size()
    // when everything was converted).
    std::size_t convert(std::string_view input, std::string& out) {
        // Resets the conversion state so a pass never inherits state left by an earlier pass that
        // stopped on the same descriptor.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        // iconv takes a non-const input pointer but only advances it; in and inLeft then track the
        // input not yet consumed.
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char buffer[4096];
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, outPtr);
            // E2BIG only means the 4096-byte buffer filled, so the loop flushes it and goes on;
            // any other error, a bad sequence or an incomplete one at the end, stops with in at
            // the offending byte.
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG)
                break;
        }
        return input.size() - inLeft;
    }

private:
    iconv_t cd_;
};

std::string convertStrict(std::string_view input, const char* to, const char* from) {
    Converter converter(to, from);
    std::string out;
    out.reserve(input.size() * 3 / 2);
    const std::size_t stop = converter.convert(input, out);
    if (stop != input.size())
        throw ConversionError(std::string("invalid ") + from + " byte sequence at offset " + std::to_string(stop),
                              stop);
    return out;
}

} // namespace

std::string cp949ToUtf8(std::string_view cp949) { return convertStrict(cp949, kUtf8, kCp949); }

std::string utf8ToCp949(std::string_view utf8) { return convertStrict(utf8, kCp949, kUtf8); }

std::string cp949ToUtf8Lossy(std::string_view cp949) {
    Converter converter(kUtf8, kCp949);
    std::string out;
    while (!cp949.empty()) {
        const std::size_t stop = converter.convert(cp949, out);
        // Each pass has already appended what it converted, so only the replacement is added
        // before skipping on.
        if (stop == cp949.size())
            break;
        out += kReplacement;
        // A lead byte with a bad trail byte: drop only the lead, so the trail byte is read again.
        cp949.remove_prefix(stop + 1);
    }
    return out;
}

std::string utf8ToCp949Lossy(std::string_view utf8) {
    Converter converter(kCp949, kUtf8);
    std::string out;
    while (!utf8.empty()) {
        const std::size_t stop = converter.convert(utf8, out);
        if (stop == utf8.size())
            break;
        out += '?';
        // Skip the whole character CP949 cannot hold (one byte when it is no valid UTF-8).
        char32_t codePoint = 0;
        // DecodeUtf8 returns 0 for an invalid sequence, so the max below skips a single byte then;
        // for a valid character it returns the full length, such as 3 for a three-byte character.
        const std::size_t length = DecodeUtf8(utf8.substr(stop), codePoint);
        utf8.remove_prefix(stop + std::max<std::size_t>(length, 1));
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // For U+AC00 this gives EA B0 80: 0xAC00 >> 12 is 0xA, (0xAC00 >> 6) & 0x3F is 0x30, and
        // the low six bits are 0.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::size_t DecodeUtf8(std::string_view bytes, char32_t& cp) {
    if (bytes.empty())
        return 0;
    const auto c = static_cast<unsigned char>(bytes[0]);
    std::size_t extra;
    if (c < 0x80) {
        cp = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // A sequence needs extra + 1 bytes, so a truncated one, such as a lone E0 at the end, gives 0.
    if (extra >= bytes.size())
        return 0;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto t = static_cast<unsigned char>(bytes[k]);
        if ((t & 0xC0) != 0x80)
            return 0;
        // For the bytes C3 A9 the lead leaves cp = 0x03 and the trail adds 0x29: (0x03 << 6) |
        // 0x29 = 0xE9, length 2.
        cp = (cp << 6) | (t & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (C0 80 decodes to 0, below the two-byte minimum 0x80), values past
    // U+10FFFF and UTF-16 surrogates.
    if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return extra + 1;
}

bool isValidUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        char32_t cp;
        const std::size_t length = DecodeUtf8(bytes, cp);
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

std::string textFileToCp949(std::string_view bytes) {
    // Pure ASCII is valid UTF-8 and comes out as the same bytes. Other valid UTF-8 converts
    // strictly, so a character CP949 lacks throws ConversionError, while invalid UTF-8 is returned
    // unchanged and taken to be CP949 already.
    if (isValidUtf8(bytes))
        return utf8ToCp949(bytes);
    return std::string(bytes);
}

} // namespace hanu::platform::codepage
