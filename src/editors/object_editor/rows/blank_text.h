// Blanks as the editor counts them: spaces and control characters.
#pragma once

#include <algorithm>
#include <string_view>

namespace hanu::editors {

inline bool IsBlankByte(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The text without blanks at either end.
inline std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlankByte(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlankByte(text.back()))
        text.remove_suffix(1);
    return text;
}

inline bool IsBlankText(std::string_view text) { return std::ranges::all_of(text, IsBlankByte); }

} // namespace hanu::editors
