// The classes of the command editor's highlighting and the tokenizer that finds them in a
// line. Lines are independent (comments end at the line's end, strings never span lines),
// so a line can be restyled on its own. Works on the bytes of UTF-8 or CP949 text alike:
// every byte from 0x80 up belongs to a word, as Hangul does in names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace hanu::editors::syntax {

enum class TokenClass : std::uint8_t {
    Default = 0, // blanks and characters no class claims
    Reserved,    // bold
    Comment,     // blue
    String,      // teal: "…", #123, #$1F
    Number,      // teal: 12, 1.5, 2e3, $FF
    Symbol,
    Identifier,
};
inline constexpr int kTokenClassCount = 7;

struct Token {
    std::size_t start = 0;
    std::size_t length = 0;
    TokenClass cls = TokenClass::Default;
};

// The reserved words the editor shows bold (UTF-8).
std::span<const std::string_view> ReservedWords();

// The tokens of one line (without its line break), in order; blanks are left out.
std::vector<Token> TokenizeLine(std::string_view line);

// One class per byte of the line (blanks Default), for styling byte ranges.
void ClassifyLine(std::string_view line, std::span<TokenClass> classes);

} // namespace hanu::editors::syntax
