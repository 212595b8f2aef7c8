/*
 * Cuts one of two owned texts into lexemes: Install or EnterSubText points the view text_ at
 * typed_ or subText_, and every reader then works on text_ through pos_. Scan, Peek and PeekSymbol
 * each skip blanks and comments first, then choose a lexeme kind from the first byte; words,
 * numbers and string literals are cut by the shared helpers of lexeme.h. A sub-text is left only
 * through Resume with the record its EnterSubText returned. LineOfStatement counts CRs in typed_
 * alone, carrying its count over between calls.
 */
#include "script/scanner.h"

#include "script/byte_classes.h"
#include "script/lexeme.h"
#include "script/errors.h"

#include <algorithm>
#include <cstring>

namespace hanu::script {

// --- Texts ------------------------------------------------------------------------------

void TScanner::Install(std::string_view text) {
    typed_.assign(text);
    subText_.clear();
    // The view is taken after the assign, because assigning may move typed_'s buffer and an older
    // view would dangle.
    text_ = typed_;
    inSubText_ = false;
    pos_ = 0;
    statementStart_ = 0;
    // Offsets cached for line counting belonged to the previous text, so counting restarts from
    // offset 0.
    lineCachePos_ = 0;
    lineCacheCount_ = 0;
}

// The previous sub-text is moved into the record, so sub-texts can nest and are left in reverse
// order. typed_, the statement start and the line cache are untouched, so line numbers still refer
// to the installed text.
TScanner::Displaced TScanner::EnterSubText(std::string text) {
    Displaced displaced;
    displaced.subText = std::move(subText_);
    displaced.wasSubText = inSubText_;
    displaced.position = pos_;
    subText_ = std::move(text);
    text_ = subText_;
    inSubText_ = true;
    pos_ = 0;
    return displaced;
}

void TScanner::Resume(Displaced& displaced) {
    subText_ = std::move(displaced.subText);
    inSubText_ = displaced.wasSubText;
    // text_ must be re-pointed because the string moved back into subText_ has its own buffer; the
    // old view would refer to the discarded one.
    text_ = inSubText_ ? std::string_view(subText_) : std::string_view(typed_);
    pos_ = displaced.position;
}

// --- Position -----------------------------------------------------------------------------

void TScanner::SkipBlanksAndComments() {
    const std::size_t size = text_.size();
    const char* data = text_.data();
    while (pos_ < size) {
        const auto byte = static_cast<unsigned char>(data[pos_]);
        if (bytes::isBlank(byte)) {
            ++pos_;
        } else if (byte == '/' && pos_ + 1 < size && data[pos_ + 1] == '/') {
            // The CR itself is left in place and skipped as a blank on the next pass. A comment in
            // a text with no CR after it, such as one ending its lines with LF alone, runs to the
            // end of the text.
            const void* cr = std::memchr(data + pos_, '\r', size - pos_);
            pos_ = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - data) : size;
        } else {
            break;
        }
    }
}

void TScanner::SkipToStatementEnd() {
    const std::size_t size = text_.size();
    // The ';' or CR is not consumed, so the statement loop meets it next.
    while (pos_ < size && text_[pos_] != ';' && text_[pos_] != '\r')
        ++pos_;
}

std::string_view TScanner::TakeDigits() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && bytes::isDigit(static_cast<unsigned char>(text_[pos_])))
        ++pos_;
    // An empty view when no digit is at the position; the view refers into text_ and is valid only
    // while that text is read.
    return text_.substr(start, pos_ - start);
}

// --- Lexemes ------------------------------------------------------------------------------

TScanner::Lexeme TScanner::Scan() {
    SkipBlanksAndComments();
    Lexeme lexeme;
    lexeme.start = pos_;
    const std::size_t size = text_.size();
    // An End lexeme has start equal to end, both the text's size.
    if (pos_ >= size) {
        lexeme.end = pos_;
        return lexeme; // End
    }
    const auto byte = static_cast<unsigned char>(text_[pos_]);
    // Any non-symbol byte starts a word, digits and letter bytes alike, so numbers also go through
    // scanWord.
    if (!bytes::isSymbol(byte)) {
        scanWord(lexeme);
    } else if (byte == '"') {
        scanString(lexeme);
    } else if (byte == '.' && pos_ + 1 < size && bytes::isDigit(static_cast<unsigned char>(text_[pos_ + 1]))) {
        scanWord(lexeme);
    } else if (byte == ':' && pos_ + 1 < size && text_[pos_ + 1] == '=') {
        lexeme.kind = LexemeKind::Assign;
        pos_ += 2;
    } else {
        lexeme.kind = LexemeKind::Symbol;
        lexeme.symbol = byte;
        ++pos_;
    }
    lexeme.end = pos_;
    return lexeme;
}

TScanner::Lexeme TScanner::Peek() {
    SkipBlanksAndComments();
    // The position is saved after the skip, so Peek leaves blanks and comments consumed, as its
    // header says.
    const std::size_t start = pos_;
    const Lexeme lexeme = Scan();
    pos_ = start;
    return lexeme;
}

TTokenKind TScanner::PeekSymbol() {
    SkipBlanksAndComments();
    const std::size_t size = text_.size();
    if (pos_ >= size)
        return tkEnd;
    const auto byte = static_cast<unsigned char>(text_[pos_]);
    // PeekSymbol mirrors Scan's order of choices without moving past the lexeme, and returns the
    // symbol byte itself as the token kind.
    if (!bytes::isSymbol(byte) || byte == '"')
        return 0;
    if (byte == ':' && pos_ + 1 < size && text_[pos_ + 1] == '=')
        return tkAssign;
    if (byte == '.' && pos_ + 1 < size && bytes::isDigit(static_cast<unsigned char>(text_[pos_ + 1])))
        return 0;
    return byte;
}

void TScanner::scanString(Lexeme& lexeme) {
    const std::size_t end = StringLiteralEnd(text_, pos_);
    // An unclosed literal consumes the rest of the text.
    if (end == std::string_view::npos) {
        pos_ = text_.size();
        lexeme.kind = LexemeKind::Fault;
        lexeme.fault = errQuoteExpected;
        return;
    }
    pos_ = end;
    lexeme.kind = LexemeKind::String;
}

std::string TScanner::StringValue(const Lexeme& lexeme) const { return StringLiteralValue(Spelling(lexeme)); }

void TScanner::scanWord(Lexeme& lexeme) {
    // A word runs to the next symbol byte; a point belongs to a number but ends a name. The
    // runtime's compiler reads words by the same rules (lexeme.h).
    const WordLexeme word = ScanWordLexeme(text_, pos_);
    pos_ = word.end;
    if (word.error != 0) {
        lexeme.kind = LexemeKind::Fault;
        lexeme.fault = word.error;
    } else {
        lexeme.kind = word.numeric ? LexemeKind::Number : LexemeKind::Word;
    }
}

int TScanner::CollectBracketText(std::string& out) {
    SkipBlanksAndComments();
    const std::size_t size = text_.size();
    // Blanks and comments are skipped even when -1 is returned.
    if (pos_ >= size || text_[pos_] != '(')
        return -1;
    const std::size_t start = pos_ + 1;
    // Only round brackets decide where the text ends; square ones are only checked at the closing
    // ')'. "(f(x))" yields "f(x)", and "(a[1)" fails with errBadArray at the ')'.
    int round = 0;
    int square = 0;
    std::size_t i = start;
    while (i < size) {
        const char c = text_[i];
        if (c == '"') {
            // A literal is kept as written, doubled quotes included.
            std::size_t j = i + 1;
            while (true) {
                const std::size_t quote = text_.find('"', j);
                if (quote == std::string_view::npos) {
                    // An unclosed literal runs to the end, so the loop ends and
                    // errCloseBracketExpected follows.
                    j = size;
                    break;
                }
                if (quote + 1 < size && text_[quote + 1] == '"') {
                    j = quote + 2;
                    continue;
                }
                j = quote + 1;
                break;
            }
            i = j;
            continue;
        }
        if (c == '(') {
            ++round;
        } else if (c == ')') {
            if (round == 0) {
                if (square != 0) {
                    pos_ = i;
                    return errBadArray;
                }
                out.assign(text_.substr(start, i - start));
                pos_ = i + 1;
                return 0;
            }
            --round;
        } else if (c == '[') {
            ++square;
        } else if (c == ']') {
            // square may go negative: "(a])" stops with errBadArray at the ')'.
            --square;
        }
        ++i;
    }
    pos_ = size;
    return errCloseBracketExpected;
}

// --- Lines --------------------------------------------------------------------------------

int TScanner::LineOfStatement() {
    // 1 + the CR bytes of the typed text from offset 0 up to and including the start.
    const std::size_t end = std::min(statementStart_ + 1, typed_.size());
    // A start before the cached offset, as after SetPosition backwards, makes counting restart
    // from the text's beginning.
    if (end < lineCachePos_) {
        lineCachePos_ = 0;
        lineCacheCount_ = 0;
    }
    lineCacheCount_ += static_cast<int>(std::count(typed_.begin() + static_cast<std::ptrdiff_t>(lineCachePos_),
                                                   typed_.begin() + static_cast<std::ptrdiff_t>(end), '\r'));
    lineCachePos_ = end;
    return 1 + lineCacheCount_;
}

} // namespace hanu::script
