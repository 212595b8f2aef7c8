/*
 * Turns one row of wizard grid texts into a column definition. The type and key captions are
 * matched against the wizard's texts, the size is trimmed of spaces, and the attribute means
 * either the referenced table or the not-null flag, depending on the key.
 */
#include "editors/database_wizard/column_rows.h"

#include "editors/database_wizard/wizard_texts.h"
#include "platform/codepage.h"

#include <utility>

namespace hanu::editors::database_wizard {
namespace {

struct TypeEntry {
    const char* text;
    database::ColumnType type;
};

// A type text matching none of these leaves the column's default type.
constexpr TypeEntry kTypes[] = {
    {texts::kTextType, database::ColumnType::Text},
    {texts::kSerialType, database::ColumnType::Serial},
    {texts::kMemoType, database::ColumnType::Memo},
    {texts::kObjectType, database::ColumnType::Object},
};

} // namespace

database::ColumnDefinition ReadGridRow(const GridRow& row) {
    using platform::codepage::utf8ToCp949;
    database::ColumnDefinition column;
    column.name = utf8ToCp949(row.name);
    for (const TypeEntry& entry : kTypes)
        if (row.type == entry.text)
            column.type = entry.type;
    const std::size_t first = row.size.find_first_not_of(' ');
    // Only spaces are trimmed: `"  12 "` gives `"12"`, and a size made only of spaces gives an
    // empty string.
    column.size = first == std::string::npos ? std::string() : row.size.substr(first, row.size.find_last_not_of(' ') - first + 1);
    if (row.key == texts::kPrimaryKey)
        column.key = database::ColumnKey::Primary;
    else if (row.key == texts::kForeignKey)
        column.key = database::ColumnKey::Foreign;
    // For a foreign key the attribute cell holds the referenced table's name; for any other key it
    // can only switch on NOT NULL.
    if (column.key == database::ColumnKey::Foreign)
        column.referencedTable = utf8ToCp949(row.attribute);
    else
        column.notNull = row.attribute == texts::kNotNull;
    return column;
}

} // namespace hanu::editors::database_wizard
