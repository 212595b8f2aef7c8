// The object editor's database lists and the connection dialog's "연결 시험" against the tests'
// PostgreSQL server: the tables and fields come through a fresh connection whose password the
// client library finds in its own file; without that file the test asks the login prompt.
#include "database/connection_string.h"
#include "database/qt/sql_connection.h"
#include "editors/connection_dialog/connection_dialog.h"
#include "editors/object_editor/data_lists.h"
#include "objects/component.h"
#include "objects/identifiers.h"
#include "support/postgres_server.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace hanu::editors {
namespace {

std::string NativeString(const test::PostgresServer& server) {
    database::ConnectionTarget target;
    target.kind = database::DatabaseKind::PostgreSql;
    target.host = server.host;
    target.port = server.port;
    target.database = server.database;
    target.user = server.user;
    return database::WriteNative(target);
}

TEST(ServerLists, TheTableRowListsTheServersTablesAndTheFieldRowsTheTablesColumns) {
    HANU_REQUIRE_POSTGRES(server);
    const std::string connection = NativeString(server);
    auto admin = database::qt::SqlConnection::Open(database::ReadConnectionString(connection));
    admin->Execute("DROP TABLE IF EXISTS lists_people");
    admin->Execute("CREATE TABLE lists_people (id serial PRIMARY KEY, name text)");

    auto table = objects::MakeComponent("TQVTable");
    table->Set("QVConnectPath", connection);
    table->Set("QVTableName", std::string("lists_people"));
    DataLists lists;
    const std::vector<std::string> tables = lists.Tables(*table, {});
    EXPECT_NE(std::find(tables.begin(), tables.end(), "lists_people"), tables.end());
    EXPECT_EQ(lists.Fields(*table, {}), (std::vector<std::string>{"id", "name"}));
    // A table the server does not hold leaves the 정렬필드명 row's list empty, with the error.
    constexpr objects::PropertyId kIndexFieldsRow = 170;
    table->Set("QVTableName", std::string("lists_missing"));
    std::string error;
    EXPECT_EQ(lists.Entries(*table, kIndexFieldsRow, {}, error), std::vector<std::string>{});
    EXPECT_FALSE(error.empty());
}

TEST(ServerLists, TheConnectionTestAsksForThePasswordTheClientCannotFind) {
    HANU_REQUIRE_POSTGRES(server);
    const QString connection = QString::fromStdString(NativeString(server));
    const QString passed = QStringLiteral("연결 시험에 성공하였습니다.");
    EXPECT_EQ(TestConnectionString(connection), passed);

    std::ifstream file(server.passwordFile);
    std::string line;
    std::getline(file, line);
    const std::string password = line.substr(line.rfind(':') + 1);
    const std::string passwordFile = server.passwordFile;
    setenv("PGPASSFILE", "/nonexistent/pgpass", 1);
    int asked = 0;
    const auto answer = [&](std::optional<database::Login> login) {
        return [&asked, login](const database::ConnectionTarget&) {
            ++asked;
            return login;
        };
    };
    EXPECT_EQ(TestConnectionString(connection, {}, answer(database::Login{server.user, password})), passed);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(TestConnectionString(connection, {}, answer(std::nullopt)).startsWith(QStringLiteral("연결 시험에 실패")));
    EXPECT_EQ(asked, 2);
    setenv("PGPASSFILE", passwordFile.c_str(), 1);
}

} // namespace
} // namespace hanu::editors
