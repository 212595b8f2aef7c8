// The compiler's token reader over one text: blanks and // comments skipped, string
// literals, words and number literals read by the checker's lexical rules, symbols one byte
// each except ":=".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hanu::runtime::core {

struct Token {
    enum class Kind { End, Symbol, Assign, String, Number, Word, Bad };
    Kind kind = Kind::End;
    char symbol = 0;
    std::string text; // the literal's value, the word, the number's text
    std::size_t start = 0;
    std::size_t end = 0;
    int error = 0; // Bad: the checker's code

    bool is(char c) const { return kind == Kind::Symbol && symbol == c; }
};

class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}
    const Token& peek();
    Token next();
    std::size_t position() const { return pos_; }
    void seek(std::size_t pos) {
        pos_ = pos;
        peeked_ = false;
    }
    std::string_view text() const { return text_; }
    // The byte right after the last token read (for "name#").
    char byteAt(std::size_t pos) const { return pos < text_.size() ? text_[pos] : '\0'; }

private:
    void skipBlanks();
    Token scan();

    std::string_view text_;
    std::size_t pos_ = 0;
    Token peekedToken_;
    bool peeked_ = false;
};

} // namespace hanu::runtime::core
