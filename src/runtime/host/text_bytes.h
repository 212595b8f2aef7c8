// Texts counted in bytes as the language counts them: CP949, each line break as CR LF, a
// position inside a double-byte character rounding down to its start.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace hanu::runtime::host {

// The bytes of a widget's text.
int ByteLength(const QString& text);
// The character position of a byte position of the text (past the end: the end).
int CharacterPosition(const QString& text, int bytes);
// Line feeds as CR LF.
std::string WithCrLf(std::string_view text);
// The byte position (0-based) of the first occurrence of `needle` lying inside the bytes
// [start, start + length) of `text`, at a character start; -1 when none. Without
// `matchCase` ASCII letters match either case; `wholeWord` wants no letter, digit, '_' or
// double-byte character right before and after it.
int FindBytes(std::string_view text, std::string_view needle, int start, int length, bool matchCase, bool wholeWord);

} // namespace hanu::runtime::host
