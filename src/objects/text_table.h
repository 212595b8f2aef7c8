// Helpers for the identifier tables: their Korean texts are written as UTF-8 literals and
// converted once to the CP949 bytes that the core works on.
#pragma once

#include "platform/codepage.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::objects {

// The CP949 texts of one column of a table, converted once from UTF-8.
class CodepageTable {
public:
    template <typename Rows, typename Column>
    CodepageTable(const Rows& rows, Column column) {
        texts_.reserve(std::size(rows));
        for (const auto& r : rows)
            texts_.push_back(platform::codepage::utf8ToCp949(column(r)));
    }
    const std::string& operator[](std::size_t index) const { return texts_.at(index); }
    std::size_t size() const { return texts_.size(); }

private:
    std::vector<std::string> texts_;
};

inline char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Compares CP949 texts with Latin letters upper-cased. A lead byte (0x81 or more) and its
// trail byte compare exactly, so a trail byte that looks like a Latin letter is not folded.
inline bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto byte = static_cast<unsigned char>(a[i]);
        if (byte >= 0x81 && i + 1 < a.size()) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1])
                return false;
            ++i;
            continue;
        }
        if (asciiUpper(a[i]) != asciiUpper(b[i]))
            return false;
    }
    return true;
}

inline std::string asciiUpperCopy(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = asciiUpper(c);
    return out;
}

} // namespace hanu::objects
