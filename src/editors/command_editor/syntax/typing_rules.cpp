/*
 * Applies typing autocorrections. TriggersReplacement says whether a typed character should prompt
 * a check. ReplacementBefore then finds the first rule whose `from` ends the text before the
 * caret, and returns how many bytes to remove and the text to put in their place. TrimCommandText
 * strips blanks from both ends of a command's text.
 */
#include "editors/command_editor/syntax/typing_rules.h"

#include <array>

namespace hanu::editors::syntax {
namespace {

struct ReplacementRule {
    std::string_view from;
    std::string_view to;
};
constexpr std::array<ReplacementRule, 4> kReplacements = {{
    {"teh", "the"}, {".;", ";"}, {";=", ":="}, {": =", ":="},
}};

// Punctuation, blanks and line breaks; a character outside ASCII never triggers.
constexpr std::string_view kTriggers = ";,:.=()[]\r\n\t ";
constexpr std::string_view kBlanks = " \t\r\n";

bool IsWordByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c >= 0x80;
}

} // namespace

bool TriggersReplacement(char32_t typed) {
    return typed < 0x80 && kTriggers.find(static_cast<char>(typed)) != std::string_view::npos;
}

std::optional<Replacement> ReplacementBefore(std::string_view beforeCaret) {
    // Rules are tried in table order, and the first match wins; ".;" becomes ";".
    for (const ReplacementRule& rule : kReplacements) {
        if (!beforeCaret.ends_with(rule.from))
            continue;
        // A word rule replaces whole words only ("teh", not "lateh").
        const std::size_t start = beforeCaret.size() - rule.from.size();
        // Only rules that begin with a word byte check the boundary. "lateh" is skipped and " teh"
        // is replaced; ": =" starts with ':' and needs no check.
        if (IsWordByte(static_cast<unsigned char>(rule.from.front())) && start > 0 &&
            IsWordByte(static_cast<unsigned char>(beforeCaret[start - 1])))
            continue;
        // For "teh" this gives {3, "the"}.
        return Replacement{rule.from.size(), std::string(rule.to)};
    }
    return std::nullopt;
}

std::string TrimCommandText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Empty or all-blank text gives an empty string.
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return std::string(text.substr(first, last - first + 1));
}

} // namespace hanu::editors::syntax
