// The lexical pieces of the scanner that need no symbol tables: string literals and the
// extent of a word (a name or a number literal). The checker's scanner and the runtime's
// compiler both read texts through these, so a text splits into the same pieces in both.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hanu::script {

// From the opening '"' at `pos`: the offset after the closing quote, the next '"' that is
// not doubled; npos when the text ends first.
std::size_t StringLiteralEnd(std::string_view text, std::size_t pos);

// The value of a literal written with its quotes: the bytes between them, "" standing for one '"'.
std::string StringLiteralValue(std::string_view literal);

// From the opening '"' at `pos`: the literal's value and the offset after the closing
// quote. False when the text ends first (end = size).
bool ScanStringLiteral(std::string_view text, std::size_t pos, std::string& value, std::size_t& end);

// A word from `pos` (a name byte, a digit, or a '.' before a digit): its end, whether it
// is a number literal, and the checker's error code for a malformed word (0 when sound):
// 18 for a second point in a number, 2 for a bad byte in a name, 44 for a name that
// starts with a byte a name may not start with. On an error `end` is where the scan stopped.
struct WordLexeme {
    std::size_t end = 0;
    bool numeric = false;
    int error = 0;
};
WordLexeme ScanWordLexeme(std::string_view text, std::size_t pos);

} // namespace hanu::script
