/*
 * Holds a settings file as a vector of lines, each parsed once into a section header, a key line
 * or other text, and keeps each line's own text so untouched lines are written back unchanged.
 * Lookups scan the lines: FindSection finds the first header with the name, SectionEnd finds the
 * next header, and FindKey finds the first matching key between them. The Read methods trim and
 * unquote values; the Write and Delete methods edit the vector and set modified_. Nothing reaches
 * disk until UpdateFile writes Text().
 */
#include "platform/ini/ini_file.h"

#include "platform/atomic_file.h"
#include "platform/latin_case.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <filesystem>

namespace hanu::platform {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

std::string Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    // Every byte up to space counts as blank, control characters included; reading bytes as
    // unsigned keeps CP949 bytes of 0x80 and up.
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ')
        --e;
    return std::string(s.substr(b, e - b));
}

// A decimal or hexadecimal ("$1F", "0x1F") number with one optional sign; nothing for any
// other text and for a number outside the range of long.
std::optional<long> ParseInteger(std::string_view digits) {
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    int base = 10;
    if (!digits.empty() && digits.front() == '$') {
        base = 16;
        digits.remove_prefix(1);
    } else if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
    }
    // The sign stands once, before the digits: from_chars would take a second minus.
    if (digits.empty() || digits.front() == '-')
        return std::nullopt;
    unsigned long magnitude = 0;
    // from_chars must consume every byte, so "1F" in base 10 or "12abc" gives nothing.
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    if (ec != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    constexpr auto kLargest = static_cast<unsigned long>(std::numeric_limits<long>::max());
    if (!negative)
        return magnitude <= kLargest ? std::optional<long>(static_cast<long>(magnitude)) : std::nullopt;
    if (magnitude <= kLargest)
        return -static_cast<long>(magnitude);
    // With a 64-bit long, "-9223372036854775808" has magnitude max + 1 and gives the minimum;
    // anything larger is out of range.
    return magnitude == kLargest + 1 ? std::optional<long>(std::numeric_limits<long>::min()) : std::nullopt;
}

} // namespace

IniFile::IniFile(std::string path, std::string lineBreak) : path_(std::move(path)), lineBreak_(std::move(lineBreak)) {
    std::error_code ec;
    // A failed existence check counts as a missing file and leaves the lines empty.
    if (!std::filesystem::exists(path_, ec))
        return;
    std::ifstream in(path_, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path_);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::size_t stop = end;
        // Drops the CR of a CR LF break, so a, CR LF, b yields the lines a and b whichever break
        // the file used; a final break adds no empty line.
        if (stop > start && text[stop - 1] == '\r')
            --stop;
        lines_.push_back(Parse(text.substr(start, stop - start)));
        start = end + 1;
    }
}

IniFile::Line IniFile::Parse(std::string text) {
    Line line;
    const std::string trimmed = Trim(text);
    // A header needs a leading '[' and some ']'; text after the ']' is ignored, and "[a=b" without
    // a ']' is neither header nor key.
    if (trimmed.size() >= 2 && trimmed.front() == '[') {
        const std::size_t close = trimmed.find(']');
        if (close != std::string::npos) {
            line.isSection = true;
            line.section = Trim(std::string_view(trimmed).substr(1, close - 1));
        }
    } else if (!trimmed.empty() && trimmed.front() != ';') {
        // The first '=' splits the line, so a value may itself hold '='.
        const std::size_t eq = trimmed.find('=');
        if (eq != std::string::npos) {
            line.isKey = true;
            line.key = Trim(std::string_view(trimmed).substr(0, eq));
        }
    }
    line.text = std::move(text);
    return line;
}

std::size_t IniFile::FindSection(const std::string& section) const {
    const std::string name = Trim(section);
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].isSection && SameName(lines_[i].section, name))
            return i;
    return kNone;
}

std::size_t IniFile::SectionEnd(std::size_t header) const {
    std::size_t i = header + 1;
    while (i < lines_.size() && !lines_[i].isSection)
        ++i;
    return i;
}

std::size_t IniFile::FindKey(const std::string& section, const std::string& key) const {
    const std::size_t header = FindSection(section);
    if (header == kNone)
        return kNone;
    const std::string name = Trim(key);
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i)
        if (lines_[i].isKey && SameName(lines_[i].key, name))
            return i;
    return kNone;
}

std::optional<std::string> IniFile::ReadValue(const std::string& section, const std::string& key) const {
    const std::size_t at = FindKey(section, key);
    if (at == kNone)
        return std::nullopt;
    const std::string& text = lines_[at].text;
    // isKey guarantees an '=' on this line, so find never returns npos here.
    std::string value = Trim(std::string_view(text).substr(text.find('=') + 1));
    // Removes one pair only when both ends hold the same quote: 'abc' reads abc, while "abc' stays
    // as it is.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& fallback) const {
    return ReadValue(section, key).value_or(fallback);
}

long IniFile::ReadInteger(const std::string& section, const std::string& key, long fallback) const {
    const auto value = ReadValue(section, key);
    return value ? ParseInteger(*value).value_or(fallback) : fallback;
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool fallback) const {
    const auto value = ReadValue(section, key);
    const auto number = value ? ParseInteger(*value) : std::nullopt;
    // "yes" gives the fallback, and "0x0" gives false.
    return number ? *number != 0 : fallback;
}

std::vector<std::string> IniFile::ReadSection(const std::string& section) const {
    std::vector<std::string> keys;
    const std::size_t header = FindSection(section);
    if (header == kNone)
        return keys;
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i)
        if (lines_[i].isKey)
            keys.push_back(lines_[i].key);
    return keys;
}

bool IniFile::SectionExists(const std::string& section) const { return FindSection(section) != kNone; }

std::vector<std::string> IniFile::Sections() const {
    std::vector<std::string> sections;
    for (const Line& line : lines_)
        if (line.isSection)
            sections.push_back(line.section);
    return sections;
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    const std::string name = Trim(key);
    // The line is rebuilt from the trimmed key and the raw value, so a replaced line loses any
    // other text it held; modified_ is set even when the value is unchanged.
    Line line = Parse(name + "=" + value);
    modified_ = true;
    if (const std::size_t at = FindKey(section, key); at != kNone) {
        lines_[at] = std::move(line);
        return;
    }
    std::size_t header = FindSection(section);
    if (header == kNone) {
        lines_.push_back(Parse("[" + Trim(section) + "]"));
        lines_.push_back(std::move(line));
        return;
    }
    // After the last non-blank line of the section.
    std::size_t insert = SectionEnd(header);
    // With [A], a=1, a blank line and [B], SectionEnd is 3 and the new line goes in at 2, keeping
    // the blank line before [B].
    while (insert > header + 1 && Trim(lines_[insert - 1].text).empty())
        --insert;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert), std::move(line));
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, long value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void IniFile::DeleteKey(const std::string& section, const std::string& key) {
    const std::size_t at = FindKey(section, key);
    if (at == kNone)
        return;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(at));
    modified_ = true;
}

void IniFile::EraseSection(const std::string& section) {
    const std::size_t header = FindSection(section);
    if (header == kNone)
        return;
    // Removes the header and every line up to the next header, comments and blank lines included.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(SectionEnd(header)));
    modified_ = true;
}

std::string IniFile::Text() const {
    std::string text;
    for (const Line& line : lines_) {
        text += line.text;
        // Every line gets the break, so a file read without a final break gains one.
        text += lineBreak_;
    }
    return text;
}

void IniFile::UpdateFile() {
    WriteFileAtomically(path_, Text());
    // If WriteFileAtomically throws, this line is not reached and modified_ stays true.
    modified_ = false;
}

} // namespace hanu::platform
