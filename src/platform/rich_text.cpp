#include "platform/rich_text.h"

#include "platform/codepage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace hanu::platform {
namespace {

// Input is upper-cased before the comparison, so "{\rtf1" matches this mark.
constexpr std::string_view kRichTextMark = "{\\RTF";
// Nesting deeper than this is left out (a document never needs it; damaged input might).
constexpr std::size_t kMaxDepth = 512;
// The number of fallback characters after a \u character unless \uc says otherwise.
constexpr int kDefaultFallbackCount = 1;
// The cap stops a long run of digits from overflowing `parameter`. No control word used here needs
// a larger value.
constexpr long kMaxParameter = 1L << 20;
constexpr int kUnicodeWrap = 65536;

// Destinations whose contents are no text of the document.
constexpr std::array<std::string_view, 22> kHiddenDestinations{
    "fonttbl",  "colortbl", "stylesheet", "info",       "pict",         "object",      "header",    "footer",
    "headerl",  "headerr",  "footerl",    "footerr",    "listtable",    "listoverridetable", "themedata", "datastore",
    "fldinst",  "generator", "rsidtbl",   "latentstyles", "colorschememapping", "xmlnstbl"};

struct Group {
    bool hidden = false;
    int fallbackCount = kDefaultFallbackCount;
};

class Reader {
public:
    explicit Reader(std::string_view rtf) : rtf_(rtf) {}

    std::string Run() {
        while (pos_ < rtf_.size()) {
            const char c = rtf_[pos_++];
            switch (c) {
            case '{': Open(); break;
            case '}': Close(); break;
            case '\\': Control(); break;
            case '\r':
            case '\n': break;
            default: Text(c); break;
            }
        }
        return std::move(out_);
    }

private:
    Group& Top() { return groups_.back(); }
    bool Hidden() const { return groups_.back().hidden || depthOverflow_ > 0; }

    void Open() {
        if (groups_.size() >= kMaxDepth) {
            ++depthOverflow_;
            return;
        }
        // Nesting beyond kMaxDepth is only counted, and Hidden() stays true until the count drops
        // back to zero.
        groups_.push_back(groups_.back());
    }

    void Close() {
        // The overflow count is consumed first so braces still pair up. The base group is never
        // popped, so a stray '}' is ignored.
        if (depthOverflow_ > 0)
            --depthOverflow_;
        else if (groups_.size() > 1)
            groups_.pop_back();
    }

    // A character of the document; fallback characters after \u are dropped.
    void Text(char c) {
        if (skipFallback_ > 0) {
            --skipFallback_;
            return;
        }
        if (!Hidden())
            out_.push_back(c);
    }

    void Control() {
        // A backslash at the very end of the input is ignored.
        if (pos_ >= rtf_.size())
            return;
        const char c = rtf_[pos_];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            Word();
            return;
        }
        ++pos_;
        switch (c) {
        case '\\':
        case '{':
        case '}': Text(c); break;
        case '~': Text(' '); break;
        case '_': Text('-'); break;
        // "{\*\dest ...}" marks the whole current group as ignorable, including its nested groups.
        case '*': Top().hidden = true; break;
        case '\r':
        // A backslash followed by a line break counts as a paragraph break.
        case '\n': Text('\n'); break;
        case '\'': Hex(); break;
        default: break; // \- and other symbols show nothing
        }
    }

    // Reads up to two hex digits; \'b0 emits the raw byte 0xB0 as it stands. The value is emitted
    // only when both digits are hex.
    void Hex() {
        int value = 0;
        for (int i = 0; i < 2; ++i) {
            if (pos_ >= rtf_.size() || !std::isxdigit(static_cast<unsigned char>(rtf_[pos_])))
                return;
            const char d = rtf_[pos_++];
            value = value * 16 + (std::isdigit(static_cast<unsigned char>(d)) ? d - '0' : (std::tolower(d) - 'a' + 10));
        }
        Text(static_cast<char>(value));
    }

    void Word() {
        const std::size_t start = pos_;
        while (pos_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[pos_])))
            ++pos_;
        const std::string_view word = rtf_.substr(start, pos_ - start);
        bool negative = false;
        // A '-' counts as the parameter's sign only when it comes right after the letters.
        if (pos_ < rtf_.size() && rtf_[pos_] == '-') {
            negative = true;
            ++pos_;
        }
        long parameter = 0;
        bool hasParameter = false;
        while (pos_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[pos_]))) {
            // For example, "44032" is built as 4, 44, 440, 4403, 44032, with each step capped at
            // kMaxParameter.
            parameter = std::min(kMaxParameter, parameter * 10 + (rtf_[pos_++] - '0'));
            hasParameter = true;
        }
        if (negative)
            parameter = -parameter;
        // A single space ends the control word and is consumed; any other delimiter stays in the
        // input as text.
        if (pos_ < rtf_.size() && rtf_[pos_] == ' ')
            ++pos_;
        Apply(word, hasParameter, parameter);
    }

    void Apply(std::string_view word, bool hasParameter, long parameter) {
        // A destination word hides the group it opens, so its text never reaches the output.
        if (std::find(kHiddenDestinations.begin(), kHiddenDestinations.end(), word) != kHiddenDestinations.end()) {
            Top().hidden = true;
        } else if (word == "par" || word == "line" || word == "sect" || word == "row") {
            Text('\n');
        } else if (word == "tab" || word == "cell") {
            Text('\t');
        } else if (word == "uc" && hasParameter) {
            Top().fallbackCount = static_cast<int>(std::clamp(parameter, 0L, 8L));
        } else if (word == "u" && hasParameter) {
            Unicode(parameter < 0 ? parameter + kUnicodeWrap : parameter);
        }
    }

    void Unicode(long codePoint) {
        skipFallback_ = 0;
        if (!Hidden()) {
            std::string utf8;
            // Surrogate halves and values past U+10FFFF leave `utf8` empty, so they become "?".
            if (codePoint >= 0 && codePoint < 0x110000 && (codePoint < 0xD800 || codePoint > 0xDFFF))
                codepage::AppendUtf8(utf8, static_cast<char32_t>(codePoint));
            try {
                out_ += utf8.empty() ? std::string("?") : codepage::utf8ToCp949(utf8);
            } catch (const std::exception&) {
                out_.push_back('?');
            }
        }
        // The skip is set even inside a hidden group, so the fallback characters are also dropped
        // there.
        skipFallback_ = Top().fallbackCount;
    }

    std::string_view rtf_;
    std::size_t pos_ = 0;
    std::vector<Group> groups_{Group{}};
    std::size_t depthOverflow_ = 0;
    int skipFallback_ = 0;
    std::string out_;
};

} // namespace

bool LooksLikeRichText(std::string_view bytes) {
    if (bytes.size() < kRichTextMark.size())
        return false;
    for (std::size_t i = 0; i < kRichTextMark.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(bytes[i])) != kRichTextMark[i])
            return false;
    return true;
}

std::optional<std::string> PlainTextOfRichText(std::string_view rtf) {
    if (!LooksLikeRichText(rtf))
        return std::nullopt;
    return Reader(rtf).Run();
}

} // namespace hanu::platform
