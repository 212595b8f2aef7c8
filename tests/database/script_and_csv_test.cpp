/*
 * Tests SplitStatements, which cuts an SQL script into statements, and ReadCsv, which reads CSV
 * text into rows whose fields may be null.
 */
#include "database/csv_reader.h"
#include "database/sql_script.h"

#include <gtest/gtest.h>

namespace hanu::database {
namespace {

TEST(SqlScript, SplitsAtSemicolonsOutsideQuotesAndDropsComments) {
    // The shape of the MDB tools' schema output.
    const std::string script = "-- ----------------------------------------------------------\n"
                               "-- MDB Tools - A library for reading MS Access database files\n"
                               "CREATE TABLE `Kunden; alt`\n (\n\t`Name`\t\t\tvarchar,\n\t`Note`\t\t\ttext\n);\n\n"
                               "/* a; comment */ INSERT INTO t VALUES ('a;b', \"c;\"\"d\", [e;f]);\n"
                               "  ;  \n";
    const std::vector<std::string> statements = SplitStatements(script);
    ASSERT_EQ(statements.size(), 2u);
    EXPECT_EQ(statements[0], "CREATE TABLE `Kunden; alt`\n (\n\t`Name`\t\t\tvarchar,\n\t`Note`\t\t\ttext\n)");
    EXPECT_EQ(statements[1], "INSERT INTO t VALUES ('a;b', \"c;\"\"d\", [e;f])");
}

TEST(Csv, QuotedFieldsNullsAndLineBreaks) {
    const std::string text = "id,name,note\n"
                             "1,\"Kim, Y\",\"two\nlines\"\r\n"
                             "2,,\"\"\n"
                             "3,\"say \"\"hi\"\"\",x";
    // Quoted fields may hold commas and line breaks, "\r\n" ends a row as "\n" does, an empty
    // unquoted field is null while "" is an empty string, a doubled quote is one quote, and a last
    // row without a newline is still read.
    const std::vector<CsvRow> rows = ReadCsv(text);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (CsvRow{"id", "name", "note"}));
    EXPECT_EQ(rows[1], (CsvRow{"1", "Kim, Y", "two\nlines"}));
    EXPECT_EQ(rows[2], (CsvRow{"2", std::nullopt, ""}));
    EXPECT_EQ(rows[3], (CsvRow{"3", "say \"hi\"", "x"}));
    // A trailing comma gives a null last field, and a final newline adds no row.
    EXPECT_EQ(ReadCsv("a,\n"), (std::vector<CsvRow>{CsvRow{"a", std::nullopt}}));
    EXPECT_TRUE(ReadCsv("").empty());
}

} // namespace
} // namespace hanu::database
