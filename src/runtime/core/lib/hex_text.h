// Bytes written as hex text: two upper-case digits a byte ("4A00FF"), and back, with blanks
// between the digits allowed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hanu::runtime::core {

std::string HexText(std::string_view bytes);
// The bytes the hex text spells (blanks and tabs skipped), or nothing for an odd number of
// digits or a character that is no hex digit.
std::optional<std::string> HexBytes(std::string_view text);

} // namespace hanu::runtime::core
