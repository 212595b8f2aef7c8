// The database file wizard driven through its widgets, creating real SQLite files and tables
// on the test PostgreSQL server; its messages answered by scripted prompts.
#include "editors/database_wizard/db_magic_dlg.h"

#include "database/connection_string.h"
#include "database/qt/sql_connection.h"
#include "project/prompts.h"

#include "support/cp949.h"
#include "support/paths.h"
#include "support/postgres_server.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableWidget>
#include <filesystem>
#include <gtest/gtest.h>

namespace hanu::editors::database_wizard {
namespace {

using project::PromptAnswer;
using project::PromptButtons;
using project::PromptIcon;
using project::ScriptedPrompts;
using test::cp949;
using test::TempDir;

// Source literals are UTF-8, so widget texts are compared against QStrings decoded from them.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// createFile lets the seed connections make the SQLite file that the wizard later reads.
database::qt::OpenOptions Creating() {
    database::qt::OpenOptions options;
    options.createFile = true;
    return options;
}

// Only the table is set; filter, order and master link stay empty.
database::TableRequest Table(std::string table) {
    database::TableRequest request;
    request.table = std::move(table);
    return request;
}

// A missing child records a failure that names it and still returns the pointer, null included.
template <typename W>
W* Child(QWidget& parent, const char* name) {
    W* widget = parent.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// isVisibleTo judges visibility relative to the dialog, so it works even though the dialog itself
// is never shown on screen.
bool Shown(QWidget& dialog, const char* name) { return Child<QWidget>(dialog, name)->isVisibleTo(&dialog); }

class Wizard {
public:
    // prompts is declared before dialog, so it is already constructed when the dialog is built
    // with it.
    Wizard() : dialog(prompts, {}) {}

    // A setCurrentIndex call from code does not emit activated, so the signal is emitted by hand
    // to drive the dialog as a user choice would.
    void ChooseKind(int index) {
        auto* kind = Child<QComboBox>(dialog, "DBLinkCmb");
        kind->setCurrentIndex(index);
        emit kind->activated(index);
    }
    // Page 1 of an SQLite file: the file through the save dialog, the table, the count.
    void FirstPage(const std::string& file, const QString& table, int count) {
        // Index 0 is the SQLite file kind; index 1 is the server kind.
        ChooseKind(0);
        // The queued name answers the save dialog that the button opens.
        prompts.QueueFile(cp949(file));
        Child<QPushButton>(dialog, "LocalTblPosBtn")->click();
        Child<QLineEdit>(dialog, "TableCrtEdt")->setText(table);
        Child<QSpinBox>(dialog, "FieldCntSpEd")->setValue(count);
        // next leaves page 1 only when the field count is at least 1.
        dialog.next();
    }
    void Type(int row, int column, const QString& text) {
        // The dialog's column numbers are one above the QTableWidget columns, hence column - 1.
        Child<QTableWidget>(dialog, "FieldGrid")->item(row, column - 1)->setText(text);
    }
    // selectCell shows the cell's list; the entry is found by its text and activated as a user
    // would, and an unknown entry fails the test.
    void Choose(int row, int column, const char* entry) {
        ASSERT_TRUE(dialog.selectCell(row, column));
        QComboBox* list = dialog.shownList();
        ASSERT_NE(list, nullptr);
        const int index = list->findText(U(entry));
        ASSERT_GE(index, 0) << entry;
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    // One row: name, type, size, key, attribute ("" leaves a cell as it is).
    void Row(int row, const QString& name, const char* type, const char* size, const char* key, const char* attribute) {
        Type(row, kNameColumn, name);
        // An empty C string starts with its terminator, so *type is false and the cell is left as
        // it is.
        if (*type)
            Choose(row, kTypeColumn, type);
        if (*size)
            Type(row, kSizeColumn, U(size));
        if (*key)
            Choose(row, kKeyColumn, key);
        if (*attribute)
            Choose(row, kAttributeColumn, attribute);
    }
    // The last prompt's text is converted with test::utf8 to compare with UTF-8 literals; it is
    // empty when no prompt has been shown.
    std::string LastText() const { return prompts.shown().empty() ? "" : test::utf8(prompts.shown().back().text); }
    std::string LastCaption() const {
        return prompts.shown().empty() ? "" : test::utf8(prompts.shown().back().caption);
    }

    // Prompts answer No unless another answer is queued, so confirmations keep existing files and
    // tables by default.
    ScriptedPrompts prompts{PromptAnswer::No};
    TDBMagicDlg dialog;
};

TEST(DatabaseWizard, PageOneShowsItsRowsAsTheyBecomeUseful) {
    Wizard wizard;
    QWidget& d = wizard.dialog;
    EXPECT_EQ(d.windowTitle(), U("DB파일생성 도구"));
    EXPECT_TRUE(Shown(d, "DBLinkCmb"));
    EXPECT_TRUE(Shown(d, "NextBtn"));
    // Before a kind is chosen, only the kind list and Next are visible.
    for (const char* name : {"SaveDBFileEdt", "LocalTblPosBtn", "TableCrtEdt", "FieldCntSpEd", "PrevBtn", "FieldGrid"})
        EXPECT_FALSE(Shown(d, name)) << name;

    // The SQLite kind shows the file and table rows; the count row waits until both a file and a
    // table name are given.
    wizard.ChooseKind(0);
    EXPECT_TRUE(Shown(d, "SaveDBFileEdt"));
    EXPECT_TRUE(Shown(d, "TableCrtEdt"));
    EXPECT_FALSE(Shown(d, "HostEdt"));
    EXPECT_FALSE(Shown(d, "FieldCntSpEd"));

    // The file dialog offers the SQLite filter and extension.
    wizard.prompts.QueueFile(cp949("/tmp/가게.db"));
    Child<QPushButton>(d, "LocalTblPosBtn")->click();
    // The last prompt must be a file dialog, offering the filter and the default extension checked
    // next.
    ASSERT_TRUE(wizard.prompts.shown().back().dialog);
    EXPECT_EQ(wizard.prompts.shown().back().dialog->filter, "*.db|*.db");
    EXPECT_EQ(wizard.prompts.shown().back().dialog->defaultExtension, "db");
    EXPECT_EQ(Child<QLineEdit>(d, "SaveDBFileEdt")->text(), U("/tmp/가게.db"));
    // A file alone does not show the count row.
    EXPECT_FALSE(Shown(d, "FieldCntSpEd"));
    Child<QLineEdit>(d, "TableCrtEdt")->setText(QStringLiteral("  "));
    EXPECT_FALSE(Shown(d, "FieldCntSpEd")) << "a blank table name counts as none";
    Child<QLineEdit>(d, "TableCrtEdt")->setText(QStringLiteral("T"));
    EXPECT_TRUE(Shown(d, "FieldCntSpEd"));

    // A server instead: its rows, and the count row follows the database name.
    wizard.ChooseKind(1);
    EXPECT_FALSE(Shown(d, "SaveDBFileEdt"));
    for (const char* name : {"HostEdt", "PortSpEd", "DatabaseEdt", "UserEdt"})
        EXPECT_TRUE(Shown(d, name)) << name;
    // The count row hides again for the server kind until a database name is typed.
    EXPECT_FALSE(Shown(d, "FieldCntSpEd"));
    Child<QLineEdit>(d, "DatabaseEdt")->setText(QStringLiteral("shop"));
    EXPECT_TRUE(Shown(d, "FieldCntSpEd"));
}

TEST(DatabaseWizard, NextNeedsAFieldAndPreviousKeepsTheGrid) {
    Wizard wizard;
    TempDir dir;
    // A count of 0 keeps the wizard on step 1 and shows the warning checked below.
    wizard.FirstPage(test::utf8(dir.file("a.db")), QStringLiteral("T"), 0);
    EXPECT_EQ(wizard.dialog.step(), 1);
    EXPECT_EQ(wizard.LastText(), "필드수는 1개 이상이 필요합니다.");
    // A negative count is refused the same way.
    Child<QSpinBox>(wizard.dialog, "FieldCntSpEd")->setValue(-3);
    wizard.dialog.next();
    EXPECT_EQ(wizard.dialog.step(), 1);

    Child<QSpinBox>(wizard.dialog, "FieldCntSpEd")->setValue(2);
    wizard.dialog.next();
    EXPECT_EQ(wizard.dialog.step(), 2);
    // On step 2, Next becomes the create button and Previous appears.
    EXPECT_EQ(Child<QPushButton>(wizard.dialog, "NextBtn")->text(), U("생성(&C) ▶"));
    EXPECT_TRUE(Shown(wizard.dialog, "PrevBtn"));
    EXPECT_TRUE(Shown(wizard.dialog, "FieldGrid"));
    EXPECT_FALSE(Shown(wizard.dialog, "TableCrtEdt"));
    auto* grid = Child<QTableWidget>(wizard.dialog, "FieldGrid");
    EXPECT_EQ(grid->rowCount(), 2);
    QStringList captions;
    for (int column = 0; column < grid->columnCount(); ++column)
        captions << grid->horizontalHeaderItem(column)->text();
    // The grid has five columns: name, type, size, key and attribute.
    EXPECT_EQ(captions, (QStringList{U("컬럼명"), U("데이터형"), U("크기"), U("키(Key)"), U("속성")}));

    wizard.Type(0, kNameColumn, QStringLiteral("id"));
    // Going back keeps the grid; after raising the count to 3 the grid gains a row and the name
    // typed in row 0 is still there.
    wizard.dialog.previous();
    EXPECT_EQ(wizard.dialog.step(), 1);
    EXPECT_EQ(Child<QPushButton>(wizard.dialog, "NextBtn")->text(), U("다음(&N) ▶"));
    EXPECT_FALSE(Shown(wizard.dialog, "PrevBtn"));
    Child<QSpinBox>(wizard.dialog, "FieldCntSpEd")->setValue(3);
    wizard.dialog.next();
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(wizard.dialog.cellText(0, kNameColumn), QStringLiteral("id"));
}

TEST(DatabaseWizard, TheGridsListsAndTheSizeCell) {
    Wizard wizard;
    TempDir dir;
    wizard.FirstPage(test::utf8(dir.file("a.db")), QStringLiteral("T"), 2);
    // The size cell is selectable only once its row has a type.
    EXPECT_FALSE(wizard.dialog.selectCell(0, kSizeColumn)) << "no type yet: the size cell cannot be selected";

    wizard.Choose(0, kTypeColumn, "문자");
    EXPECT_EQ(wizard.dialog.cellText(0, kTypeColumn), U("문자"));
    EXPECT_TRUE(wizard.dialog.selectCell(0, kSizeColumn));
    // Selecting a cell that has no list hides any list that is shown.
    EXPECT_EQ(wizard.dialog.shownList(), nullptr) << "selecting a cell hides the lists";
    wizard.Type(0, kSizeColumn, QStringLiteral("20"));
    // Switching to a type that takes no size clears the size and locks the size cell again.
    wizard.Choose(0, kTypeColumn, "메모");
    EXPECT_EQ(wizard.dialog.cellText(0, kSizeColumn), QString()) << "another type empties the size";
    EXPECT_FALSE(wizard.dialog.selectCell(0, kSizeColumn));

    // Selecting the type cell again shows its list with the cell's current entry selected.
    ASSERT_TRUE(wizard.dialog.selectCell(0, kTypeColumn));
    QComboBox* types = wizard.dialog.shownList();
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->objectName(), QStringLiteral("DTTypeCmb"));
    EXPECT_EQ(types->currentText(), U("메모")) << "the cell's entry is selected";
    EXPECT_EQ(types->count(), 4);

    // The key list offers three entries and the attribute list two, the second being the not-null
    // choice.
    ASSERT_TRUE(wizard.dialog.selectCell(0, kKeyColumn));
    EXPECT_EQ(wizard.dialog.shownList()->objectName(), QStringLiteral("KeyCmb"));
    EXPECT_EQ(wizard.dialog.shownList()->count(), 3);
    ASSERT_TRUE(wizard.dialog.selectCell(0, kAttributeColumn));
    QComboBox* attributes = wizard.dialog.shownList();
    EXPECT_EQ(attributes->objectName(), QStringLiteral("AttrCmb"));
    EXPECT_EQ(attributes->count(), 2);
    EXPECT_EQ(attributes->itemText(1), U("공백불가능"));
    // After next, no list is shown.
    wizard.dialog.next();
    EXPECT_EQ(wizard.dialog.shownList(), nullptr);
}

TEST(DatabaseWizard, ATextColumnNeedsItsSize) {
    Wizard wizard;
    TempDir dir;
    wizard.FirstPage(test::utf8(dir.file("a.db")), QStringLiteral("T"), 2);
    // Row 0 is a memo, which needs no size; row 1 is text whose size is a single space, which
    // counts as no size.
    wizard.Row(0, QStringLiteral("a"), "메모", "", "", "");
    wizard.Row(1, QStringLiteral("b"), "문자", " ", "", "");
    wizard.dialog.next();
    EXPECT_EQ(wizard.LastText(), "문자형 필드는 데이터크기가 정의되어야합니다.");
    EXPECT_EQ(wizard.LastCaption(), "에러확인");
    EXPECT_EQ(wizard.prompts.shown().back().icon, PromptIcon::Warning);
    EXPECT_EQ(wizard.dialog.step(), 2);
    // The warning stops creation before the file is written.
    EXPECT_FALSE(std::filesystem::exists(dir.file("a.db")));
}

// The customer table of the tests: every type, a key, not-null and a foreign key.
void FillShopRows(Wizard& wizard, const char* referenced) {
    // The rows are a serial primary key, a required text of 10, a memo, an object and a text of 20
    // as a foreign key; the attribute cell of a foreign-key row names the referenced table.
    wizard.Row(0, QStringLiteral("id"), "일련번호", "", "주식별자(Primary Key)", "");
    wizard.Row(1, U("이름"), "문자", "10", "", "공백불가능");
    wizard.Row(2, QStringLiteral("note"), "메모", "", "", "");
    wizard.Row(3, QStringLiteral("photo"), "객체", "", "", "");
    wizard.Row(4, QStringLiteral("city"), "문자", "20", "외래식별자(Foreign key)", referenced);
}

TEST(DatabaseWizard, CreatesTheSqliteFileWithTheTableAsDefined) {
    TempDir dir;
    const std::string file = dir.file("가게.db");
    {
        // The table the foreign key refers to, in the file to be replaced.
        auto seed = database::qt::SqlConnection::Open(database::ReadConnectionString("QSQLITE:" + cp949(file)),
                                                      Creating());
        // cities holds the column the foreign-key row refers to; the seed connection closes at the
        // end of the block, before the wizard touches the file.
        seed->Execute("CREATE TABLE cities (city text PRIMARY KEY)");
    }
    Wizard wizard;
    // The table name contains quotes and SQL text, and the test expects it to become one table
    // with exactly that name.
    wizard.FirstPage(file, U("고객 \"명단\"; DROP TABLE cities; --"), 5);
    FillShopRows(wizard, "cities");
    // The file exists: "No" keeps it and the wizard open.
    wizard.dialog.next();
    // The duplicate-file prompt asks Yes or No; the default No leaves result 0 and the old file
    // with cities intact.
    EXPECT_EQ(wizard.prompts.shown().back().caption, cp949("파일명 중복 안내"));
    EXPECT_EQ(wizard.prompts.shown().back().buttons, PromptButtons::YesNo);
    EXPECT_EQ(wizard.dialog.result(), 0);
    {
        auto kept = database::qt::SqlConnection::Open(database::ReadConnectionString("QSQLITE:" + cp949(file)));
        EXPECT_EQ(kept->TableNames(), std::vector<std::string>{"cities"});
    }

    // "Yes": a new file with exactly the named table.
    wizard.prompts.QueueAnswer(PromptAnswer::Yes);
    // With Yes the file is replaced, the dialog is accepted and the message names the file.
    wizard.dialog.next();
    EXPECT_EQ(wizard.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(wizard.LastText(), file + "파일이 생성되었습니다.");
    EXPECT_EQ(wizard.LastCaption(), "DB생성 안내");

    // Only the named table is left, because cities went with the replaced file.
    auto created = database::qt::SqlConnection::Open(database::ReadConnectionString("QSQLITE:" + cp949(file)));
    const std::string table = cp949("고객 \"명단\"; DROP TABLE cities; --");
    EXPECT_EQ(created->TableNames(), std::vector<std::string>{table});
    const auto fields = created->FieldsOf(table);
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields[1].name, cp949("이름"));
    EXPECT_EQ(fields[1].size, 10);
    EXPECT_TRUE(fields[1].required);
    EXPECT_EQ(fields[4].size, 20);
    QSqlQuery info(created->Database());
    ASSERT_TRUE(info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(U("\"고객 \"\"명단\"\"; DROP TABLE cities; --\""))));
    QStringList types;
    QList<int> keys;
    while (info.next()) {
        types << info.value(2).toString();
        keys << info.value(5).toInt();
    }
    // Serial becomes INTEGER, text and memo become TEXT, and object becomes BLOB; only id is part
    // of the primary key.
    EXPECT_EQ(types.join(QLatin1Char(' ')).toUpper(), QStringLiteral("INTEGER TEXT TEXT BLOB TEXT"));
    EXPECT_EQ(keys, (QList<int>{1, 0, 0, 0, 0}));
    QSqlQuery foreign(created->Database());
    ASSERT_TRUE(foreign.exec(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(U("\"고객 \"\"명단\"\"; DROP TABLE cities; --\""))));
    ASSERT_TRUE(foreign.next());
    EXPECT_EQ(foreign.value(2).toString(), QStringLiteral("cities"));
    EXPECT_EQ(foreign.value(3).toString(), QStringLiteral("city"));
    EXPECT_EQ(foreign.value(6).toString(), QStringLiteral("CASCADE"));
}

TEST(DatabaseWizard, ForeignKeyRowsListTheTablesOfTheChosenFile) {
    TempDir dir;
    const std::string file = dir.file("ref.db");
    {
        auto seed = database::qt::SqlConnection::Open(database::ReadConnectionString("QSQLITE:" + file),
                                                      Creating());
        seed->Execute("CREATE TABLE alpha (a)");
        seed->Execute("CREATE TABLE beta (b)");
    }
    Wizard wizard;
    wizard.FirstPage(file, QStringLiteral("T"), 1);
    wizard.Choose(0, kKeyColumn, "외래식별자(Foreign key)");
    // The attribute list of a foreign-key row holds the tables of the file chosen on page 1, in
    // this order.
    ASSERT_TRUE(wizard.dialog.selectCell(0, kAttributeColumn));
    QComboBox* tables = wizard.dialog.shownList();
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(tables->count(), 2);
    EXPECT_EQ(tables->itemText(0), QStringLiteral("alpha"));
    EXPECT_EQ(tables->itemText(1), QStringLiteral("beta"));

    // Without the file the platform's error is shown and the list stays empty.
    Wizard other;
    other.FirstPage(dir.file("none.db"), QStringLiteral("T"), 1);
    other.Choose(0, kKeyColumn, "외래식별자(Foreign key)");
    ASSERT_TRUE(other.dialog.selectCell(0, kAttributeColumn));
    EXPECT_EQ(other.dialog.shownList()->count(), 0);
    EXPECT_EQ(other.LastCaption(), "에러확인");
    // Listing the tables of a missing file does not create it.
    EXPECT_FALSE(std::filesystem::exists(dir.file("none.db")));
}

TEST(DatabaseWizard, AFailingStatementKeepsTheWizardOpen) {
    TempDir dir;
    Wizard wizard;
    wizard.FirstPage(dir.file("b.db"), QStringLiteral("T"), 2);
    // Two serial columns: SQLite takes one primary key only.
    wizard.Row(0, QStringLiteral("a"), "일련번호", "", "", "");
    wizard.Row(1, QStringLiteral("b"), "일련번호", "", "", "");
    // SQLite rejects the statement; its error text is shown and the wizard stays on step 2 without
    // being accepted.
    wizard.dialog.next();
    EXPECT_EQ(wizard.LastCaption(), "에러확인");
    EXPECT_NE(wizard.LastText().find("primary key"), std::string::npos) << wizard.LastText();
    EXPECT_EQ(wizard.dialog.result(), 0);
    EXPECT_EQ(wizard.dialog.step(), 2);
}

TEST(DatabaseWizard, CreatesTheTableInAPostgresDatabase) {
    HANU_REQUIRE_POSTGRES(server);
    // The QPSQL: prefix with a key=value string opens the admin connection used for setup and for
    // checks.
    auto admin = database::qt::SqlConnection::Open(database::ReadConnectionString(
        "QPSQL:host=" + server.host + " port=" + std::to_string(server.port) + " dbname=" + server.database +
        " user=" + server.user));
    // Leftovers from an earlier run are dropped, along with anything that depends on them.
    admin->Execute(cp949("DROP TABLE IF EXISTS \"마법 표\", wizard_cities CASCADE"));
    admin->Execute("CREATE TABLE wizard_cities (city varchar(20) PRIMARY KEY)");

    // Page 1 is filled for the server kind, then the five shop rows, so both wizards below define
    // the same table.
    const auto fillFirstPage = [&](Wizard& wizard) {
        wizard.ChooseKind(1);
        Child<QLineEdit>(wizard.dialog, "HostEdt")->setText(QString::fromStdString(server.host));
        Child<QSpinBox>(wizard.dialog, "PortSpEd")->setValue(server.port);
        Child<QLineEdit>(wizard.dialog, "DatabaseEdt")->setText(QString::fromStdString(server.database));
        Child<QLineEdit>(wizard.dialog, "UserEdt")->setText(QString::fromStdString(server.user));
        Child<QLineEdit>(wizard.dialog, "TableCrtEdt")->setText(U("마법 표"));
        Child<QSpinBox>(wizard.dialog, "FieldCntSpEd")->setValue(5);
        wizard.dialog.next();
        FillShopRows(wizard, "wizard_cities");
    };
    Wizard wizard;
    fillFirstPage(wizard);
    // Create makes the PostgreSQL table; the message names the table, and LastText explains any
    // failure.
    wizard.dialog.next();
    EXPECT_EQ(wizard.dialog.result(), QDialog::Accepted) << wizard.LastText();
    EXPECT_EQ(wizard.LastText(), "마법 표테이블이 생성되었습니다.");
    EXPECT_EQ(wizard.LastCaption(), "DB생성 안내");
    const auto fields = admin->FieldsOf(cp949("마법 표"));
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields[1].size, 10);
    EXPECT_TRUE(fields[1].required);
    EXPECT_EQ(fields[3].type, database::FieldType::Blob);
    // One row is inserted so the outcome of the replace can be seen: No keeps the count at 1, and
    // Yes recreates the table empty.
    admin->Execute(cp949("INSERT INTO \"마법 표\" (\"이름\") VALUES ('a')"));

    // Again: the table exists; "No" keeps it with its row.
    Wizard again;
    fillFirstPage(again);
    // The table now exists, so creating again asks before dropping it.
    again.dialog.next();
    EXPECT_EQ(again.LastText(), "테이블이 이미 존재합니다. 삭제 후 새로 만들까요?");
    EXPECT_EQ(again.dialog.result(), 0);
    EXPECT_EQ(admin->OpenTable(Table(cp949("마법 표")))->RecordCount(), 1);
    // "Yes" replaces it.
    again.prompts.QueueAnswer(PromptAnswer::Yes);
    // With Yes the table is dropped and created again, and the dialog is accepted.
    again.dialog.next();
    EXPECT_EQ(again.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(admin->OpenTable(Table(cp949("마법 표")))->RecordCount(), 0);
    // Both tables are dropped so later runs start clean.
    admin->Execute(cp949("DROP TABLE \"마법 표\", wizard_cities"));
}

} // namespace
} // namespace hanu::editors::database_wizard
