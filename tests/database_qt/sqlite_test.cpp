// The data layer against real SQLite files in a temporary folder.
#include "database/connection_string.h"
#include "database/database_error.h"
#include "database/database_texts.h"
#include "database/qt/sql_connection.h"
#include "database/table_statement.h"

#include "support/cp949.h"
#include "support/paths.h"

#include <QSqlQuery>
#include <filesystem>
#include <gtest/gtest.h>

namespace hanu::database::qt {
namespace {

using test::cp949;
using test::TempDir;

// A table request: the table, its filter, sort order, master link and owner.
TableRequest Table(std::string table, std::string filter = {}, std::string order = {},
                   std::vector<MasterLink> master = {}, std::string owner = {}) {
    // Each argument is moved into the request; an empty string or list leaves that part of the
    // request empty.
    TableRequest request;
    request.table = std::move(table);
    request.filter = std::move(filter);
    request.indexFieldNames = std::move(order);
    request.master = std::move(master);
    request.ownerName = std::move(owner);
    return request;
}

// createFile lets Open make a missing SQLite file; without it, a missing file is an error and
// nothing is created.
OpenOptions Creating() {
    OpenOptions options;
    options.createFile = true;
    return options;
}

// The bare file name after QSQLITE: resolves inside the folder passed as the second argument, so
// every file lands in the temporary folder.
std::unique_ptr<SqlConnection> NewFile(const TempDir& dir, const std::string& name = "shop.db") {
    return SqlConnection::Open(ReadConnectionString("QSQLITE:" + name, dir.path()), Creating());
}

// Any alternative other than text becomes a marker string, so a wrong kind fails the comparison
// instead of throwing.
std::string Text(const FieldValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "<not text>";
}

// -999 stands in for a value that is not an integer, so a wrong kind fails the comparison instead
// of throwing.
std::int64_t Whole(const FieldValue& value) {
    const auto* whole = std::get_if<std::int64_t>(&value);
    return whole ? *whole : -999;
}

// A customer table with Korean rows and an order table referring to it.
void FillShop(Connection& connection) {
    // The customer table has a serial id as primary key, a required name of size 10 and an
    // optional city of size 20.
    connection.Execute(BuildCreateTable(SqlDialect::Sqlite, cp949("고객"),
                                        {{"id", ColumnType::Serial, "", ColumnKey::Primary, false, ""},
                                         {cp949("이름"), ColumnType::Text, "10", ColumnKey::None, true, ""},
                                         {"city", ColumnType::Text, "20", ColumnKey::None, false, ""}}));
    // The order's id column is untyped and is a foreign key to the customer table; SQLite accepts
    // an untyped column here, where PostgreSQL does not.
    connection.Execute(BuildCreateTable(SqlDialect::Sqlite, "orders",
                                        {{"no", ColumnType::Serial, "", ColumnKey::Primary, false, ""},
                                         {"id", ColumnType::None, "", ColumnKey::Foreign, false, cp949("고객")},
                                         {"item", ColumnType::Memo, "", ColumnKey::None, false, ""}}));
    // The customers get ids 1 to 3 in insert order; customer 1 has two orders and customer 2 has
    // one, which the delete and master-detail tests count on.
    for (const char* row : {"('김철수', 'Seoul')", "('이영희', 'Busan')", "('박민수', 'Seoul')"})
        connection.Execute(cp949(std::string("INSERT INTO \"고객\" (\"이름\", city) VALUES ") + row));
    connection.Execute("INSERT INTO orders (id, item) VALUES (1, 'pen'), (1, 'ink'), (2, 'cup')");
}

TEST(SqliteLayer, TheWizardsStatementReadsBackAsDesigned) {
    TempDir dir;
    auto connection = NewFile(dir);
    FillShop(*connection);
    // TableNames reports exactly the two created tables, in this order.
    EXPECT_EQ(connection->TableNames(), (std::vector<std::string>{cp949("고객"), "orders"}));

    const std::vector<FieldInfo> fields = connection->FieldsOf(cp949("고객"));
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].name, "id");
    EXPECT_EQ(fields[0].type, FieldType::Integer);
    EXPECT_EQ(fields[1].name, cp949("이름"));
    EXPECT_EQ(fields[1].type, FieldType::Text);
    EXPECT_EQ(fields[1].size, 10);
    EXPECT_TRUE(fields[1].required);
    EXPECT_EQ(fields[2].size, 20);
    EXPECT_FALSE(fields[2].required);

    // The size is enforced, and so is NOT NULL.
    EXPECT_THROW(connection->Execute(cp949("INSERT INTO \"고객\" (\"이름\") VALUES ('열한글자가넘는아주긴이름')")),
                 DatabaseError);
    // The ten-character name fits exactly, so the size limit counts characters, not bytes.
    EXPECT_NO_THROW(connection->Execute(cp949("INSERT INTO \"고객\" (\"이름\") VALUES ('열글자까지는괜찮아요')")));
    // Leaving out the required name breaks NOT NULL.
    EXPECT_THROW(connection->Execute(cp949("INSERT INTO \"고객\" (city) VALUES ('x')")), DatabaseError);

    // The foreign key holds, and deleting a customer deletes its orders.
    EXPECT_THROW(connection->Execute("INSERT INTO orders (id, item) VALUES (99, 'x')"), DatabaseError);
    // Deleting customer 1 cascades to its two orders, leaving only the single order of customer 2.
    EXPECT_EQ(connection->Execute(cp949("DELETE FROM \"고객\" WHERE id = 1")), 1);
    auto left = connection->OpenQuery("SELECT count(*) FROM orders");
    EXPECT_EQ(Whole(left->Value(0)), 1);
}

TEST(SqliteLayer, HostileNamesCreateExactlyTheNamedTable) {
    for (const std::string& name : {std::string("x\"; DROP TABLE keep; --"), std::string("[a]'b`c"),
                                    std::string("t); CREATE TABLE evil (a"), cp949("고객\"표")}) {
        // Each name gets a fresh file, so any table that a name dropped or added would show up in
        // TableNames.
        TempDir dir;
        auto connection = NewFile(dir);
        connection->Execute("CREATE TABLE keep (a)");
        // The same hostile text names both the table and its only column, with size 5, as a
        // required primary key.
        connection->Execute(BuildCreateTable(SqlDialect::Sqlite, name,
                                             {{name, ColumnType::Text, "5", ColumnKey::Primary, true, ""}}));
        // Exactly keep plus the named table proves that no statement hidden in the name ran.
        EXPECT_EQ(connection->TableNames(), (std::vector<std::string>{"keep", name})) << name;
        const std::vector<FieldInfo> fields = connection->FieldsOf(name);
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(fields[0].name, name);
        EXPECT_EQ(fields[0].size, 5) << name;
    }
}

TEST(SqliteLayer, TheWalkKeepsTheBeginAndEndRules) {
    TempDir dir;
    auto connection = NewFile(dir);
    FillShop(*connection);
    // Sorted by id; right after opening, record 1 is current and Bof is already true.
    auto set = connection->OpenTable(Table(cp949("고객"), "", "id"));
    EXPECT_EQ(set->RecordCount(), 3);
    EXPECT_EQ(set->RecordNumber(), 1);
    EXPECT_TRUE(set->Bof());
    EXPECT_FALSE(set->Eof());
    EXPECT_EQ(Text(set->Value(*set->FieldIndex(cp949("이름")))), cp949("김철수"));
    set->Next();
    set->Next();
    EXPECT_EQ(set->RecordNumber(), 3);
    EXPECT_FALSE(set->Eof());
    // Moving past the last record sets Eof but keeps record 3 current.
    set->Next();
    EXPECT_TRUE(set->Eof());
    EXPECT_EQ(set->RecordNumber(), 3) << "the last record stays current";
    set->Prior();
    EXPECT_FALSE(set->Eof());
    EXPECT_EQ(set->RecordNumber(), 2);
    // Starting from record 2, the first Prior reaches record 1 and the second sets Bof.
    set->Prior();
    set->Prior();
    EXPECT_TRUE(set->Bof());
    // A position past the end is clamped to the last record, 3, whose city is Seoul.
    EXPECT_EQ(set->MoveTo(9), 3);
    EXPECT_EQ(Text(set->Value(2)), "Seoul");
    // The table has three columns, so index 3 is out of range and throws.
    EXPECT_THROW(set->Value(3), DatabaseError);

    // A filter that matches nothing gives record number 0 with both Bof and Eof set, and Value
    // returns the empty monostate instead of throwing.
    auto empty = connection->OpenTable(Table(cp949("고객"), "id > 100"));
    EXPECT_EQ(empty->RecordCount(), 0);
    EXPECT_EQ(empty->RecordNumber(), 0);
    EXPECT_TRUE(empty->Bof());
    EXPECT_TRUE(empty->Eof());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(empty->Value(0)));
}

TEST(SqliteLayer, FilterOrderAndMasterDetail) {
    TempDir dir;
    auto connection = NewFile(dir);
    FillShop(*connection);

    // The filter is an SQL condition; two customers live in Seoul.
    auto seoul = connection->OpenTable(Table(cp949("고객"), "city = 'Seoul'", "id"));
    EXPECT_EQ(seoul->RecordCount(), 2);
    // A filter of only spaces counts as no filter and returns all three rows.
    auto blankFilter = connection->OpenTable(Table(cp949("고객"), "   "));
    EXPECT_EQ(blankFilter->RecordCount(), 3);

    // Sort fields are separated by ';' with optional spaces; city then name puts the Busan
    // customer first, then the Seoul customers in name order.
    auto byName = connection->OpenTable(Table(cp949("고객"), "", cp949("city; 이름")));
    EXPECT_EQ(Text(byName->Value(1)), cp949("이영희"));
    byName->Next();
    EXPECT_EQ(Text(byName->Value(1)), cp949("김철수"));

    // The master link ID = 1 limits the orders to customer 1's two rows even though the field is
    // spelled in upper case; ordered by no, the first item is pen.
    auto detail = connection->OpenTable(Table("orders", "", "no", {{"ID", std::int64_t{1}}}));
    EXPECT_EQ(detail->RecordCount(), 2);
    EXPECT_EQ(Text(detail->Value(2)), "pen");
}

TEST(SqliteLayer, AMissingFieldIsTheFieldError) {
    TempDir dir;
    auto connection = NewFile(dir);
    FillShop(*connection);
    try {
        // The sort list names a field that orders lacks, and the message is prefixed with the
        // owner name.
        connection->OpenTable(Table("orders", "", "no;age", {}, "TQVTable3"));
        FAIL() << "no error";
    } catch (const DatabaseError& error) {
        EXPECT_STREQ(error.what(), "TQVTable3: Field 'age' not found");
    }
    try {
        // A master link to a missing field gives a message of the same form.
        connection->OpenTable(Table("orders", "", "", {{"customer", std::int64_t{1}}}, "T"));
        FAIL() << "no error";
    } catch (const DatabaseError& error) {
        EXPECT_STREQ(error.what(), "T: Field 'customer' not found");
    }
    // A missing table and a malformed filter are both reported as DatabaseError.
    EXPECT_THROW(connection->OpenTable(Table("nothing")), DatabaseError);
    EXPECT_THROW(connection->OpenTable(Table("orders", "no = = 1")), DatabaseError);
}

TEST(SqliteLayer, QueriesAndTheirFields) {
    TempDir dir;
    auto connection = NewFile(dir);
    FillShop(*connection);
    // The four columns read back as string, int64, double and monostate for text, integer, real
    // and NULL.
    auto query = connection->OpenQuery(cp949("SELECT \"이름\" AS n, length(\"이름\") AS len, 2.5 AS f, NULL AS z "
                                             "FROM \"고객\" ORDER BY id"));
    ASSERT_EQ(query->Fields().size(), 4u);
    EXPECT_EQ(query->Fields()[0].name, "n");
    EXPECT_EQ(Text(query->Value(0)), cp949("김철수"));
    EXPECT_EQ(Whole(query->Value(1)), 3) << "three characters in the database's Unicode";
    EXPECT_EQ(std::get<double>(query->Value(2)), 2.5);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(query->Value(3)));
    // A query's result is read-only, and a DELETE statement cannot be opened as a query.
    EXPECT_TRUE(query->ReadOnly());
    EXPECT_THROW(connection->OpenQuery("DELETE FROM orders"), DatabaseError);
}

TEST(SqliteLayer, OpeningAMissingFileCreatesNothing) {
    TempDir dir;
    // Without createFile, opening a missing file throws and leaves no file behind.
    EXPECT_THROW(SqlConnection::Open(ReadConnectionString("QSQLITE:none.db", dir.path())), DatabaseError);
    EXPECT_FALSE(std::filesystem::exists(dir.file("none.db")));
    // A provider-style connection string is rejected.
    EXPECT_THROW(SqlConnection::Open(ReadConnectionString("Provider=SQLOLEDB;Data Source=s")), DatabaseError);
}

TEST(SqliteLayer, ARelativePathMeansTheFileInTheExecuteFolder) {
    TempDir dir;
    // NewFile creates same.db in the folder; the Data Source form with a relative name then finds
    // the same file through the folder argument.
    NewFile(dir, "same.db")->Execute("CREATE TABLE t (a)");
    auto again = SqlConnection::Open(ReadConnectionString("Data Source=same.db", dir.path()));
    EXPECT_EQ(again->TableNames(), std::vector<std::string>{"t"});
}

} // namespace
} // namespace hanu::database::qt
