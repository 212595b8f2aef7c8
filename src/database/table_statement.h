// The database wizard's table statement: one CREATE TABLE built from the rows of its grid,
// in the dialect of the database it creates the table in. Texts are CP949.
#pragma once

#include <string>
#include <vector>

namespace hanu::database {

enum class ColumnType { None, Text, Serial, Memo, Object };
enum class ColumnKey { None, Primary, Foreign };
enum class SqlDialect { Sqlite, PostgreSql };

struct ColumnDefinition {
    std::string name;
    ColumnType type = ColumnType::None;
    std::string size;            // digits; used by ColumnType::Text
    ColumnKey key = ColumnKey::None;
    bool notNull = false;
    std::string referencedTable; // ColumnKey::Foreign: the table whose same-named column it refers to
};

// CREATE TABLE "table" ("col" type …, CONSTRAINT "PK_…" PRIMARY KEY(…), CONSTRAINT "FK_…"
// FOREIGN KEY(…) REFERENCES "…"(…) ON DELETE CASCADE). The primary-key rows make one key
// together. Throws DatabaseError for a text column whose size is not a number from 1 up, and
// for an empty or NUL-holding name.
std::string BuildCreateTable(SqlDialect dialect, const std::string& table,
                             const std::vector<ColumnDefinition>& columns);

} // namespace hanu::database
