// Names (of windows, objects, variables, settings keys) compare without regard to Latin letter
// case: the letters a–z count as A–Z. Korean and other double-byte CP949 characters compare
// by their bytes, trail bytes included, even where a trail byte lies in the ASCII letter range.
#pragma once

#include <string>
#include <string_view>

namespace hanu::platform {

// Upper-cases the Latin letters a–z of a CP949 name; double-byte characters are copied
// untouched.
std::string upperName(std::string_view name);
void upperNameInto(std::string_view name, std::string& out);
// Lower-cases the Latin letters A–Z likewise.
std::string lowerName(std::string_view name);

// <0, 0, >0 like strcmp on the upper-cased names.
int CompareNames(std::string_view a, std::string_view b);
bool SameName(std::string_view a, std::string_view b);

struct NameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareNames(a, b) < 0; }
};

} // namespace hanu::platform
