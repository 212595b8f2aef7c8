// The type words of the catalogue table and the type codes they stand for.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace hanu::library {

namespace typecode {
constexpr std::int32_t kNone = 1102;
constexpr std::int32_t kNumber = 1103;
constexpr std::int32_t kTruth = 1104;
constexpr std::int32_t kText = 1105;
constexpr std::int32_t kAny = 1106;
constexpr std::int32_t kWholeArray = 1107;
constexpr std::int32_t kEnumFirst = 1200;
constexpr std::int32_t kEnumLast = 1999;
constexpr std::int32_t kNoObject = 2000;
constexpr std::int32_t kTypeName = 2010;
constexpr std::int32_t kAnyObject = 2011;
constexpr std::int32_t kOneObject = 2012;
} // namespace typecode

// The code of a basic type word of the table (UTF-8: 실수, 진리, 문자, 다형, 배열, 종류,
// 객체); nothing for any other word.
std::optional<std::int32_t> basicTypeCode(std::string_view utf8Word);

} // namespace hanu::library
