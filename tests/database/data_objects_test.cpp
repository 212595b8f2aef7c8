// The table and query objects' setter rules and messages that need no database.
#include "database/database_error.h"
#include "database/database_texts.h"
#include "database/query_object.h"
#include "database/table_object.h"

#include "support/cp949.h"

#include <gtest/gtest.h>

namespace hanu::database {
namespace {

using test::cp949;

// A window without databases: every connection fails with the database's own error.
class NoDatabaseHost : public DataObjectHost {
public:
    // Records each text, marked " (login)" when a prompt was asked for, then throws as a database
    // that cannot open its file would, so a test sees both the attempt and the failure.
    std::unique_ptr<Connection> Connect(const std::string& text, bool loginPrompt) override {
        connects.push_back(text + (loginPrompt ? " (login)" : ""));
        throw DatabaseError("unable to open database file");
    }
    // Each message is kept as "caption: text" in the order shown.
    void ShowMessage(const std::string& text, const std::string& caption) override {
        shown.push_back(caption + ": " + text);
    }
    // No component has a script name here, so error texts keep component names.
    std::optional<std::string> ScriptNameOf(const std::string&) override { return std::nullopt; }
    // Matches the script name exactly with == and returns that object's adapter, or nullptr.
    TableAdapter* FindTable(const std::string& scriptName) override {
        for (auto& [name, table] : tables)
            if (name == scriptName)
                return &table->adapter();
        return nullptr;
    }

    std::vector<std::string> shown;
    std::vector<std::string> connects;
    // Pairs of script name and table, filled by a test to stand for the window's components.
    std::vector<std::pair<std::string, TableObject*>> tables;
};

// Builds the record ShowMessage keeps for a precondition message, shown under the caption "error".
std::string Error(const std::string& text) { return "error: " + text; }

// In each case QVActive keeps the requested true while the adapter stays closed; a blank string or
// a table name of spaces counts as missing, and only the last case reaches Connect, whose failure
// appears under DBError.
TEST(TableObject, PreconditionsShowTheirMessageAndKeepTheRequestedValue) {
    struct Case {
        const char* label;
        const char* connectPath;
        const char* tableName;
        std::vector<std::string> shown;
        std::vector<std::string> connects;
    };
    const std::vector<Case> cases = {
        {"no connection string", "", "t", {Error(texts::NotConnectedYet())}, {}},
        {"a blank connection string", "   ", "t", {Error(texts::NotConnectedYet())}, {}},
        {"no table name", "QSQLITE:a.db", " ", {Error(texts::ChooseTableName())}, {}},
        {"the database's error", "QSQLITE:a.db", "t", {"DBError: unable to open database file"}, {"QSQLITE:a.db"}},
    };
    for (const Case& c : cases) {
        NoDatabaseHost host;
        TableObject table(host, "TQVTable1");
        table.SetQVTableName(c.tableName);
        table.SetQVConnectPath(c.connectPath);
        table.SetQVActive(true);
        EXPECT_TRUE(table.QVActive()) << c.label;
        EXPECT_FALSE(table.adapter().Active()) << c.label;
        EXPECT_EQ(host.shown, c.shown) << c.label;
        EXPECT_EQ(host.connects, c.connects) << c.label;
    }
}

// A filter of only spaces is stored as given but does not switch Filtered on; any other text does.
TEST(TableObject, FilterOfBlanksIsKeptButDoesNotFilter) {
    NoDatabaseHost host;
    TableObject table(host, "T");
    table.SetQVFilter("   ");
    EXPECT_EQ(table.QVFilter(), "   ");
    EXPECT_FALSE(table.adapter().Filtered());
    table.SetQVFilter(" a > 1 ");
    EXPECT_TRUE(table.adapter().Filtered());
}

TEST(TableObject, TheMasterIsFoundByScriptNameWhateverTheOrder) {
    NoDatabaseHost host;
    TableObject first(host, "TQVTable1");
    // The name is stored even though no table carries it yet.
    first.SetQVMasterSource(cp949("테이블1"));
    EXPECT_EQ(first.QVMasterSource(), cp949("테이블1"));
    EXPECT_EQ(first.adapter().Master(), nullptr) << "not on the window yet";
    TableObject second(host, "TQVTable2");
    host.tables = {{cp949("테이블0"), &first}, {cp949("테이블1"), &second}};
    // ResolveMaster searches again once host.tables is filled, so the master may be created after
    // its detail.
    first.ResolveMaster();
    EXPECT_EQ(first.adapter().Master(), &second.adapter());
    // A table is never its own master.
    second.SetQVMasterSource(cp949("테이블1"));
    // Naming its own script name leaves the master empty.
    EXPECT_EQ(second.adapter().Master(), nullptr);
}

TEST(QueryObject, PreconditionsAndTheirMessages) {
    NoDatabaseHost host;
    QueryObject query(host);
    // Constructing the object switches the adapter's prompt off.
    EXPECT_FALSE(query.adapter().LoginPrompt()) << "the object switches the adapter's prompt off";

    // Accept with an empty text changes nothing at the query.
    query.SetQVAccept(true);
    EXPECT_TRUE(query.QVAccept());
    EXPECT_FALSE(query.adapter().Active());
    EXPECT_TRUE(host.shown.empty());

    // Connecting without a connection string.
    query.adapter().SetConnected(true);
    // Connecting the adapter without a string shows ConnectionPathFirst; activating it then shows
    // NotConnectedYet as the latest message.
    EXPECT_EQ(host.shown, std::vector<std::string>{Error(texts::ConnectionPathFirst())});
    query.adapter().SetActive(true);
    EXPECT_EQ(host.shown.back(), Error(texts::NotConnectedYet()));

    // Connected stays as requested while there is no string; the string then connects.
    host.shown.clear();
    // The requested Connected is kept without a message; setting the path afterwards connects with
    // the prompt flag, so Connect sees " (login)", and its failure leaves the adapter
    // disconnected.
    query.SetQVConnected(true);
    EXPECT_TRUE(query.QVConnected());
    EXPECT_TRUE(host.shown.empty());
    query.SetQVLoginPrompt(true);
    query.SetQVConnectPath("QPSQL:dbname=shop");
    EXPECT_EQ(query.QVConnectPath(), "QPSQL:dbname=shop");
    EXPECT_EQ(host.connects, std::vector<std::string>{"QPSQL:dbname=shop (login)"});
    EXPECT_EQ(host.shown, std::vector<std::string>{"DBError: unable to open database file"});
    EXPECT_FALSE(query.adapter().Connected());

    // With no connection the text is kept and Accept falls back to false.
    query.SetQVSQL("SELECT 1");
    EXPECT_EQ(query.QVSQL(), "SELECT 1");
    // Accept was requested earlier; setting the text while unconnected resets it.
    EXPECT_FALSE(query.QVAccept());
}

} // namespace
} // namespace hanu::database
