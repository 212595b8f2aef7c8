#include "library/catalogue_types.h"

#include <array>
#include <utility>

namespace hanu::library {
namespace {

constexpr std::array<std::pair<std::string_view, std::int32_t>, 7> kBasicTypeWords = {{
    {"실수", typecode::kNumber},
    {"진리", typecode::kTruth},
    {"문자", typecode::kText},
    {"다형", typecode::kAny},
    {"배열", typecode::kWholeArray},
    {"종류", typecode::kTypeName},
    {"객체", typecode::kAnyObject},
}};

} // namespace

std::optional<std::int32_t> basicTypeCode(std::string_view utf8Word) {
    for (const auto& [word, code] : kBasicTypeWords) {
        if (word == utf8Word)
            return code;
    }
    return std::nullopt;
}

} // namespace hanu::library
