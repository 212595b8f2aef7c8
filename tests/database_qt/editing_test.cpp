// Editing records through the data layer against real SQLite files: edits kept until posted,
// a move posting, new and deleted records, a table without a primary key, a read-only set and
// a failed write keeping the edits; the window's data objects made from stored objects in any
// order, a detail following its master.
#include "database/connection_string.h"
#include "database/database_error.h"
#include "database/qt/data_set_model.h"
#include "database/qt/sql_connection.h"
#include "database/qt/window_data.h"
#include "objects/component.h"
#include "objects/object_kind.h"

#include "support/cp949.h"
#include "support/paths.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace hanu::database::qt {
namespace {

using test::cp949;
using test::TempDir;

// Gives the text of a value, or a marker a failing check can print.
std::string Text(const FieldValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "<not text>";
}

// Creates shop.db: name has a CHECK of at most 10 characters so a write can be refused, notes has
// no primary key and two identical 'a' rows, and the connection is returned open for reading back.
std::unique_ptr<SqlConnection> Shop(const TempDir& dir) {
    OpenOptions options;
    options.createFile = true;
    auto connection = SqlConnection::Open(ReadConnectionString("QSQLITE:shop.db", dir.path()), options);
    connection->Execute("CREATE TABLE customers (id INTEGER PRIMARY KEY, name text CHECK(length(\"name\") <= 10), age integer)");
    connection->Execute("CREATE TABLE orders (no INTEGER PRIMARY KEY, customer integer, item text)");
    connection->Execute("CREATE TABLE notes (body text)");
    // The Korean name passes through Execute as CP949.
    connection->Execute(cp949("INSERT INTO customers VALUES (1, 'Kim', 30), (2, '이영희', 40), (3, 'Park', 50)"));
    connection->Execute("INSERT INTO orders VALUES (1, 1, 'pen'), (2, 1, 'ink'), (3, 2, 'cup')");
    connection->Execute("INSERT INTO notes VALUES ('a'), ('a'), ('b')");
    return connection;
}

// Builds a TableRequest; an empty order leaves indexFieldNames empty.
TableRequest Table(std::string name, std::string order = {}) {
    TableRequest request;
    request.table = std::move(name);
    request.indexFieldNames = std::move(order);
    return request;
}

// Reads the first column of each row as text through TextOfValue, so a test sees what the file
// holds, apart from the set being edited.
std::vector<std::string> Column(Connection& connection, const std::string& sql) {
    std::vector<std::string> values;
    auto rows = connection.OpenQuery(sql);
    for (int row = 0; row < rows->RecordCount(); ++row)
        values.push_back(TextOfValue(rows->ValueOfRow(row, 0)).toStdString());
    return values;
}

TEST(Editing, EditsAreKeptUntilPostedAndAMovePosts) {
    TempDir dir;
    auto connection = Shop(dir);
    auto set = connection->OpenTable(Table("customers", "id"));
    int changes = 0;
    set->onChanged = [&changes] { ++changes; };
    // The column exists, so the optional is dereferenced directly.
    const std::size_t name = *set->FieldIndex("name");

    // Setting a value in Browse switches to Edit; the set shows the new value while the file keeps
    // the old until posting, and Cancel restores it.
    set->SetValue(name, std::string("Kang"));
    EXPECT_EQ(set->State(), EditState::Edit);
    EXPECT_TRUE(set->Modified());
    EXPECT_EQ(Text(set->Value(name)), "Kang");
    EXPECT_EQ(Column(*connection, "SELECT name FROM customers ORDER BY id")[0], "Kim") << "not written before posting";
    set->Cancel();
    EXPECT_EQ(Text(set->Value(name)), "Kim");

    set->SetValue(name, std::string("Kang"));
    set->Next(); // leaving the record writes it
    // Moving on leaves Browse, record number 2 (numbers start at 1), the file updated and
    // onChanged fired.
    EXPECT_EQ(set->State(), EditState::Browse);
    EXPECT_EQ(set->RecordNumber(), 2);
    EXPECT_EQ(Column(*connection, "SELECT name FROM customers ORDER BY id")[0], "Kang");
    EXPECT_GT(changes, 0);

    // Korean text goes in as CP949 and is stored as Unicode.
    set->SetValue(name, cp949("박"));
    // Posting in place keeps record 2, which is id 2 in id order; the text read back is Unicode
    // converted with toStdString.
    set->Post();
    EXPECT_EQ(set->RecordNumber(), 2) << "the written record stays current";
    EXPECT_EQ(Column(*connection, "SELECT name FROM customers WHERE id = 2")[0], "박");
}

TEST(Editing, NewRecordsAndDeletedOnes) {
    TempDir dir;
    auto connection = Shop(dir);
    // Ordered by name, so a new record's place depends on its name.
    auto set = connection->OpenTable(Table("customers", "name"));
    set->Append();
    EXPECT_EQ(set->State(), EditState::Insert);
    // A new record starts with every field null; field 1 is name and 2 is age.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(set->Value(1)));
    set->SetValue(1, std::string("Ahn"));
    set->SetValue(2, std::int64_t{20});
    set->Post();
    EXPECT_EQ(set->RecordCount(), 4);
    EXPECT_EQ(Text(set->Value(1)), "Ahn") << "the new record is current wherever the order puts it";
    // "Ahn" sorts first by name, so the posted record is current as number 1.
    EXPECT_EQ(set->RecordNumber(), 1);

    // The second record by name is deleted; afterwards another record is current and the file
    // holds 3 rows.
    set->MoveTo(2);
    const std::string deleted = Text(set->Value(1));
    set->Delete();
    EXPECT_EQ(set->RecordCount(), 3);
    EXPECT_NE(Text(set->Value(1)), deleted);
    EXPECT_EQ(Column(*connection, "SELECT count(*) FROM customers")[0], "3");
}

TEST(Editing, ATableWithoutAKeyChangesOnlyTheCurrentRow) {
    TempDir dir;
    auto connection = Shop(dir);
    // notes has no key and two identical 'a' rows.
    auto set = connection->OpenTable(Table("notes"));
    set->SetValue(0, std::string("z"));
    set->Post();
    // The edit reached only the current, first row; the Delete then removes only that row.
    EXPECT_EQ(Column(*connection, "SELECT body FROM notes ORDER BY rowid"), (std::vector<std::string>{"z", "a", "b"}));
    set->Delete();
    EXPECT_EQ(Column(*connection, "SELECT body FROM notes ORDER BY rowid"), (std::vector<std::string>{"a", "b"}));
}

TEST(Editing, RefusedWritesKeepTheirEditsAndReadOnlySetsRefuse) {
    TempDir dir;
    auto connection = Shop(dir);
    auto set = connection->OpenTable(Table("customers", "id"));
    // The CHECK limits name to 10 characters, so posting throws; the set stays in Edit with its
    // text kept, and Cancel drops it before the next step.
    set->SetValue(1, std::string("a name far too long"));
    EXPECT_THROW(set->Post(), DatabaseError);
    EXPECT_EQ(set->State(), EditState::Edit);
    EXPECT_EQ(Text(set->Value(1)), "a name far too long");
    set->Cancel();

    TableRequest readOnly = Table("customers");
    readOnly.readOnly = true;
    // A read-only table refuses Edit, Append and Delete, and a query result refuses SetValue.
    auto fixed = connection->OpenTable(readOnly);
    EXPECT_THROW(fixed->Edit(), DatabaseError);
    EXPECT_THROW(fixed->Append(), DatabaseError);
    EXPECT_THROW(fixed->Delete(), DatabaseError);
    auto query = connection->OpenQuery("SELECT * FROM customers");
    EXPECT_THROW(query->SetValue(0, std::int64_t{9}), DatabaseError);
}

TEST(Editing, TheGridModelShowsRowsAndWritesCells) {
    TempDir dir;
    auto connection = Shop(dir);
    auto set = connection->OpenTable(Table("customers", "id"));
    DataSetModel model;
    model.setDataSet(set.get());
    // The model shows the set's 3 rows and 3 columns, with field names as horizontal headers.
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("name"));
    // Cells are QString text: row 1, column 1 is the second customer's name.
    EXPECT_EQ(model.cellText(1, 1), QStringLiteral("이영희"));
    // Writing cell (2, 2) moves the set to record 3 and edits age; the file holds "55" only after
    // Post.
    EXPECT_TRUE(model.setData(model.index(2, 2), QStringLiteral("55")));
    EXPECT_EQ(set->RecordNumber(), 3);
    set->Post();
    EXPECT_EQ(Column(*connection, "SELECT age FROM customers WHERE id = 3")[0], "55");
}

// A window whose detail table comes before its master.
std::unique_ptr<objects::Component> ShopWindow() {
    // The window holds the detail, its master and a query, adopted in that order, so components()
    // indexes them 0, 1, 2.
    auto window = objects::MakeComponent("TQVForm");
    auto detail = objects::MakeComponent("TQVTable");
    detail->SetName("QVTable1");
    detail->SetQVName(cp949("주문"));
    // The detail names its master by the master's script name, set on the master below.
    detail->Set("QVMasterSource", cp949("고객"));
    detail->Set("QVMasterFields", std::string("id"));
    detail->Set("QVIndexFiledNames", std::string("customer"));
    detail->Set("QVTableName", std::string("orders"));
    detail->Set("QVConnectPath", std::string("QSQLITE:shop.db"));
    detail->Set("QVActive", true);
    auto master = objects::MakeComponent("TQVTable");
    master->SetName("QVTable2");
    master->SetQVName(cp949("고객"));
    master->Set("QVIndexFiledNames", std::string("id"));
    master->Set("QVTableName", std::string("customers"));
    master->Set("QVConnectPath", std::string("QSQLITE:shop.db"));
    master->Set("QVActive", true);
    auto query = objects::MakeComponent("TQVSQL");
    query->SetName("QVSQL1");
    query->SetQVName(cp949("질의"));
    query->Set("QVConnectPath", std::string("QSQLITE:shop.db"));
    query->Set("QVConnected", true);
    query->Set("QVAccept", true);
    // The query text is stored as a list of lines.
    query->Set("QVSQL.Strings", std::vector<std::string>{"SELECT count(*)", "FROM orders"});
    objects::Component& form = *window;
    window->Adopt(std::move(detail), form);
    window->Adopt(std::move(master), form);
    window->Adopt(std::move(query), form);
    return window;
}

TEST(WindowDataTest, StoredObjectsOpenInAnyOrderAndADetailFollowsItsMaster) {
    TempDir dir;
    Shop(dir);
    auto window = ShopWindow();
    std::vector<std::string> shown;
    WindowDataOptions options;
    options.baseFolder = dir.path();
    options.showMessage = [&shown](const std::string& text, const std::string& caption) {
        shown.push_back(caption + ": " + text);
    };
    // Constructing WindowData opens every stored object, the detail before its master, without a
    // message.
    WindowData data(*window, options);
    // front() is only streamed when the check fails, when shown is not empty.
    EXPECT_TRUE(shown.empty()) << shown.front();
    const objects::Component& orders = *window->components()[0];
    const objects::Component& customers = *window->components()[1];
    const objects::Component& query = *window->components()[2];
    std::vector<const objects::Component*> changed;
    data.onChanged = [&changed](const objects::Component& source) { changed.push_back(&source); };

    DataSet* detail = data.DataOf(orders);
    ASSERT_NE(detail, nullptr);
    // Customer 1 has orders pen and ink.
    EXPECT_EQ(detail->RecordCount(), 2) << "customer 1 has two orders";
    data.DataOf(customers)->Next();
    // DataOf is asked again after the master moves.
    detail = data.DataOf(orders);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->RecordCount(), 1) << "the detail follows the master's move";
    EXPECT_EQ(Text(detail->Value(2)), "cup");
    // onChanged reports the detail first, then the master.
    EXPECT_EQ(changed, (std::vector<const objects::Component*>{&orders, &customers}));

    ASSERT_NE(data.DataOf(query), nullptr);
    // The count query gives 3 orders.
    EXPECT_EQ(TextOfValue(data.DataOf(query)->Value(0)), QStringLiteral("3"));
    // StoredSql joins the stored lines with "\r\n".
    EXPECT_EQ(StoredSql(query), "SELECT count(*)\r\nFROM orders");
}

// Without shop.db the table does not open: DataOf gives nullptr and a message is shown under
// DBError.
TEST(WindowDataTest, ATableWithoutItsFileShowsTheDatabaseErrorAndStaysClosed) {
    TempDir dir;
    auto window = ShopWindow();
    std::vector<std::string> shown;
    WindowDataOptions options;
    options.baseFolder = dir.path();
    options.showMessage = [&shown](const std::string&, const std::string& caption) {
        shown.push_back(caption);
    };
    WindowData data(*window, options);
    EXPECT_EQ(data.DataOf(*window->components()[0]), nullptr);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "DBError");
    EXPECT_FALSE(std::filesystem::exists(dir.file("shop.db"))) << "opening creates no file";
}

} // namespace
} // namespace hanu::database::qt
