/*
 * Splits an SQL script into trimmed statements in one left-to-right scan. Comments are skipped.
 * Quoted and bracketed runs are copied whole, so their semicolons do not split. Each semicolon,
 * and the end of the text, hands the collected characters to Flush.
 */
#include "database/sql_script.h"

namespace hanu::database {
namespace {

// Trims blanks from both ends and keeps the statement only if something remains, so ";;" or a
// script of comments alone adds nothing; the buffer is cleared either way.
void Flush(std::string& statement, std::vector<std::string>& statements) {
    const std::size_t first = statement.find_first_not_of(" \t\r\n");
    if (first != std::string::npos) {
        const std::size_t last = statement.find_last_not_of(" \t\r\n");
        statements.push_back(statement.substr(first, last - first + 1));
    }
    statement.clear();
}

} // namespace

std::vector<std::string> SplitStatements(std::string_view script) {
    std::vector<std::string> statements;
    std::string statement;
    std::size_t i = 0;
    while (i < script.size()) {
        const char c = script[i];
        if (c == '-' && i + 1 < script.size() && script[i + 1] == '-') {
            // The line comment stops before its newline, which is then copied like any other
            // character.
            const std::size_t end = script.find('\n', i);
            i = end == std::string_view::npos ? script.size() : end;
            continue;
        }
        if (c == '/' && i + 1 < script.size() && script[i + 1] == '*') {
            const std::size_t end = script.find("*/", i + 2);
            i = end == std::string_view::npos ? script.size() : end + 2;
            // A block comment becomes one space so the words on either side stay apart; an
            // unclosed one runs to the end.
            statement += ' ';
            continue;
        }
        if (c == ';') {
            Flush(statement, statements);
            ++i;
            continue;
        }
        if (c == '\'' || c == '"' || c == '`' || c == '[') {
            // A quoted part runs to its closing character; a doubled one stands for itself.
            const char close = c == '[' ? ']' : c;
            std::size_t j = i + 1;
            while (j < script.size()) {
                if (script[j] == close) {
                    // Inside brackets "]]" is not an escape: for [a]]b] the bracketed run ends at
                    // the first "]", and the rest is copied as plain characters.
                    if (j + 1 < script.size() && script[j + 1] == close && close != ']') {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // An unclosed quote takes the rest of the script.
            const std::size_t end = j < script.size() ? j + 1 : script.size();
            statement.append(script.substr(i, end - i));
            i = end;
            continue;
        }
        statement += c;
        ++i;
    }
    Flush(statement, statements);
    return statements;
}

} // namespace hanu::database
