/*
 * Rewrites an open error that names a field so that the owner before the first colon appears under
 * its script name.
 */
#include "database/open_error.h"

#include <string_view>

namespace hanu::database {

OpenErrorText DescribeOpenError(const std::string& error, const ScriptNameOf& scriptNameOf) {
    constexpr std::string_view kField = "Field";
    const std::size_t field = error.find(kField);
    if (field == std::string::npos)
        return {error, false};
    const std::size_t colon = error.find(':');
    // For example, "Table1: Field 'x' not found" with Table1 scripted as "tbl" gives "tbl: Field
    // 'x' not found".
    if (colon != std::string::npos && colon < field) {
        if (const auto scriptName = scriptNameOf(error.substr(0, colon)))
            return {*scriptName + ": " + error.substr(field), true};
    }
    return {error, true};
}

} // namespace hanu::database
