// The project's name lists (windows, manual windows) are sorted and compare names without
// regard to Latin letter case; Korean characters compare by their CP949 bytes.
#pragma once

#include <string>
#include <string_view>

namespace hanu::project {

// <0, 0, >0 like strcmp, with the Latin letters a–z taken as A–Z (lead and trail bytes of
// double-byte characters are compared as they are).
int CompareNames(std::string_view a, std::string_view b);
bool SameName(std::string_view a, std::string_view b);

// Names in the project's texts are CP949, while names on disk are the system's (UTF-8).
// A CP949 name as a file name (unchanged when it is not valid CP949), and back (unchanged
// when it is not valid UTF-8 or has characters CP949 lacks).
std::string NativeName(std::string_view cp949);
std::string ScriptNameOfFile(std::string_view native);

struct NameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareNames(a, b) < 0; }
};

} // namespace hanu::project
