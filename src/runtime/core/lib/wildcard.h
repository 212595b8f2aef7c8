// File name patterns: `*` any run of bytes, `?` one byte, letters without regard to Latin
// case.
#pragma once

#include <string_view>

namespace hanu::runtime::core {

bool WildcardMatches(std::string_view pattern, std::string_view name);

} // namespace hanu::runtime::core
