// Names go into statements quoted as identifiers, never pasted raw.
#pragma once

#include <string>
#include <string_view>

namespace hanu::database {

// "name" with every double quote inside doubled. Throws DatabaseError for an empty name and
// for one holding a NUL byte, which no database keeps in a name.
std::string QuoteIdentifier(std::string_view name);

} // namespace hanu::database
