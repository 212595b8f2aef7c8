// The tokens of the text form: names, numbers, strings, hex data and punctuation.
#pragma once

#include "platform/stream/text_strings.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::platform::stream::text {

enum class TokenKind { End, Name, Number, String, Binary, Punct };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;                // Name: the (dotted) name; Number: its spelling; Binary: the bytes
    std::vector<StringPiece> pieces; // String
    char punct = 0;                  // Punct: one of = : [ ] ( ) < > , +
    std::size_t offset = 0;          // where the token starts in the text
    bool callLike = false;           // Name: "(" follows with no space (an annotation)
};

class Lexer {
public:
    explicit Lexer(std::string_view text);

    const Token& peek() const { return current_; }
    Token next();

    // Throws StreamError at offset, naming its line and column.
    [[noreturn]] void fail(const std::string& message, std::size_t offset) const;

private:
    void advance();
    void lexName();
    void lexNumber();
    void lexString();
    void lexBinary();

    std::string_view text_;
    std::size_t pos_ = 0;
    Token current_;
};

} // namespace hanu::platform::stream::text
