/*
 * Converts string contents between the stored encodings (CP949 bytes, UTF-8 bytes, UTF-16 units)
 * and the quoted text form, in which runs of displayable characters sit between single quotes and
 * every other byte or unit becomes a #n escape. QuotedWriter passes each string through a Quoter,
 * which opens and closes quotes around shown text and escapes. For CP949 it first batch-converts
 * the string's unseen double-byte pairs with learnDoubleBytes, then looks up each pair through
 * doubleByte; both fill the doubleBytes_ cache, which also keeps empty entries for pairs that must
 * be escaped. StringDecoder goes the other way, turning parsed pieces into stored bytes or units
 * and caching UTF-8 to CP949 conversions in characters_, again converting in a batch first through
 * learnCharacters. Batches join items with a newline and are split back after conversion; a batch
 * whose piece count does not line up is dropped, and the per-character path decides instead.
 */
#include "platform/stream/text_strings.h"

#include "platform/codepage.h"
#include "platform/stream/text_syntax.h"

#include <unordered_set>

namespace hanu::platform::stream::text {
namespace {

constexpr char kQuote = '\'';
constexpr std::uint8_t kFirstShown = 0x20;
constexpr std::uint8_t kDelete = 0x7F;
constexpr std::uint32_t kLastC1Control = 0x9F;
constexpr std::uint32_t kMaxByte = 0xFF;
constexpr std::uint32_t kMaxUnit = 0xFFFF;

// Only a candidate test: the lead must be 0x81..0xFE and the trail an ASCII letter or 0x81..0xFE.
// Whether the pair really is a character is left to the codepage conversion.
bool isCp949Lead(std::uint8_t b) { return b >= 0x81 && b <= 0xFE; }
bool isCp949Trail(std::uint8_t b) { return (b >= 0x41 && b <= 0x5A) || (b >= 0x61 && b <= 0x7A) || (b >= 0x81 && b <= 0xFE); }

// Whether a code point is shown as itself inside quotes (not a control character).
bool isShown(char32_t cp) { return cp >= kFirstShown && cp != kDelete && !(cp >= 0x80 && cp <= kLastC1Control); }

constexpr char kSeparator = '\n'; // never part of a CP949 double-byte character
constexpr std::size_t kBatchMinimum = 2;   // fewer characters are converted one by one
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Each item of a batch ends in the separator, so "a\nb\n" gives exactly "a" and "b", one part per
// item.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts; // whatever follows the last separator is left out
}

// Builds 'runs' and #n escapes.
class Quoter {
public:
    // start_ marks where this string begins in out, so finish can tell that nothing was appended
    // for it.
    explicit Quoter(std::string& out) : out_(out), start_(out.size()) {}
    ~Quoter() = default;

    // A quote inside the text is doubled, so it's becomes 'it''s'.
    void shown(std::string_view utf8) {
        open();
        for (char c : utf8) {
            out_ += c;
            if (c == kQuote)
                out_ += kQuote;
        }
    }
    // The open run is closed first, so "a", byte 1, "b" come out as 'a'#1'b'.
    void escape(std::uint32_t code) {
        close();
        out_ += '#';
        out_ += std::to_string(code);
    }
    // An empty string still needs visible text, so it becomes ''.
    void finish() {
        close();
        if (out_.size() == start_)
            out_ += "''";
    }

private:
    void open() {
        if (!quoted_)
            out_ += kQuote;
        quoted_ = true;
    }
    void close() {
        if (quoted_)
            out_ += kQuote;
        quoted_ = false;
    }

    std::string& out_;
    std::size_t start_;
    bool quoted_ = false;
};

} // namespace

// Results are cached by the pair packed into 16 bits, with lead 0xB0 and trail 0xA1 giving key
// 0xB0A1. Failures are cached as empty strings so they are not converted again. The returned
// reference stays valid after later inserts, because unordered_map does not move its elements when
// it rehashes.
const std::string& QuotedWriter::doubleByte(std::uint8_t lead, std::uint8_t trail) {
    const auto key = static_cast<std::uint16_t>((lead << 8) | trail);
    auto found = doubleBytes_.find(key);
    if (found != doubleBytes_.end())
        return found->second;
    const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
    std::string utf8;
    try {
        utf8 = codepage::cp949ToUtf8(bytes);
        // A pair is only shown when converting back gives the same two bytes; otherwise the text
        // could not be read back to the stored bytes.
        if (codepage::utf8ToCp949(utf8) != bytes)
            utf8.clear();
    } catch (const codepage::ConversionError&) {
        utf8.clear();
    }
    char32_t cp = 0;
    // The text must decode as exactly one shown code point; a pair that maps to several code
    // points or to a control character is escaped instead.
    if (!utf8.empty() && (codepage::DecodeUtf8(utf8, cp) != utf8.size() || !isShown(cp)))
        utf8.clear();
    return doubleBytes_.emplace(key, std::move(utf8)).first->second;
}

void QuotedWriter::learnDoubleBytes(std::string_view bytes) {
    std::vector<std::uint16_t> keys;
    std::unordered_set<std::uint16_t> seen;
    std::string batch;
    // Every byte position is tried, overlapping pairs included, so a trail followed by another
    // byte may be learned as a pair too. Only doubleByte's lookups decide what is used.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        const auto trail = static_cast<std::uint8_t>(bytes[i + 1]);
        if (!isCp949Lead(lead) || !isCp949Trail(trail))
            continue;
        const auto key = static_cast<std::uint16_t>((lead << 8) | trail);
        // Pairs already cached, or repeated within this string, are converted only once.
        if (doubleBytes_.contains(key) || !seen.insert(key).second)
            continue;
        keys.push_back(key);
        batch += static_cast<char>(lead);
        batch += static_cast<char>(trail);
        batch += kSeparator;
    }
    // A single unknown pair is not worth a batch; doubleByte converts it on demand.
    if (keys.size() < kBatchMinimum)
        return;
    // A pair that is not a character comes out holding U+FFFD; the separator keeps the others
    // in step.
    const std::string utf8 = codepage::cp949ToUtf8Lossy(batch);
    const auto shown = splitAt(utf8, kSeparator);
    // A count mismatch means the batch cannot be matched to its keys, so nothing is cached and
    // every pair falls back to doubleByte.
    if (shown.size() != keys.size())
        return;
    std::vector<std::size_t> candidates;
    std::string back;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        char32_t cp = 0;
        // Rejected pairs are cached as empty right away. Accepted ones still need the round-trip
        // check below, so they go into a second batch.
        if (shown[k].find(kReplacement) != std::string_view::npos || shown[k].empty() ||
            codepage::DecodeUtf8(shown[k], cp) != shown[k].size() || !isShown(cp)) {
            doubleBytes_.emplace(keys[k], std::string());
            continue;
        }
        candidates.push_back(k);
        back.append(shown[k]);
        back += kSeparator;
    }
    // Only characters that convert back to the same two bytes are shown.
    std::string cp949;
    try {
        cp949 = codepage::utf8ToCp949(back);
    } catch (const codepage::ConversionError&) {
        // Candidates stay uncached here, so doubleByte converts and checks each one by itself.
        return; // left to the one-by-one conversion
    }
    const auto again = splitAt(cp949, kSeparator);
    if (again.size() != candidates.size())
        return;
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        const std::uint16_t key = keys[candidates[c]];
        const char pair[] = {static_cast<char>(key >> 8), static_cast<char>(key & 0xFF)};
        // emplace does not overwrite, so an entry cached earlier keeps its value.
        doubleBytes_.emplace(key, again[c] == std::string_view(pair, 2) ? std::string(shown[candidates[c]]) : std::string());
    }
}

// Unknown pairs are learned in one batch before the loop, so the loop's doubleByte calls mostly
// hit the cache.
void QuotedWriter::appendCp949(std::string& out, std::string_view bytes) {
    learnDoubleBytes(bytes);
    Quoter quoter(out);
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<std::uint8_t>(bytes[i]);
        if (b < 0x80 && isShown(b)) {
            quoter.shown(bytes.substr(i, 1));
            ++i;
            continue;
        }
        if (isCp949Lead(b) && i + 1 < bytes.size() && isCp949Trail(static_cast<std::uint8_t>(bytes[i + 1]))) {
            const std::string& shown = doubleByte(b, static_cast<std::uint8_t>(bytes[i + 1]));
            if (!shown.empty()) {
                quoter.shown(shown);
                i += 2;
                continue;
            }
        }
        // Only the current byte is escaped, so for an unshown pair the trail is looked at again on
        // its own. Bytes 0xA1 0x41 whose pair is not shown come out as #161'A'.
        quoter.escape(b);
        ++i;
    }
    quoter.finish();
}

// Appends the name as it stands: no quotes, CP949 pairs converted to UTF-8. Only pairs that
// doubleByte can show are accepted.
bool QuotedWriter::appendPlainName(std::string& out, std::string_view bytes, bool allowDots) {
    learnDoubleBytes(bytes);
    const std::size_t start = out.size();
    bool atStart = true;
    for (std::size_t i = 0; i < bytes.size();) {
        const char c = bytes[i];
        const auto b = static_cast<std::uint8_t>(c);
        // A digit may follow a letter or pair but not start a name or a dotted segment, so "1a"
        // and "a.1" fail.
        if (isAsciiNameStart(c) || (isDigit(c) && !atStart)) {
            out += c;
            atStart = false;
            ++i;
        } else if (c == '.' && allowDots && !atStart) {
            out += c;
            atStart = true;
            ++i;
        } else if (isCp949Lead(b) && i + 1 < bytes.size() && isCp949Trail(static_cast<std::uint8_t>(bytes[i + 1])) &&
                   !doubleByte(b, static_cast<std::uint8_t>(bytes[i + 1])).empty()) {
            out += doubleByte(b, static_cast<std::uint8_t>(bytes[i + 1]));
            atStart = false;
            i += 2;
        } else {
            // On failure out is cut back to where it was, so the caller can write the same bytes
            // again by another route.
            out.resize(start);
            return false;
        }
    }
    if (atStart) { // empty, or ending with a dot
        out.resize(start);
        return false;
    }
    return true;
}

// A zero length from DecodeUtf8 marks bytes that do not decode; each such byte is escaped by its
// value and the next byte is tried.
void QuotedWriter::appendUtf8(std::string& out, std::string_view bytes) {
    Quoter quoter(out);
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const std::size_t length = codepage::DecodeUtf8(bytes.substr(i), cp);
        if (length != 0 && isShown(cp)) {
            quoter.shown(bytes.substr(i, length));
            i += length;
        } else {
            quoter.escape(static_cast<std::uint8_t>(bytes[i]));
            ++i;
        }
    }
    quoter.finish();
}

void QuotedWriter::appendWide(std::string& out, std::u16string_view units) {
    Quoter quoter(out);
    std::string utf8;
    for (std::size_t i = 0; i < units.size();) {
        const std::uint32_t unit = units[i];
        char32_t cp = unit;
        std::size_t length = 1;
        // A high surrogate followed by a low one makes one code point: 0xD83D 0xDE00 gives 0x10000
        // + (0x3D << 10) + 0x200 = 0x1F600.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00u);
            length = 2;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            cp = 0; // an unpaired surrogate is escaped
        }
        if (cp != 0 && isShown(cp)) {
            utf8.clear();
            codepage::AppendUtf8(utf8, cp);
            quoter.shown(utf8);
        } else {
            // Only the first unit is escaped and the step is reset to one. If a pair's code point
            // is not shown, its low unit is then met alone and escaped as an unpaired surrogate.
            quoter.escape(unit);
            length = 1;
        }
        i += length;
    }
    quoter.finish();
}

// Only multi-byte UTF-8 characters are collected, because single bytes are copied unchanged by
// toCp949. The views in seen point into run, which outlives this call.
void StringDecoder::learnCharacters(std::string_view run) {
    std::vector<std::string_view> unknown;
    std::unordered_set<std::string_view> seen;
    std::string batch;
    for (std::size_t i = 0; i < run.size();) {
        char32_t cp = 0;
        const std::size_t length = codepage::DecodeUtf8(run.substr(i), cp);
        // One undecodable sequence cancels the whole batch; toCp949 then throws at that position.
        if (length == 0)
            return; // reported by the one-by-one conversion
        const std::string_view character = run.substr(i, length);
        if (length > 1 && !characters_.contains(std::string(character)) && seen.insert(character).second) {
            unknown.push_back(character);
            batch.append(character);
            batch += kSeparator;
        }
        i += length;
    }
    if (unknown.size() < kBatchMinimum)
        return;
    std::string cp949;
    try {
        cp949 = codepage::utf8ToCp949(batch);
    } catch (const codepage::ConversionError&) {
        // One unconvertible character fails the whole batch, so nothing from it is cached.
        return; // the one-by-one conversion names the character
    }
    const auto parts = splitAt(cp949, kSeparator);
    if (parts.size() != unknown.size())
        return;
    for (std::size_t k = 0; k < unknown.size(); ++k)
        characters_.emplace(std::string(unknown[k]), std::string(parts[k]));
}

// Escapes are raw bytes 0..255; #300 throws "#300 is not a byte (0..255)". Runs must be valid
// UTF-8, and each multi-byte character must have a CP949 code, which is cached after its first
// use.
std::string StringDecoder::toCp949(const std::vector<StringPiece>& pieces) {
    std::string out;
    for (const StringPiece& piece : pieces) {
        if (!piece.escape)
            learnCharacters(piece.run);
        if (piece.escape) {
            if (piece.code > kMaxByte)
                throw StringContentError("#" + std::to_string(piece.code) + " is not a byte (0..255)");
            out += static_cast<char>(piece.code);
            continue;
        }
        const std::string_view run = piece.run;
        for (std::size_t i = 0; i < run.size();) {
            char32_t cp = 0;
            const std::size_t length = codepage::DecodeUtf8(run.substr(i), cp);
            if (length == 0)
                throw StringContentError("a string holds bytes that are not UTF-8");
            // One-byte UTF-8 is ASCII and is copied as the same byte.
            if (length == 1) {
                out += run[i];
            } else {
                const std::string character(run.substr(i, length));
                auto found = characters_.find(character);
                if (found == characters_.end()) {
                    std::string cp949;
                    try {
                        cp949 = codepage::utf8ToCp949(character);
                    } catch (const codepage::ConversionError&) {
                        throw StringContentError("'" + character + "' has no CP949 code (write it in a WideString)");
                    }
                    found = characters_.emplace(character, std::move(cp949)).first;
                }
                out += found->second;
            }
            i += length;
        }
    }
    return out;
}

// Runs are appended unchanged and escapes as raw bytes 0..255.
std::string StringDecoder::toUtf8(const std::vector<StringPiece>& pieces) {
    std::string out;
    for (const StringPiece& piece : pieces) {
        if (!piece.escape) {
            out += piece.run;
        } else if (piece.code > kMaxByte) {
            throw StringContentError("#" + std::to_string(piece.code) + " is not a byte (0..255)");
        } else {
            out += static_cast<char>(piece.code);
        }
    }
    return out;
}

// Escapes go in as units unchanged, so #55357 stores a lone surrogate. Code points beyond 0xFFFF
// are split into pairs: 0x1F600 gives 0xD83D 0xDE00.
std::u16string StringDecoder::toWide(const std::vector<StringPiece>& pieces) {
    std::u16string out;
    for (const StringPiece& piece : pieces) {
        if (piece.escape) {
            if (piece.code > kMaxUnit)
                throw StringContentError("#" + std::to_string(piece.code) + " is not a UTF-16 unit (0..65535)");
            out += static_cast<char16_t>(piece.code);
            continue;
        }
        const std::string_view run = piece.run;
        for (std::size_t i = 0; i < run.size();) {
            char32_t cp = 0;
            const std::size_t length = codepage::DecodeUtf8(run.substr(i), cp);
            if (length == 0)
                throw StringContentError("a string holds bytes that are not UTF-8");
            if (cp >= 0x10000) {
                cp -= 0x10000;
                out += static_cast<char16_t>(0xD800 + (cp >> 10));
                out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
            } else {
                out += static_cast<char16_t>(cp);
            }
            i += length;
        }
    }
    return out;
}

} // namespace hanu::platform::stream::text
