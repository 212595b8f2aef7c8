// The wizard grid's entries read as column definitions (texts as the grid shows them, UTF-8).
#pragma once

#include "database/table_statement.h"

#include <string>

namespace hanu::editors::database_wizard {

struct GridRow {
    std::string name;
    std::string type;
    std::string size;
    std::string key;
    std::string attribute;
};

// name and referenced table converted to CP949; throws platform::codepage::ConversionError
// for a character CP949 cannot hold.
database::ColumnDefinition ReadGridRow(const GridRow& row);

} // namespace hanu::editors::database_wizard
