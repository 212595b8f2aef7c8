/*
 * Maps the seven basic type words of the table to script type codes by a linear search over a
 * fixed array.
 */
#include "library/catalogue_types.h"

#include <array>
#include <utility>

namespace hanu::library {
namespace {

// Matches are exact and bytewise, so words such as ㅎ창 or 1226 find no entry.
constexpr std::array<std::pair<std::string_view, script::TTypeCode>, 7> kBasicTypeWords = {{
    {"실수", script::kTypeNumber},
    {"진리", script::kTypeTruth},
    {"문자", script::kTypeText},
    {"다형", script::kTypeAny},
    {"배열", script::kTypeWholeArray},
    {"종류", script::kTypeTypeName},
    {"객체", script::kTypeAnyObject},
}};

} // namespace

std::optional<script::TTypeCode> basicTypeCode(std::string_view utf8Word) {
    for (const auto& [word, code] : kBasicTypeWords) {
        if (word == utf8Word)
            return code;
    }
    return std::nullopt;
}

} // namespace hanu::library
