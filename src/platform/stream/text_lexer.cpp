/*
 * Splits a source text into tokens one at a time, keeping one token of lookahead in current_ so
 * callers can inspect it with peek before consuming it with next. Each advance skips whitespace,
 * records the token's byte offset and dispatches on the first character to a routine that consumes
 * the rest of the token and fills current_. Errors go through fail, which turns a byte offset into
 * a line and column and throws StreamError. The constructor already lexes the first token and next
 * lexes the one after it, so a lexing error can surface from either call.
 */
#include "platform/stream/text_lexer.h"

#include "platform/stream/component_stream.h"
#include "platform/stream/text_syntax.h"

#include <string_view>

namespace hanu::platform::stream::text {
namespace {

// Skipped if the text begins with it; token offsets still count its bytes.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Each of these becomes a one-character Punct token; '+' only lands here when no digit follows it,
// since "+5" lexes as a number.
constexpr std::string_view kPunctuation = "=:[]()<>,+";
// Caps an escape at ten digits, which keeps the accumulated code inside 64 bits even in hex (16^10
// = 2^40).
constexpr std::size_t kMaxEscapeDigits = 10;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// Lexes the first token right away so peek is valid immediately; an error in that token throws
// from here.
Lexer::Lexer(std::string_view text) : text_(text) {
    if (text_.starts_with(kByteOrderMark))
        pos_ = kByteOrderMark.size();
    advance();
}

// Hands back the lookahead and lexes the token after it, so an error in that later token is thrown
// from this call.
Token Lexer::next() {
    Token token = std::move(current_);
    advance();
    return token;
}

void Lexer::fail(const std::string& message, std::size_t offset) const {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text_.size(); ++i) {
        if (text_[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    throw StreamError("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message, offset);
}

void Lexer::advance() {
    while (pos_ < text_.size() && isSpace(text_[pos_]))
        ++pos_;
    current_ = Token{};
    current_.offset = pos_;
    if (pos_ >= text_.size())
        return;
    const char c = text_[pos_];
    // A sign starts a number only when a digit follows; otherwise '+' falls through to punctuation
    // and '-' is rejected as unexpected.
    if (isNameStart(c))
        lexName();
    else if (isDigit(c) || c == '$' || ((c == '-' || c == '+') && pos_ + 1 < text_.size() && isDigit(text_[pos_ + 1])))
        lexNumber();
    else if (c == '\'' || c == '#')
        lexString();
    else if (c == '{')
        lexBinary();
    else if (kPunctuation.find(c) != std::string_view::npos) {
        current_.kind = TokenKind::Punct;
        current_.punct = c;
        ++pos_;
    } else
        fail(std::string("unexpected character '") + c + "'", pos_);
}

void Lexer::lexName() {
    current_.kind = TokenKind::Name;
    const std::size_t start = pos_;
    for (;;) {
        while (pos_ < text_.size() && isNameChar(text_[pos_]))
            ++pos_;
        // A dot joins name parts only if a name-start character follows it, so "a.b.c" is one
        // token while "a." stops before the dot.
        if (pos_ + 1 < text_.size() && text_[pos_] == '.' && isNameStart(text_[pos_ + 1]))
            ++pos_;
        else
            break;
    }
    current_.text = text_.substr(start, pos_ - start);
    // Only a '(' directly after the name counts; "f (" with a space is a plain name followed by
    // punctuation.
    current_.callLike = pos_ < text_.size() && text_[pos_] == '(';
}

void Lexer::lexNumber() {
    current_.kind = TokenKind::Number;
    const std::size_t start = pos_;
    if (text_[pos_] == '$') {
        ++pos_;
        while (pos_ < text_.size() && hexValue(text_[pos_]) >= 0)
            ++pos_;
    } else {
        if (text_[pos_] == '-' || text_[pos_] == '+')
            ++pos_;
        while (pos_ < text_.size() && (isDigit(text_[pos_]) || text_[pos_] == '.'))
            ++pos_;
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+'))
                ++pos_;
            while (pos_ < text_.size() && isDigit(text_[pos_]))
                ++pos_;
        }
        // At most one suffix letter, kept in the spelling for the reader, e.g. "1.5s" or "12c".
        if (pos_ < text_.size() && std::string_view("scdSCD").find(text_[pos_]) != std::string_view::npos)
            ++pos_;
    }
    // Rejects spellings like "12ab", so a number never silently runs into a name.
    if (pos_ < text_.size() && isNameChar(text_[pos_]))
        fail("a number runs into a name", pos_);
    current_.text = text_.substr(start, pos_ - start);
}

void Lexer::lexString() {
    current_.kind = TokenKind::String;
    // Quoted runs and # escapes with no whitespace between them form one token, e.g. 'a'#13#10'b'
    // gives four pieces.
    while (pos_ < text_.size() && (text_[pos_] == '\'' || text_[pos_] == '#')) {
        StringPiece piece;
        if (text_[pos_] == '#') {
            const std::size_t at = pos_++;
            piece.escape = true;
            const bool hex = pos_ < text_.size() && text_[pos_] == '$';
            if (hex)
                ++pos_;
            const std::size_t digitsStart = pos_;
            std::uint64_t code = 0;
            while (pos_ < text_.size() && (hex ? hexValue(text_[pos_]) >= 0 : isDigit(text_[pos_]))) {
                code = code * (hex ? 16 : 10) + static_cast<std::uint64_t>(hexValue(text_[pos_]));
                // Checked before advancing, so an eleventh digit fails, reported at the '#'.
                if (pos_ - digitsStart >= kMaxEscapeDigits)
                    fail("a # escape is too long", at);
                ++pos_;
            }
            if (pos_ == digitsStart)
                fail("# must be followed by a character number", at);
            // Codes above 32 bits are clamped, not wrapped.
            piece.code = static_cast<std::uint32_t>(code > 0xFFFFFFFFu ? 0xFFFFFFFFu : code);
        } else {
            const std::size_t at = pos_++;
            for (;;) {
                if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r')
                    fail("a quoted string is not closed on its line", at);
                if (text_[pos_] == '\'') {
                    // A doubled quote inside a run stands for one quote, so 'it''s' gives it's.
                    if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
                        piece.run += '\'';
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                piece.run += text_[pos_++];
            }
        }
        current_.pieces.push_back(std::move(piece));
    }
}

// Whitespace may separate any hex digits, even the halves of a byte; the bytes go into text, e.g.
// {0A 1b} gives 0x0A and 0x1B.
void Lexer::lexBinary() {
    current_.kind = TokenKind::Binary;
    const std::size_t at = pos_++;
    int high = -1;
    for (;;) {
        if (pos_ >= text_.size())
            fail("binary data is not closed with '}'", at);
        const char c = text_[pos_++];
        if (c == '}')
            break;
        if (isSpace(c))
            continue;
        const int digit = hexValue(c);
        if (digit < 0)
            fail(std::string("'") + c + "' is not a hex digit", pos_ - 1);
        if (high < 0) {
            high = digit;
        } else {
            current_.text += static_cast<char>((high << 4) | digit);
            high = -1;
        }
    }
    if (high >= 0)
        fail("binary data has an odd number of hex digits", at);
}

} // namespace hanu::platform::stream::text
