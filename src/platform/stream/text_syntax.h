// Words and name rules shared by the writer and the reader of the text form.
#pragma once

#include <string_view>

namespace hanu::stream::text {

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

inline bool isNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
inline bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9'); }

bool equalsIgnoringCase(std::string_view a, std::string_view b);

// A plain name: letters, digits and "_", not starting with a digit; with allowDots also
// several such names joined by single dots.
bool isPlainName(std::string_view name, bool allowDots);

// Words that would be read as something else in the place of a property name.
bool isReservedPropertyName(std::string_view name);

// Words that would be read as something else in the place of an identifier value.
bool isValueWord(std::string_view name);

} // namespace hanu::stream::text
