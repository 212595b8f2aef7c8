// TScanner, the lexical scanner of the command language. It holds the text being read,
// the read position and the start of the current statement, and cuts the text into
// lexemes: one-byte symbols, ':=', string literals, number literals and words. It knows
// nothing of names: what a word denotes is decided by whoever reads the lexemes (the
// checker classifies them against its symbol tables).
//
// Two texts are kept. The installed text is the one the user typed; line numbers are
// counted in it. A sub-text (the inside of a condition's brackets, say) may be read in
// its place for a while and the installed text resumed afterwards, at the position it
// was left; the statement start and the line numbers still refer to the installed text.
//
// Bytes, not characters, are classified (byte_classes.h): only bytes 0xA0–0xFE count as
// letters, so both bytes of a CP949 syllable must lie in that range for it to be part
// of a name.
#pragma once

#include "script/token.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hanu::script {

class TScanner {
public:
    enum class LexemeKind : std::uint8_t {
        End,    // no text is left
        Symbol, // a one-byte symbol; `symbol` holds it
        Assign, // ':='
        String, // a string literal, quotes included
        Number, // digits with at most one point
        Word,   // a name or any other word
        Fault,  // an unreadable lexeme; `fault` holds the error code
    };

    struct Lexeme {
        LexemeKind kind = LexemeKind::End;
        unsigned char symbol = 0;
        int fault = 0;
        std::size_t start = 0; // offsets in the text being read
        std::size_t end = 0;   // the first byte after the lexeme (where reading goes on)
    };

    // What a sub-text displaced, to be handed back to Resume.
    class Displaced {
        friend class TScanner;
        std::string subText;
        bool wasSubText = false;
        std::size_t position = 0;
    };

    TScanner() = default;
    TScanner(const TScanner&) = delete;
    TScanner& operator=(const TScanner&) = delete;

    // --- Texts ------------------------------------------------------------------------
    // Installs a text to read from its start; any sub-text is dropped.
    void Install(std::string_view text);
    // Reads `text` from its start in place of the current text until Resume.
    Displaced EnterSubText(std::string text);
    void Resume(Displaced& displaced);
    // The text being read.
    std::string_view text() const { return text_; }
    // The installed text, as typed.
    const std::string& typed() const { return typed_; }

    // --- Position ---------------------------------------------------------------------
    std::size_t position() const { return pos_; }
    void SetPosition(std::size_t position) { pos_ = position; }
    bool AtEnd() const { return pos_ >= text_.size(); }
    // True when the byte at the position is `byte`.
    bool At(char byte) const { return pos_ < text_.size() && text_[pos_] == byte; }
    void Advance(std::size_t bytes) { pos_ += bytes; }
    // Moves past blanks (bytes up to 32) and // comments, which run to the next CR.
    void SkipBlanksAndComments();
    // Moves to the next ';' or CR (or the end): where reading resumes after a fault.
    void SkipToStatementEnd();
    // The decimal digits at the position, which it moves past.
    std::string_view TakeDigits();

    // --- Lexemes ----------------------------------------------------------------------
    // Skips blanks and comments and reads the next lexeme, moving past it. A fault leaves
    // the position where reading stopped.
    Lexeme Scan();
    // The next lexeme, the position left after the blanks and comments before it.
    Lexeme Peek();
    // The kind of the next lexeme when it is a symbol: the symbol byte, or tkAssign for
    // ':='; 0 for anything else (words, literals, a '.' that starts a number). tkEnd when
    // no text is left. Skips blanks and comments.
    TTokenKind PeekSymbol();
    // The bytes of a lexeme.
    std::string_view Spelling(const Lexeme& lexeme) const {
        return text_.substr(lexeme.start, lexeme.end - lexeme.start);
    }
    // The value of a string literal: the bytes between the quotes, a doubled quote
    // standing for one.
    std::string StringValue(const Lexeme& lexeme) const;

    // From a '(' at the position, the text up to the matching ')' (string literals kept
    // as written, brackets inside them not counted), the position moved past it. On
    // failure returns the error code (errBadArray where [ ] do not balance inside,
    // errCloseBracketExpected when the text ends first) with the position where it
    // stopped; -1 when no '(' is at the position (the position unchanged); 0 on success.
    int CollectBracketText(std::string& out);

    // --- Lines ------------------------------------------------------------------------
    // The statement that is being read starts at the position (in the installed text).
    void MarkStatementStart() { statementStart_ = pos_; }
    std::size_t statementStart() const { return statementStart_; }
    // The line of the current statement's start: 1 + the CRs of the installed text
    // before it. Counting goes on from the last answer, so reading forward costs one
    // pass over the text in all.
    int LineOfStatement();

private:
    void scanWord(Lexeme& lexeme);
    void scanString(Lexeme& lexeme);

    std::string typed_;         // the installed text
    std::string subText_;       // the sub-text being read, if any
    std::string_view text_;     // typed_ or subText_
    bool inSubText_ = false;
    std::size_t pos_ = 0;
    std::size_t statementStart_ = 0;
    // Line counting: CRs of typed_ before lineCachePos_.
    std::size_t lineCachePos_ = 0;
    int lineCacheCount_ = 0;
};

} // namespace hanu::script
