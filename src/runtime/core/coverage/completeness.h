// The completeness list: every catalogue key (global entries, then class members) that has no
// run-time handler yet, and apart from them the entries this system refuses on purpose with
// their reasons. `hanuc runtime missing` prints it; the repository keeps the reviewed copy.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hanu::runtime::core {

struct Refusal {
    std::string key;         // UTF-8: a global name or "Class.member"
    std::string_view reason; // why it raises error 103 here
};

struct Completeness {
    std::size_t globals = 0;             // global entries of the catalogue
    std::size_t members = 0;             // member entries of the catalogue
    std::vector<std::string> missingGlobals; // UTF-8, in catalogue order
    std::vector<std::string> missingMembers; // UTF-8 "Class.member", in catalogue order
    std::vector<Refusal> refused;
};

Completeness ComputeCompleteness();
// The list as text (UTF-8, LF line ends): the form of the reviewed file.
std::string CompletenessText(const Completeness& completeness);

} // namespace hanu::runtime::core
