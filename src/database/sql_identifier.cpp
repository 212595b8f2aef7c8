/*
 * Wraps a name in double quotes and doubles each double quote inside it: for example a"b becomes
 * "a""b".
 */
#include "database/sql_identifier.h"

#include "database/database_error.h"

namespace hanu::database {

std::string QuoteIdentifier(std::string_view name) {
    if (name.empty())
        throw DatabaseError("empty name");
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '\0')
            throw DatabaseError("a name holds a NUL character");
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace hanu::database
