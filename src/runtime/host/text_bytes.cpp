/*
 * Converts between QString character counts and CP949 byte counts, and searches CP949 byte
 * strings. ByteLength and CharacterPosition walk the QString one character at a time using each
 * character's encoded size. FindBytes works on raw bytes and uses the character starts to reject
 * matches that begin or end inside a double-byte character.
 */
#include "runtime/host/text_bytes.h"

#include "components/qt_text.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace hanu::runtime::host {
namespace {

// CP949 lead bytes start a double-byte character.
constexpr unsigned char kFirstLeadByte = 0x81;
constexpr int kLineBreakBytes = 2;

bool Lead(unsigned char c) { return c >= kFirstLeadByte; }

// A line break counts as two bytes, matching the CR LF that WithCrLf writes; every other character
// counts its CP949 length.
int CharacterBytes(QChar c) {
    if (c == '\n')
        return kLineBreakBytes;
    return static_cast<int>(components::ToCp949(QString(c)).size());
}

// The start of every character of a CP949 text, and its end.
std::vector<int> Starts(std::string_view text) {
    std::vector<int> starts;
    // A lead byte takes the following byte with it unless it is the last byte: "A가B" gives starts
    // 0, 1, 3 and end 4.
    for (std::size_t i = 0; i < text.size(); i += Lead(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1)
        starts.push_back(static_cast<int>(i));
    starts.push_back(static_cast<int>(text.size()));
    return starts;
}

// ASCII letters upper-cased, double-byte characters as they are.
std::string Folded(std::string_view text) {
    std::string folded(text);
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const auto c = static_cast<unsigned char>(folded[i]);
        // The byte after a lead byte is skipped, because CP949 trail bytes can fall in the ASCII
        // letter range and must stay unchanged.
        if (Lead(c))
            ++i;
        else
            folded[i] = static_cast<char>(std::toupper(c));
    }
    return folded;
}

bool WordByte(unsigned char c) { return c >= 0x80 || std::isalnum(c) || c == '_'; }

} // namespace

int ByteLength(const QString& text) {
    int bytes = 0;
    for (const QChar c : text)
        bytes += CharacterBytes(c);
    return bytes;
}

int CharacterPosition(const QString& text, int bytes) {
    int counted = 0;
    // Returns the index of the character holding the given byte. In "A가B", byte 1 or 2 gives 1,
    // byte 3 gives 2, and bytes past the end give the length.
    for (int i = 0; i < text.size(); ++i) {
        counted += CharacterBytes(text[i]);
        if (counted > bytes)
            return i;
    }
    return static_cast<int>(text.size());
}

std::string WithCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

int FindBytes(std::string_view text, std::string_view needle, int start, int length, bool matchCase, bool wholeWord) {
    if (needle.empty() || length <= 0 || start < 0)
        return -1;
    const std::string hay = matchCase ? std::string(text) : Folded(text);
    const std::string wanted = matchCase ? std::string(needle) : Folded(needle);
    // The search stops at start+length clamped to the text, computed in long long so that a large
    // length cannot overflow.
    const long long end = std::min<long long>(static_cast<long long>(start) + length, static_cast<long long>(hay.size()));
    const std::vector<int> starts = Starts(text);
    for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
        const int at = starts[k];
        if (at < start)
            continue;
        // Candidate starts rise, so once one cannot fit, no later one can.
        if (at + static_cast<long long>(wanted.size()) > end)
            break;
        if (hay.compare(at, wanted.size(), wanted) != 0)
            continue;
        const int after = at + static_cast<int>(wanted.size());
        // A match must end at a character boundary.
        if (!std::binary_search(starts.begin(), starts.end(), after))
            continue;
        if (wholeWord) {
            // Bytes ≥ 0x80 count as word bytes, so a double-byte character next to the match fails
            // a whole-word search.
            const bool wordBefore = k > 0 && WordByte(static_cast<unsigned char>(text[starts[k - 1]]));
            const bool wordAfter = after < static_cast<int>(text.size()) && WordByte(static_cast<unsigned char>(text[after]));
            if (wordBefore || wordAfter)
                continue;
        }
        return at;
    }
    return -1;
}

} // namespace hanu::runtime::host
