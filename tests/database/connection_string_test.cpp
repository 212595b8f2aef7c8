/*
 * Checks how ReadConnectionString turns a stored connection text into a ConnectionTarget of a kind
 * and its parts, and how WriteNative and RelativeToFolder write a target back out. Each ReadCase
 * row lists a text with every field it should yield, and one parameterized test compares all of
 * them, reading relative paths against /home/u/project. The remaining tests cover CP949 path
 * bytes, a call without a folder, the rule that the native form leaves out any password, and
 * native text read back as the same server.
 */
#include "database/connection_string.h"

#include "support/cp949.h"

#include <gtest/gtest.h>

namespace hanu::database {
namespace {

using test::cp949;

// An empty string stands for a part left empty and port 0 for no port.
struct ReadCase {
    const char* text;
    DatabaseKind kind;
    const char* path;
    const char* host;
    int port;
    const char* database;
    const char* user;
    const char* password;
    const char* odbc;
};

// One test instance runs for each ReadCase in EveryForm.
class ConnectionStringRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ConnectionStringRead, GivesTheKindAndItsParts) {
    const ReadCase& c = GetParam();
    // The fixed folder makes relative results exact: "../shared/shop.sqlite" resolves to
    // "/home/u/shared/shop.sqlite" because ".." leaves "project".
    const ConnectionTarget target = ReadConnectionString(c.text, "/home/u/project");
    EXPECT_EQ(target.kind, c.kind) << c.text;
    EXPECT_EQ(target.path, c.path) << c.text;
    EXPECT_EQ(target.host, c.host) << c.text;
    EXPECT_EQ(target.port, c.port) << c.text;
    EXPECT_EQ(target.database, c.database) << c.text;
    EXPECT_EQ(target.user, c.user) << c.text;
    EXPECT_EQ(target.password, c.password) << c.text;
    EXPECT_EQ(target.odbc, c.odbc) << c.text;
}

// Short aliases keep each ReadCase row on one or two lines.
constexpr auto S = DatabaseKind::Sqlite;
constexpr auto A = DatabaseKind::Access;
constexpr auto P = DatabaseKind::PostgreSql;
constexpr auto O = DatabaseKind::Odbc;
constexpr auto U = DatabaseKind::Unsupported;
constexpr auto N = DatabaseKind::None;

// Rows show: empty or blank text is None; a bare path's kind follows its extension, uppercase
// ".MDB" included; a quoted Data Source keeps its semicolon; an unlisted provider is Unsupported
// with no parts; keys match in any case with spaces around "=" and ";" trimmed; a non-numeric port
// leaves 0; ODBC text is kept whole, PWD also filling password; "QSQLITE:" with no path is
// Unsupported; QPSQL values may be single-quoted with backslash escapes.
INSTANTIATE_TEST_SUITE_P(
    EveryForm, ConnectionStringRead,
    ::testing::Values(
        ReadCase{"", N, "", "", 0, "", "", "", ""},
        ReadCase{"   ", N, "", "", 0, "", "", "", ""},
        // A bare path, relative ones resolved against the execute folder.
        ReadCase{"data/shop.db", S, "/home/u/project/data/shop.db", "", 0, "", "", "", ""},
        ReadCase{"/srv/shop.db", S, "/srv/shop.db", "", 0, "", "", "", ""},
        ReadCase{"../shared/shop.sqlite", S, "/home/u/shared/shop.sqlite", "", 0, "", "", "", ""},
        ReadCase{"old.MDB", A, "/home/u/project/old.MDB", "", 0, "", "", "", ""},
        // Data Source=
        ReadCase{"Data Source=shop.sqlite3", S, "/home/u/project/shop.sqlite3", "", 0, "", "", "", ""},
        ReadCase{"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C.mdb;Persist Security Info=False", A,
                 "/home/u/project/C.mdb", "", 0, "", "", "", ""},
        ReadCase{"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=\"/d/a;b.accdb\"", A, "/d/a;b.accdb", "", 0, "", "",
                 "", ""},
        ReadCase{"Provider=SQLOLEDB;Data Source=server1;Initial Catalog=x", U, "", "", 0, "", "", "", ""},
        // The ADO form of PostgreSQL.
        ReadCase{"Provider=PostgreSQL;Host=db.local;Port=5433;Database=shop;User ID=kim", P, "", "db.local", 5433,
                 "shop", "kim", "", ""},
        ReadCase{"provider = PostgreSQL OLE DB Provider ; Data Source = h ; Initial Catalog = d ; UID = u ; PWD = s", P,
                 "", "h", 0, "d", "u", "s", ""},
        ReadCase{"Provider=PostgreSQL;Host=h;Port=huge", P, "", "h", 0, "", "", "", ""},
        // ODBC, the string as given.
        ReadCase{"Driver={SQLite3};Database=/tmp/x.db", O, "", "", 0, "", "", "", "Driver={SQLite3};Database=/tmp/x.db"},
        ReadCase{"DSN=shop;UID=kim;PWD=pw", O, "", "", 0, "", "", "pw", "DSN=shop;UID=kim;PWD=pw"},
        // The native forms.
        ReadCase{"QSQLITE:shop.db", S, "/home/u/project/shop.db", "", 0, "", "", "", ""},
        ReadCase{"qsqlite: /abs/shop.db ", S, "/abs/shop.db", "", 0, "", "", "", ""},
        ReadCase{"QSQLITE:", U, "", "", 0, "", "", "", ""},
        ReadCase{"QPSQL:host=127.0.0.1 port=5432 dbname=shop user=kim", P, "", "127.0.0.1", 5432, "shop", "kim", "", ""},
        ReadCase{"QPSQL:dbname='my shop' user='o\\'neil'", P, "", "", 0, "my shop", "o'neil", "", ""}));

TEST(ConnectionString, KoreanPathsAreKeptAsTheirBytes) {
    // Folder and path are CP949 bytes, joined byte for byte without conversion.
    const ConnectionTarget target = ReadConnectionString(cp949("QSQLITE:자료/가게.db"), cp949("/집/프로젝트"));
    EXPECT_EQ(target.path, cp949("/집/프로젝트/자료/가게.db"));
}

// Without a folder argument a relative path is returned unchanged.
TEST(ConnectionString, WithoutAFolderARelativePathStaysRelative) {
    EXPECT_EQ(ReadConnectionString("shop.db").path, "shop.db");
}

TEST(ConnectionString, TheNativeFormNeverCarriesAPassword) {
    ConnectionTarget target = ReadConnectionString("Provider=PostgreSQL;Host=h;Port=5432;Database=my shop;User ID=kim;"
                                               "Password=secret");
    ASSERT_EQ(target.password, "secret");
    // WriteNative writes the QPSQL key=value form without the password, single-quoting a value
    // with a space.
    const std::string native = WriteNative(target);
    EXPECT_EQ(native, "QPSQL:host=h port=5432 dbname='my shop' user=kim");
    EXPECT_EQ(native.find("secret"), std::string::npos);
    // It reads back as the same server.
    const ConnectionTarget again = ReadConnectionString(native);
    EXPECT_EQ(again.host, "h");
    EXPECT_EQ(again.port, 5432);
    EXPECT_EQ(again.database, "my shop");
    EXPECT_EQ(again.user, "kim");

    // Keys other than the password, such as sslmode, are carried into the native text.
    target = ReadConnectionString("QPSQL:host=h password=secret sslmode=require");
    EXPECT_EQ(target.password, "secret");
    EXPECT_EQ(WriteNative(target), "QPSQL:host=h sslmode=require");

    // For an ODBC target the password must not appear in the native text either.
    target = ReadConnectionString("DSN=shop;UID=kim;PWD=secret");
    EXPECT_EQ(WriteNative(target).find("secret"), std::string::npos);
}

TEST(ConnectionString, SqliteFilesAreWrittenInTheNativeForm) {
    // A relative Data Source is made absolute against "/p" before it is written as QSQLITE.
    EXPECT_EQ(WriteNative(ReadConnectionString("Data Source=a.db", "/p")), "QSQLITE:/p/a.db");
}

TEST(ConnectionString, PathsInsideTheProjectFolderBecomeRelative) {
    // The folder prefix is removed only when the path lies inside it; a path outside the folder,
    // or an empty folder, leaves the path as given.
    EXPECT_EQ(RelativeToFolder("/p/q/data/a.db", "/p/q"), "data/a.db");
    EXPECT_EQ(RelativeToFolder("/p/other/a.db", "/p/q"), "/p/other/a.db");
    EXPECT_EQ(RelativeToFolder("/p/q/a.db", ""), "/p/q/a.db");
}

} // namespace
} // namespace hanu::database
