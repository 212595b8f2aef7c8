// The normaliser: turns a command text into the compact one-line form that the
// executable builder writes into a built program. Lines are trimmed, comments outside
// strings cut off; a line ending in ';' closes a statement, other lines are joined to
// what follows with one space. The result has no line breaks at all.
#pragma once

#include <string>
#include <string_view>

namespace hanu::script {

std::string NormaliseText(std::string_view text);

} // namespace hanu::script
