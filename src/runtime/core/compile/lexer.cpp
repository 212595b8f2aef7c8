/*
 * Reads tokens from one text on demand, with one token of lookahead. scan does the work: it skips
 * blanks and // comments, then reads a string literal, a symbol, or a word or number through the
 * checker's scanners, and records the token's byte range. peek scans ahead, caches the token and
 * puts the position back. next hands out that cached token and jumps to its end, so a peek
 * followed by next scans the bytes only once. seek drops the cache, so a peeked token never
 * outlives a jump.
 */
#include "runtime/core/compile/lexer.h"

#include "script/byte_classes.h"
#include "script/lexeme.h"

#include <algorithm>

namespace hanu::runtime::core {

namespace bytes = script::bytes;

void Lexer::skipBlanks() {
    while (pos_ < text_.size()) {
        const auto byte = static_cast<unsigned char>(text_[pos_]);
        if (bytes::isBlank(byte)) {
            ++pos_;
        } else if (byte == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
            // A // comment ends at the next CR byte, not past it. The loop then looks at that CR
            // in its next round, so a comment on the last line simply runs to the end of the text.
            const std::size_t cr = text_.find('\r', pos_);
            pos_ = cr == std::string_view::npos ? text_.size() : cr;
        } else {
            break;
        }
    }
}

const Token& Lexer::peek() {
    if (!peeked_) {
        // The position is restored after scanning so that position() still reports where the
        // peeked token's leading blanks start. next later moves to peekedToken_.end in one step.
        const std::size_t before = pos_;
        peekedToken_ = scan();
        pos_ = before;
        peeked_ = true;
    }
    return peekedToken_;
}

Token Lexer::next() {
    if (peeked_) {
        peeked_ = false;
        // The scan already ran during peek, so only the position moves on. The cached token is
        // returned as a copy.
        pos_ = peekedToken_.end;
        return peekedToken_;
    }
    return scan();
}

Token Lexer::scan() {
    skipBlanks();
    Token token;
    token.start = pos_;
    if (pos_ >= text_.size()) {
        token.kind = Token::Kind::End;
        token.end = pos_;
        return token;
    }
    const auto byte = static_cast<unsigned char>(text_[pos_]);
    // A '.' directly followed by a digit starts a number such as ".5". It must not become a
    // one-byte symbol, so this case falls through to the word scanner.
    const bool pointNumber =
        byte == '.' && pos_ + 1 < text_.size() && bytes::isDigit(static_cast<unsigned char>(text_[pos_ + 1]));
    if (byte == '"') {
        std::size_t end = 0;
        // On failure the token is Bad and carries the checker's code 15. In both outcomes pos_
        // takes the end that the literal scan reports.
        if (script::ScanStringLiteral(text_, pos_, token.text, end)) {
            token.kind = Token::Kind::String;
        } else {
            token.kind = Token::Kind::Bad;
            token.error = 15;
        }
        pos_ = end;
    } else if (bytes::isSymbol(byte) && !pointNumber) {
        // Only ":=" joins two bytes into a token. Every other symbol byte, including a lone ':',
        // is a Symbol of one byte.
        if (byte == ':' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '=') {
            token.kind = Token::Kind::Assign;
            pos_ += 2;
        } else {
            token.kind = Token::Kind::Symbol;
            token.symbol = static_cast<char>(byte);
            ++pos_;
        }
    } else {
        const script::WordLexeme word = script::ScanWordLexeme(text_, pos_);
        // A bad byte at the very start still makes a token of one byte, so reading moves on.
        const std::size_t end = std::max(word.end, pos_ + 1);
        token.text.assign(text_.substr(pos_, end - pos_));
        pos_ = end;
        if (word.error != 0) {
            token.kind = Token::Kind::Bad;
            token.error = word.error;
        } else {
            // word.numeric picks Number over Word. In both cases the token text is the raw source
            // bytes of the lexeme.
            token.kind = word.numeric ? Token::Kind::Number : Token::Kind::Word;
        }
    }
    token.end = pos_;
    return token;
}

} // namespace hanu::runtime::core
