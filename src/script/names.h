// Names of the command language compare without regard to Latin letter case. Keys of the
// registry, the constants and the other name tables are stored upper-cased.
#pragma once

#include <string>
#include <string_view>

namespace hanu::script {

// Upper-cases the Latin letters a–z of a CP949 name. Double-byte characters are copied
// untouched, including trail bytes that happen to lie in the ASCII letter range.
std::string upperName(std::string_view name);
void upperNameInto(std::string_view name, std::string& out);

} // namespace hanu::script
