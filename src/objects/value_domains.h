// The identifiers under which enumerations, sets, colours, cursors and character sets are
// stored in component streams ("alClient", "clBtnFace", "crHourGlass", "HANGEUL_CHARSET").
#pragma once

#include "objects/property_descriptor.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::objects {

// The identifier of a value: the enumeration name of an ordinal, or the name of a colour,
// cursor or character set. std::nullopt when the value has none (colours, cursors and
// character sets are then stored as integers).
std::optional<std::string_view> IdentOfValue(Domain domain, std::int64_t value);
// The value of an identifier (compared ignoring Latin case); std::nullopt when unknown.
std::optional<std::int64_t> ValueOfIdent(Domain domain, std::string_view ident);

// Set elements: bit i of the mask is element i of the domain.
std::vector<std::string> SetElements(Domain domain, std::int64_t mask);
// std::nullopt when an element is unknown or beyond the 64 bits of the mask.
std::optional<std::int64_t> SetMask(Domain domain, const std::vector<std::string>& elements);

// The colour constants the tables use.
namespace color {
inline constexpr std::int64_t Black = 0x000000;
inline constexpr std::int64_t Gray = 0x808080;
inline constexpr std::int64_t Teal = 0x808000;
inline constexpr std::int64_t White = 0xFFFFFF;
inline constexpr std::int64_t Green = 0x008000;
inline constexpr std::int64_t Yellow = 0x00FFFF;
inline constexpr std::int64_t Red = 0x0000FF;
inline constexpr std::int64_t Silver = 0xC0C0C0;
// System colours are 0x80000000 + n, held as signed 32-bit values.
inline constexpr std::int64_t system(int n) { return static_cast<std::int32_t>(0x80000000u + static_cast<unsigned>(n)); }
inline constexpr std::int64_t ActiveCaption = system(2);
inline constexpr std::int64_t InactiveCaption = system(3);
inline constexpr std::int64_t Window = system(5);
inline constexpr std::int64_t WindowText = system(8);
inline constexpr std::int64_t BtnFace = system(15);
inline constexpr std::int64_t BtnShadow = system(16);
inline constexpr std::int64_t GrayText = system(17);
inline constexpr std::int64_t BtnHighlight = system(20);
} // namespace color

namespace cursor {
inline constexpr std::int64_t Default = 0;
inline constexpr std::int64_t HSplit = -14;
inline constexpr std::int64_t Drag = -12;
} // namespace cursor

namespace charset {
inline constexpr std::int64_t Default = 1;
inline constexpr std::int64_t Hangeul = 129;
} // namespace charset

} // namespace hanu::objects
