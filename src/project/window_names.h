// The project's name lists (windows, manual windows) are sorted and compare names without
// regard to Latin letter case; Korean characters compare by their CP949 bytes.
#pragma once

#include "platform/latin_case.h"

#include <string>
#include <string_view>

namespace hanu::project {

using platform::CompareNames;
using platform::NameLess;
using platform::SameName;

// Names in the project's texts are CP949, while names on disk are the system's (UTF-8).
// A CP949 name as a file name (unchanged when it is not valid CP949), and back (unchanged
// when it is not valid UTF-8 or has characters CP949 lacks).
std::string NativeName(std::string_view cp949);
std::string ScriptNameOfFile(std::string_view native);

} // namespace hanu::project
