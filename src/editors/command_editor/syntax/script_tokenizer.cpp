/*
 * Splits one line into tokens by trying, at each non-blank byte, a fixed order of rules in Next:
 * comment, string, character codes, hex and decimal numbers, reserved words, identifiers, symbols,
 * then one Default byte. TokenizeLine drives Next from the line's start, skips blanks and advances
 * by each token's length, so tokens come in order and never overlap. ClassifyLine spreads the
 * tokens into one class per byte. Nothing carries over from one line to the next.
 */
#include "editors/command_editor/syntax/script_tokenizer.h"

#include <algorithm>
#include <array>

namespace hanu::editors::syntax {
namespace {

// Case-insensitive; a word ends where the next character is not a Latin letter, a digit
// or an underscore (a Hangul syllable right after 만일 still ends it).
constexpr std::array<std::string_view, 26> kReserved = {
    "만일", "아니면", "되풀이", "반복", "까지", "그리고", "또는", "부정", "{", "}", "참", "거짓", "결과",
    "문자", "실수", "진리", "다형", "함수", "문자함수", "실수함수", "진리함수", "나가", "그쳐", "다시", "가라", "끝내",
};

// These are tried before the one-character symbols, so ":=" becomes one token rather than ':' and
// '='.
constexpr std::array<std::string_view, 5> kTwoCharSymbols = {":=", "<>", "<=", ">=", ".."};
constexpr std::string_view kOneCharSymbols = "+-*/=<>()[].^,;:@";

bool IsLatin(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsHex(unsigned char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
// Every byte from 0x80 up counts as part of a word, so multi-byte characters join identifiers
// without being decoded.
bool IsWide(unsigned char c) { return c >= 0x80; }
bool IsWordStart(unsigned char c) { return IsLatin(c) || c == '_' || IsWide(c); }
bool IsWordPart(unsigned char c) { return IsWordStart(c) || IsDigit(c); }
bool EndsWord(std::string_view line, std::size_t at) {
    if (at >= line.size())
        return true;
    const auto c = static_cast<unsigned char>(line[at]);
    return !(IsLatin(c) || IsDigit(c) || c == '_');
}

// Folds ASCII letters only; wide bytes are compared as they are.
unsigned char Fold(unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c; }

bool StartsWithFolded(std::string_view line, std::size_t at, std::string_view word) {
    // Callers pass `at` at most line.size(), so the subtraction cannot wrap.
    if (line.size() - at < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (Fold(static_cast<unsigned char>(line[at + i])) != Fold(static_cast<unsigned char>(word[i])))
            return false;
    return true;
}

// The longest reserved word at `at` that ends a word; 0 when none.
std::size_t ReservedAt(std::string_view line, std::size_t at) {
    std::size_t best = 0;
    // The longest match wins. At "문자함수", "문자" also matches and ends a word, because a wide byte
    // follows it, but the longer "문자함수" replaces it.
    for (std::string_view word : ReservedWords())
        if (word.size() > best && StartsWithFolded(line, at, word) && EndsWord(line, at + word.size()))
            best = word.size();
    return best;
}

std::size_t SkipWhile(std::string_view line, std::size_t at, bool (*part)(unsigned char)) {
    while (at < line.size() && part(static_cast<unsigned char>(line[at])))
        ++at;
    return at;
}

// A C-style string from its opening quote: to the closing quote (escapes skip the next
// character) or the line's end.
std::size_t StringEnd(std::string_view line, std::size_t at) {
    // Starts after the opening quote; an unterminated string runs to the line's end. A backslash
    // that is the last byte is stepped over as a plain byte.
    std::size_t i = at + 1;
    while (i < line.size()) {
        if (line[i] == '\\' && i + 1 < line.size())
            i += 2;
        else if (line[i++] == '"')
            return i;
    }
    return line.size();
}

// Digits, a fraction when a digit follows the point (so "1..5" stays a range), an exponent.
std::size_t NumberEnd(std::string_view line, std::size_t at) {
    std::size_t i = SkipWhile(line, at, IsDigit);
    // "1..5" gives "1", then the ".." symbol, then "5", and "1.5e-3" is one number. In "2e" with
    // no digit after it, the exponent is not taken, and the 'e' later becomes an identifier.
    if (i + 1 < line.size() && line[i] == '.' && IsDigit(static_cast<unsigned char>(line[i + 1])))
        i = SkipWhile(line, i + 1, IsDigit);
    if (i < line.size() && (line[i] == 'e' || line[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < line.size() && (line[j] == '+' || line[j] == '-'))
            ++j;
        if (j < line.size() && IsDigit(static_cast<unsigned char>(line[j])))
            i = SkipWhile(line, j, IsDigit);
    }
    return i;
}

Token Next(std::string_view line, std::size_t at) {
    const auto c = static_cast<unsigned char>(line[at]);
    // Returns 0 past the line's end; 0 matches none of the tests below.
    const auto next = [&](std::size_t offset) -> unsigned char {
        return at + offset < line.size() ? static_cast<unsigned char>(line[at + offset]) : 0;
    };
    auto token = [&](std::size_t end, TokenClass cls) { return Token{at, end - at, cls}; };

    if (c == '/' && next(1) == '/')
        return token(line.size(), TokenClass::Comment);
    if (c == '"')
        return token(StringEnd(line, at), TokenClass::String);
    // "#$1F" and "#12" are String tokens, and "$FF" is a Number. A lone '#' falls through to
    // Default.
    if (c == '#' && next(1) == '$' && IsHex(next(2)))
        return token(SkipWhile(line, at + 2, IsHex), TokenClass::String);
    if (c == '#' && IsDigit(next(1)))
        return token(SkipWhile(line, at + 1, IsDigit), TokenClass::String);
    if (c == '$' && IsHex(next(1)))
        return token(SkipWhile(line, at + 1, IsHex), TokenClass::Number);
    if (IsDigit(c))
        return token(NumberEnd(line, at), TokenClass::Number);
    // Reserved words are checked before identifiers; "{" and "}" are in the reserved table, so
    // they come out Reserved, not Symbol. In "만일x" the Latin 'x' does not end the word, so the
    // whole run is an identifier.
    if (const std::size_t length = ReservedAt(line, at))
        return token(at + length, TokenClass::Reserved);
    if (IsWordStart(c))
        return token(SkipWhile(line, at, IsWordPart), TokenClass::Identifier);
    for (std::string_view symbol : kTwoCharSymbols)
        if (line.substr(at, 2) == symbol)
            return token(at + 2, TokenClass::Symbol);
    if (kOneCharSymbols.find(static_cast<char>(c)) != std::string_view::npos)
        return token(at + 1, TokenClass::Symbol);
    // Any other byte, such as '!', is a one-byte Default token.
    return token(at + 1, TokenClass::Default);
}

} // namespace

std::span<const std::string_view> ReservedWords() { return kReserved; }

std::vector<Token> TokenizeLine(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < line.size()) {
        const char c = line[at];
        // Blanks never start a token, and identifiers stop at them.
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++at;
            continue;
        }
        tokens.push_back(Next(line, at));
        at += tokens.back().length;
    }
    return tokens;
}

void ClassifyLine(std::string_view line, std::span<TokenClass> classes) {
    // Clearing first keeps blanks Default. `classes` must hold at least line.size() entries.
    std::fill(classes.begin(), classes.end(), TokenClass::Default);
    for (const Token& token : TokenizeLine(line))
        std::fill_n(classes.begin() + static_cast<std::ptrdiff_t>(token.start), token.length, token.cls);
}

} // namespace hanu::editors::syntax
