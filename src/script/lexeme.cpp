/*
 * Scans string literals and word lexemes in a script text. A quote inside a literal is written
 * doubled: StringLiteralEnd finds the closing quote, StringLiteralValue removes the doubling, and
 * ScanStringLiteral combines the two. ScanWordLexeme reads one word from pos, decides whether it
 * is a number or a name, and reports an error code for a malformed word.
 */
#include "script/lexeme.h"

#include "script/byte_classes.h"
#include "script/errors.h"

#include <cstring>

namespace hanu::script {

std::size_t StringLiteralEnd(std::string_view text, std::size_t pos) {
    const std::size_t size = text.size();
    std::size_t i = pos + 1;
    while (true) {
        // memchr jumps to the next quote, and a quote followed by another is skipped as a pair;
        // for "a""b" the result is 6, one past the closing quote.
        const void* quote = i < size ? std::memchr(text.data() + i, '"', size - i) : nullptr;
        if (quote == nullptr)
            return std::string_view::npos;
        const auto at = static_cast<std::size_t>(static_cast<const char*>(quote) - text.data());
        if (at + 1 < size && text[at + 1] == '"') {
            i = at + 2;
            continue;
        }
        return at + 1;
    }
}

std::string StringLiteralValue(std::string_view literal) {
    std::string value;
    std::string_view inside = literal.substr(1, literal.size() - 2);
    while (true) {
        const std::size_t quote = inside.find('"');
        if (quote == std::string_view::npos) {
            value.append(inside);
            return value;
        }
        // For the inside a""b, quote is 1, so "a" plus one quote is kept and both quotes are
        // removed, giving a"b.
        value.append(inside.substr(0, quote + 1)); // a doubled quote gives one
        inside.remove_prefix(quote + 2);
    }
}

bool ScanStringLiteral(std::string_view text, std::size_t pos, std::string& value, std::size_t& end) {
    end = StringLiteralEnd(text, pos);
    if (end == std::string_view::npos) {
        // On an unterminated literal, end moves to the text's end and value is emptied, so the
        // caller resumes after it.
        end = text.size();
        value.clear();
        return false;
    }
    value = StringLiteralValue(text.substr(pos, end - pos));
    return true;
}

WordLexeme ScanWordLexeme(std::string_view text, std::size_t pos) {
    WordLexeme word;
    const std::size_t size = text.size();
    bool numeric = true;
    bool pointSeen = false;
    std::size_t i = pos;
    while (true) {
        // The first byte is read before any bound check, so pos must lie inside text.
        const auto byte = static_cast<unsigned char>(text[i]);
        // A point inside digits is a decimal point, and a name ends at its point; 1.2.3 gives
        // errBadPoint at the second point.
        if (byte == '.') {
            if (!numeric)
                break; // the word ends before the point
            if (pointSeen) {
                word.error = errBadPoint;
                break;
            }
            pointSeen = true;
        } else {
            if (!bytes::isDigit(byte))
                numeric = false;
            if (!numeric && !bytes::isNamePart(byte)) {
                word.error = errBadName;
                break;
            }
        }
        ++i;
        if (i >= size || bytes::isWordEnd(static_cast<unsigned char>(text[i])))
            break;
    }
    word.end = i;
    word.numeric = numeric;
    // The start byte is checked only for a clean non-numeric word, so 1abc turns non-numeric at
    // 'a' and gets errNameStart if bytes::isNameStart rejects '1'.
    if (word.error == 0 && !numeric && !bytes::isNameStart(static_cast<unsigned char>(text[pos])))
        word.error = errNameStart;
    return word;
}

} // namespace hanu::script
