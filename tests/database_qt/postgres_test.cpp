// The data layer against the PostgreSQL server the test command starts.
#include "database/connection_string.h"
#include "database/database_error.h"
#include "database/qt/sql_connection.h"
#include "database/table_statement.h"

#include "support/cp949.h"
#include "support/postgres_server.h"

#include "support/paths.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace hanu::database::qt {
namespace {

using test::cp949;

// A table request: the table, its filter, sort order, master link and owner.
TableRequest Table(std::string table, std::string filter = {}, std::string order = {},
                   std::vector<MasterLink> master = {}, std::string owner = {}) {
    // Each argument is moved into its request field, and the sort order goes into indexFieldNames;
    // empty defaults leave the filter, order, master link and owner empty.
    TableRequest request;
    request.table = std::move(table);
    request.filter = std::move(filter);
    request.indexFieldNames = std::move(order);
    request.master = std::move(master);
    request.ownerName = std::move(owner);
    return request;
}

// Only the login prompt is set, so Open can call it when the server refuses the connection, as the
// password test relies on.
OpenOptions Asking(LoginPrompt prompt) {
    OpenOptions options;
    options.loginPrompt = std::move(prompt);
    return options;
}

// The native string carries host, port, database and user but no password, so the password has to
// come from PGPASSFILE or from a login prompt; each test parses it back with ReadConnectionString.
std::string NativeString(const test::PostgresServer& server) {
    ConnectionTarget target;
    target.kind = DatabaseKind::PostgreSql;
    target.host = server.host;
    target.port = server.port;
    target.database = server.database;
    target.user = server.user;
    return WriteNative(target);
}

// Any alternative other than text becomes a marker string, so a value of the wrong kind fails the
// comparison with a readable value instead of throwing.
std::string Text(const FieldValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "<not text>";
}

TEST(PostgresLayer, TheWizardsTableReadsBackWithKeysAndKoreanText) {
    // The macro provides the server variable that every connection below is built from.
    HANU_REQUIRE_POSTGRES(server);
    auto connection = SqlConnection::Open(ReadConnectionString(NativeString(server)));
    // Both tables are dropped first so leftovers from an earlier run cannot break CREATE; inside
    // the quoted identifier the embedded quotes are written doubled, and CASCADE also removes
    // dependent objects.
    connection->Execute(cp949("DROP TABLE IF EXISTS \"주문\", \"고객 \"\"표\"\"\" CASCADE"));
    // The builder makes a serial primary key, a required text column of size 10, a memo and an
    // object column; the object column is read back as Blob below.
    connection->Execute(BuildCreateTable(SqlDialect::PostgreSql, cp949("고객 \"표\""),
                                         {{"id", ColumnType::Serial, "", ColumnKey::Primary, false, ""},
                                          {cp949("이름"), ColumnType::Text, "10", ColumnKey::None, true, ""},
                                          {"memo", ColumnType::Memo, "", ColumnKey::None, false, ""},
                                          {"pic", ColumnType::Object, "", ColumnKey::None, false, ""}}));
    // PostgreSQL has no untyped column: a foreign-key row without a type is the server's error.
    EXPECT_THROW(connection->Execute(BuildCreateTable(SqlDialect::PostgreSql, cp949("주문"),
                                                      {{"no", ColumnType::Serial, "", ColumnKey::Primary, false, ""},
                                                       {"id", ColumnType::None, "", ColumnKey::Foreign, false,
                                                        cp949("고객 \"표\"")}})),
                 DatabaseError);
    // The order table is therefore written by hand: an integer id that references the customer id
    // with ON DELETE CASCADE, which the delete below depends on.
    connection->Execute(cp949("CREATE TABLE \"주문\" (no serial PRIMARY KEY, id integer REFERENCES \"고객 \"\"표\"\"\"(id) "
                              "ON DELETE CASCADE)"));

    // Fields come back in column order: index 1 is the Korean name column with size 10 and NOT
    // NULL, and index 3 is the object column.
    const std::vector<FieldInfo> fields = connection->FieldsOf(cp949("고객 \"표\""));
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[1].name, cp949("이름"));
    EXPECT_EQ(fields[1].size, 10);
    EXPECT_TRUE(fields[1].required);
    EXPECT_EQ(fields[3].type, FieldType::Blob);

    connection->Execute(cp949("INSERT INTO \"고객 \"\"표\"\"\" (\"이름\") VALUES ('김철수'), ('이영희')"));
    // The twelve-character name is longer than the size of 10, so the server rejects it and the
    // rejection surfaces as DatabaseError.
    EXPECT_THROW(connection->Execute(cp949("INSERT INTO \"고객 \"\"표\"\"\" (\"이름\") VALUES ('열한글자가넘는아주긴이름')")),
                 DatabaseError);
    // Customer 1 gets two orders and customer 2 gets one, so after deleting customer 1 exactly one
    // order is left.
    connection->Execute(cp949("INSERT INTO \"주문\" (id) VALUES (1), (1), (2)"));
    // Sorted by id, the current record after opening is the first inserted row, and column 1 holds
    // its name.
    auto set = connection->OpenTable(Table(cp949("고객 \"표\""), "", "id"));
    EXPECT_EQ(set->RecordCount(), 2);
    EXPECT_EQ(Text(set->Value(1)), cp949("김철수"));
    // Execute returns the number of rows affected, which is 1 here.
    EXPECT_EQ(connection->Execute(cp949("DELETE FROM \"고객 \"\"표\"\"\" WHERE id = 1")), 1);
    auto orders = connection->OpenTable(Table(cp949("주문")));
    EXPECT_EQ(orders->RecordCount(), 1) << "ON DELETE CASCADE";
    // The tables are dropped so the next run starts clean.
    connection->Execute(cp949("DROP TABLE \"주문\", \"고객 \"\"표\"\"\""));
}

// A record is written back by the table's primary key, or without one by the row's own
// address (two equal rows stay apart); the new record stays current.
TEST(PostgresLayer, EditedRecordsAreWrittenBackByKeyOrByTheirValues) {
    HANU_REQUIRE_POSTGRES(server);
    auto connection = SqlConnection::Open(ReadConnectionString(NativeString(server)));
    // Both tables are recreated on every run; edited_plain has no primary key and holds two
    // identical rows.
    connection->Execute("DROP TABLE IF EXISTS edited_keyed, edited_plain");
    connection->Execute("CREATE TABLE edited_keyed (id integer PRIMARY KEY, name varchar(10))");
    connection->Execute("CREATE TABLE edited_plain (a text, b integer)");
    connection->Execute("INSERT INTO edited_keyed VALUES (1, 'Kim'), (2, 'Lee')");
    connection->Execute("INSERT INTO edited_plain VALUES ('x', NULL), ('x', NULL), ('y', 1)");

    // Ordered by id, record 1 is id 1 and record 2 is id 2.
    auto keyed = connection->OpenTable(Table("edited_keyed", "", "id"));
    // Next makes id 2 current; the name edited here must come back by key, and the record stays
    // number 2 after Post.
    keyed->Next();
    keyed->SetValue(1, cp949("이영희"));
    keyed->Post();
    EXPECT_EQ(keyed->RecordNumber(), 2);
    // The appended record gets id 0, so in id order it sorts first; after Post the set is
    // positioned on that record, number 1.
    keyed->Append();
    keyed->SetValue(0, std::int64_t{0});
    keyed->SetValue(1, std::string("Ahn"));
    keyed->Post();
    EXPECT_EQ(keyed->RecordNumber(), 1) << "the new record is found by its key";
    EXPECT_EQ(Text(keyed->Value(1)), "Ahn");
    // In id order the rows are 0, 1 and 2, so the third row is the one edited by key.
    auto names = connection->OpenQuery("SELECT name FROM edited_keyed ORDER BY id");
    names->MoveTo(3);
    EXPECT_EQ(Text(names->Value(0)), cp949("이영희"));

    // Sorted by a, the current record after opening is one of the two equal ('x', NULL) rows.
    auto plain = connection->OpenTable(Table("edited_plain", "", "a"));
    // Setting b to 7 and posting must touch only the current row; a count of 1 below shows that
    // the write did not match on the row's values, which both rows share.
    plain->SetValue(1, std::int64_t{7});
    plain->Post();
    auto sevens = connection->OpenQuery("SELECT count(*) FROM edited_plain WHERE b = 7");
    EXPECT_EQ(std::get<std::int64_t>(sevens->Value(0)), 1) << "only the current one of two equal rows changes";
    connection->Execute("DROP TABLE edited_keyed, edited_plain");
}

TEST(PostgresLayer, ThePasswordComesFromThePasswordFileOrTheLoginPrompt) {
    HANU_REQUIRE_POSTGRES(server);
    // The path is kept to read the password from and to restore PGPASSFILE at the end, so later
    // connections in the process need no prompt.
    const std::string passwordFile = server.passwordFile;
    // Without the client library's password file the server refuses, and the prompt is asked.
    setenv("PGPASSFILE", "/nonexistent", 1);
    const ConnectionTarget target = ReadConnectionString(NativeString(server));
    // Without options there is no prompt, so the refusal is thrown at once.
    EXPECT_THROW(SqlConnection::Open(target), DatabaseError);
    int asked = 0;
    // The prompt counts its calls and returns nullopt, as a cancelled login does; Open then throws
    // and does not ask again, so asked ends at 1.
    const LoginPrompt cancel = [&](const ConnectionTarget&) -> std::optional<Login> {
        ++asked;
        return std::nullopt;
    };
    EXPECT_THROW(SqlConnection::Open(target, Asking(cancel)), DatabaseError);
    EXPECT_EQ(asked, 1);

    // The last entry in the password file ends with the password after the final colon; trailing
    // newlines are cut, so "h:5432:d:u:pw\n" gives "pw".
    std::string password = test::readFileBytes(passwordFile);
    password = password.substr(password.rfind(':') + 1);
    password.erase(password.find_last_not_of("\n") + 1);
    // The answer reuses the user of the target being asked and supplies the password read above.
    const LoginPrompt answer = [&](const ConnectionTarget& asking) -> std::optional<Login> {
        return Login{asking.user, password};
    };
    EXPECT_NO_THROW(SqlConnection::Open(target, Asking(answer)));
    // With the password file restored, Open succeeds with no prompt at all.
    setenv("PGPASSFILE", passwordFile.c_str(), 1);
    EXPECT_NO_THROW(SqlConnection::Open(target));
}

} // namespace
} // namespace hanu::database::qt
