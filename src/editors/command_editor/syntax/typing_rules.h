// Small text rules of the command editor that need no widget: the automatic replacements
// applied as certain characters are typed, trimming a text for storing, and splitting a
// stored text (CR LF) into lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::editors::syntax {

// The characters whose typing applies the replacements (Return, Tab and Space included).
bool TriggersReplacement(char32_t typed);

struct Replacement {
    std::size_t length = 0; // bytes before the caret to replace
    std::string text;
};
// The replacement for the text before the caret (the typed character already in it, or
// not yet for Return, Tab and Space); nullopt when none applies.
std::optional<Replacement> ReplacementBefore(std::string_view beforeCaret);

// Leading and trailing blanks and line breaks removed.
std::string TrimCommandText(std::string_view text);

} // namespace hanu::editors::syntax
