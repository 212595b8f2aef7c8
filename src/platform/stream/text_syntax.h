// Words and name rules shared by the writer and the reader of the text form.
#pragma once

#include <string_view>

namespace hanu::platform::stream::text {

inline constexpr std::string_view kObject = "object";
inline constexpr std::string_view kInherited = "inherited";
inline constexpr std::string_view kInline = "inline";
inline constexpr std::string_view kEnd = "end";
inline constexpr std::string_view kItem = "item";
inline constexpr std::string_view kTrue = "True";
inline constexpr std::string_view kFalse = "False";
inline constexpr std::string_view kNil = "nil";
inline constexpr std::string_view kNull = "Null";

// Annotations (see component_text.h).
inline constexpr std::string_view kAnnotInt8 = "Int8";
inline constexpr std::string_view kAnnotInt16 = "Int16";
inline constexpr std::string_view kAnnotInt32 = "Int32";
inline constexpr std::string_view kAnnotInt64 = "Int64";
inline constexpr std::string_view kAnnotString = "String";
inline constexpr std::string_view kAnnotLString = "LString";
inline constexpr std::string_view kAnnotWide = "WideString";
inline constexpr std::string_view kAnnotUtf8 = "Utf8String";
inline constexpr std::string_view kAnnotIdent = "Ident";
inline constexpr std::string_view kAnnotExtended = "Extended";
inline constexpr std::string_view kAnnotSingle = "Single";
inline constexpr std::string_view kAnnotDate = "Date";
inline constexpr std::string_view kAnnotFlags = "Flags";

inline constexpr char kSingleSuffix = 's';
inline constexpr char kCurrencySuffix = 'c';
inline constexpr char kDateSuffix = 'd';

// Plain names are made of ASCII letters, digits and "_" and of characters beyond ASCII (in the
// UTF-8 text: any byte from 0x80 on), and do not start with a digit. Dotted names join several
// plain names with single dots.
inline bool isAsciiNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
inline bool isNameStart(char c) { return isAsciiNameStart(c) || static_cast<unsigned char>(c) >= 0x80; }
inline bool isNameChar(char c) { return isNameStart(c) || isDigit(c); }

bool equalsIgnoringCase(std::string_view a, std::string_view b);

// Words that would be read as something else in the place of a property name.
bool isReservedPropertyName(std::string_view name);

// Words that would be read as something else in the place of an identifier value.
bool isValueWord(std::string_view name);

} // namespace hanu::platform::stream::text
