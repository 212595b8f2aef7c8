// The table and query objects against real SQLite files: loading in stream order restores the
// open state, master and detail, the open-query rule.
#include "database/connection_string.h"
#include "database/database_error.h"
#include "database/database_texts.h"
#include "database/qt/sql_connection.h"
#include "database/query_object.h"
#include "database/table_object.h"
#include "platform/latin_case.h"

#include "support/cp949.h"
#include "support/paths.h"

#include <gtest/gtest.h>

namespace hanu::database {
namespace {

using test::cp949;
using test::TempDir;

// Opens real connections, resolving relative paths against the temporary folder; each tables entry
// holds a script name, a component name and the table object.
class FileHost : public DataObjectHost {
public:
    explicit FileHost(std::string folder) : folder_(std::move(folder)) {}
    // The login flag is ignored.
    std::unique_ptr<Connection> Connect(const std::string& text, bool) override {
        return qt::SqlConnection::Open(ReadConnectionString(text, folder_));
    }
    void ShowMessage(const std::string& text, const std::string& caption) override {
        shown.push_back(caption + ": " + text);
    }
    // Matches the component name exactly with ==.
    std::optional<std::string> ScriptNameOf(const std::string& componentName) override {
        for (auto& [scriptName, component, table] : tables)
            if (component == componentName)
                return scriptName;
        return std::nullopt;
    }
    // Matches script names through platform::SameName, not the == used by ScriptNameOf.
    TableAdapter* FindTable(const std::string& scriptName) override {
        for (auto& [name, component, table] : tables)
            if (platform::SameName(name, scriptName))
                return &table->adapter();
        return nullptr;
    }

    std::vector<std::string> shown;
    std::vector<std::tuple<std::string, std::string, TableObject*>> tables;

private:
    std::string folder_;
};

// Gives the text of a value, or a marker a failing check can print.
std::string Text(const FieldValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "<not text>";
}

// Creates shop.db: customer 1 has orders pen and ink, customer 2 has cup.
void MakeShop(const TempDir& dir) {
    qt::OpenOptions options;
    options.createFile = true;
    auto connection = qt::SqlConnection::Open(ReadConnectionString("QSQLITE:shop.db", dir.path()), options);
    connection->Execute("CREATE TABLE customers (id INTEGER PRIMARY KEY, name text)");
    connection->Execute("CREATE TABLE orders (no INTEGER PRIMARY KEY, customer integer, item text)");
    connection->Execute("INSERT INTO customers VALUES (1, 'Kim'), (2, 'Lee')");
    connection->Execute("INSERT INTO orders VALUES (1, 1, 'pen'), (2, 1, 'ink'), (3, 2, 'cup')");
}

TEST(DataObjects, LoadingInStreamOrderOpensTheTableAndItsDetail) {
    TempDir dir;
    MakeShop(dir);
    FileHost host(dir.path());
    TableObject detail(host, "TQVTable1");
    TableObject master(host, "TQVTable2");
    host.tables = {{cp949("테이블0"), "TQVTable1", &detail}, {cp949("테이블1"), "TQVTable2", &master}};

    // The detail comes first in the window: its master is linked once the window is loaded.
    detail.SetQVFilter("");
    detail.SetQVIndexFiledNames("customer");
    detail.SetQVMasterFields("id");
    detail.SetQVMasterSource(cp949("테이블1"));
    detail.SetQVReadOnly(false);
    detail.SetQVTableName("orders");
    detail.SetQVConnectPath("QSQLITE:shop.db");
    master.SetQVTableName("customers");
    // The master reaches the same file through the Data Source form.
    master.SetQVConnectPath("Data Source=shop.db");
    master.SetQVIndexFiledNames("id");
    master.SetQVActive(true);
    detail.ResolveMaster();
    detail.SetQVActive(true);
    // The stream only reads the first message when one was shown.
    ASSERT_TRUE(detail.adapter().Active()) << (host.shown.empty() ? "" : host.shown.front());
    // The detail shows only the master's current id: id 1 gives 2 orders; after the master moves
    // to id 2 and the detail refreshes, 1 order, with item "cup" in column 2.
    EXPECT_EQ(detail.adapter().Data()->RecordCount(), 2);
    master.adapter().Data()->Next();
    detail.adapter().Refresh();
    EXPECT_EQ(detail.adapter().Data()->RecordCount(), 1);
    EXPECT_EQ(Text(detail.adapter().Data()->Value(2)), "cup");
    EXPECT_TRUE(host.shown.empty());

    // A changed connection string closes the table; the stored value stays.
    detail.SetQVConnectPath("QSQLITE:shop.db");
    EXPECT_FALSE(detail.adapter().Active());
    EXPECT_TRUE(detail.QVActive());
}

// The index field "age" is not in orders, so opening fails; the message uses the script name from
// ScriptNameOf and the table stays closed.
TEST(DataObjects, AMissingFieldIsShownUnderTheScriptNameAndTheTableCloses) {
    TempDir dir;
    MakeShop(dir);
    FileHost host(dir.path());
    TableObject table(host, "TQVTable1");
    host.tables = {{cp949("테이블0"), "TQVTable1", &table}};
    table.SetQVIndexFiledNames("age");
    table.SetQVTableName("orders");
    table.SetQVConnectPath("QSQLITE:shop.db");
    table.SetQVActive(true);
    EXPECT_FALSE(table.adapter().Active());
    EXPECT_EQ(host.shown, std::vector<std::string>{"DBError: " + cp949("테이블0") + ": Field 'age' not found"});
}

TEST(DataObjects, TheQueryOpensWhenItsTextArrivesAndRefusesANewTextWhileOpen) {
    TempDir dir;
    MakeShop(dir);
    FileHost host(dir.path());
    QueryObject query(host);
    // Stream order.
    query.SetQVLoginPrompt(false);
    query.SetQVConnected(true);
    query.SetQVConnectPath("QSQLITE:shop.db");
    query.SetQVAccept(true);
    EXPECT_TRUE(query.adapter().Connected());
    EXPECT_FALSE(query.adapter().Active());
    query.SetQVSQL("SELECT * FROM orders ORDER BY no");
    ASSERT_TRUE(query.adapter().Active()) << (host.shown.empty() ? "" : host.shown.front());
    // The statement then opens with all 3 orders.
    EXPECT_EQ(query.adapter().Data()->RecordCount(), 3);
    EXPECT_TRUE(host.shown.empty());

    // A new text while open throws SqlOfOpenQuery rather than showing a message, and the stored
    // text is kept.
    try {
        query.SetQVSQL("SELECT * FROM customers");
        FAIL() << "no error";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.what(), texts::SqlOfOpenQuery());
    }
    EXPECT_EQ(query.QVSQL(), "SELECT * FROM orders ORDER BY no");
    EXPECT_NO_THROW(query.SetQVSQL("SELECT * FROM orders ORDER BY no")) << "the same text is no change";

    // Closed, the text changes; a bad statement is the database's error and the query stays closed.
    query.SetQVAccept(false);
    EXPECT_FALSE(query.adapter().Active());
    // Closed, the new text is stored without a message; only reopening runs it, showing one
    // DBError and leaving the query closed.
    query.SetQVSQL("SELECT * FROM nowhere");
    EXPECT_TRUE(host.shown.empty());
    query.SetQVAccept(true);
    EXPECT_FALSE(query.adapter().Active());
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].rfind("DBError: ", 0), 0u);
}

} // namespace
} // namespace hanu::database
