// The type words of the catalogue table and the type codes they stand for.
#pragma once

#include "script/type_codes.h"

#include <optional>
#include <string_view>

namespace hanu::library {

// The code of a basic type word of the table (UTF-8: 실수, 진리, 문자, 다형, 배열, 종류,
// 객체); nothing for any other word.
std::optional<script::TTypeCode> basicTypeCode(std::string_view utf8Word);

} // namespace hanu::library
