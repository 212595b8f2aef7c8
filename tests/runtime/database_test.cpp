// Built programs over an SQLite file beside them: a window with a table, a data grid and two
// bound edits is saved, built and run; the replay walks the rows, edits one through a bound
// edit and the file holds the change. The data grid copies and pastes its current cell and keeps
// its fixed colour, scroll bars and font. Database errors go through event 53 and are printed
// under HANURUN_ERRORS.
#include "database/connection_string.h"
#include "database/qt/data_set_model.h"
#include "database/qt/sql_connection.h"
#include "run_fixture.h"
#include "support/postgres_server.h"

#include <gtest/gtest.h>

#include <fstream>

namespace hanu::test {
namespace {

// The table object as the designer stores it (no size: it shows as an icon).
std::string TableObject(const std::string& name, const std::string& table, const std::string& more = {}) {
    // The connection path names people.db without a folder, so the program opens the copy beside
    // itself. Extra text goes before "end", so added properties and events stay inside the object.
    return "  object QVTable_" + table + ": TQVTable\n    QVName = '" + name + "'\n    Left = 200\n    Top = 8\n" +
           "    QVTableName = '" + table + "'\n    QVConnectPath = 'QSQLITE:people.db'\n    QVActive = True\n" + more +
           "  end\n";
}

// Every bound edit names 테이블1 as its data source, so the tests must name their table object that
// way.
std::string Bound(const std::string& field) { return "    DataField = '" + field + "'\n    QVDataSource = '테이블1'\n"; }

// The same connection string is read relative to the given folder; with create false, the file
// must already exist there.
std::unique_ptr<database::qt::SqlConnection> OpenPeople(const std::string& folder, bool create) {
    database::qt::OpenOptions options;
    options.createFile = create;
    return database::qt::SqlConnection::Open(database::ReadConnectionString("QSQLITE:people.db", folder), options);
}

class DataPrograms : public ::testing::Test {
protected:
    // The rows get ids 1 to 3 in insertion order: Kim 30, Lee 40, Park 50. The name check of
    // length 10 is what the bound edit shows as 제한글수 10, and the age default of 20 is read back as
    // 필드(2).기본값.
    void SetUp() override {
        auto people = OpenPeople(programs.dir.path(), true);
        people->Execute("CREATE TABLE people (id INTEGER PRIMARY KEY, name text CHECK(length(\"name\") <= 10), "
                        "age integer DEFAULT 20)");
        people->Execute("INSERT INTO people (name, age) VALUES ('Kim', 30), ('Lee', 40), ('Park', 50)");
        // The database file is placed beside the built program, and the check after the run opens
        // that copy.
        programs.besideProgram.push_back(programs.dir.file("people.db"));
    }

    BuiltPrograms programs;
};

TEST_F(DataPrograms, AProgramShowsWalksAndEditsTheRowsOfItsTable) {
    const std::string built = programs.build({WindowText(
        "창0",
        TableObject("테이블1", "people", "    QVIndexFiledNames = 'id'\n") +
            Object("TQVDBGrid", "자료표1", 8, 8, "    QVDataSource = '테이블1'\n", 300, 80) +
            Object("TQVEdit", "에디트1", 8, 100, Bound("name")) + Object("TQVEdit", "에디트2", 100, 100, Bound("age")) +
            Object("TQVLabel", "이름표1", 8, 130, {}, 200) +
            Object("TQVBitBtn", "다음버튼", 8, 160, EventProperty("QVOnClick", {"테이블1.다음;"})) +
            Object("TQVBitBtn", "저장버튼", 100, 160, EventProperty("QVOnClick", {"테이블1.갱신해;"})) +
            Object("TQVBitBtn", "보기버튼", 200, 160,
                   EventProperty("QVOnClick",
                                 {"이름표1.제목 := 수문(자료표1.횡칸수) + \"/\" + 자료표1.칸내용읽어(1, 1) + \"/\" + "
                                  "테이블1.필드값(\"age\").문자값 + \"/\" + 수문(테이블1.필드(0).실수값) + \"/\" + "
                                  "테이블1.필드(1).이름 + \"/\" + 수문(테이블1.필드(1).크기) + \"/\" + 테이블1.필드(2).기본값;",
                                  "만일 (테이블1.끝여부) 이름표1.제목 := 이름표1.제목 + \"/끝\";"})))});
    // Trace: the first row is Kim 30; 다음 moves to Lee; 41 is typed and saved. 보기 then gives 3
    // columns, Lee, 41, id 2, field 1 "name" of size 10, default 20. Two more 다음 reach Park and
    // then try to go past the end, so the row stays at Park, 50, id 3, and 끝 is appended.
    const ProgramRun run = programs.run(built, "expect 창0.에디트1.문자 Kim\n"
                                               "expect 창0.에디트2.문자 30\n"
                                               "expect 창0.에디트1.제한글수 10\n"
                                               "click 창0.다음버튼\n"
                                               "expect 창0.에디트1.문자 Lee\n"
                                               "type 창0.에디트2 41\n"
                                               "click 창0.저장버튼\n"
                                               "click 창0.보기버튼\n"
                                               "expect 창0.이름표1.제목 3/Lee/41/2/name/10/20\n"
                                               "click 창0.다음버튼\n"
                                               "click 창0.다음버튼\n"
                                               "click 창0.보기버튼\n"
                                               "expect 창0.이름표1.제목 3/Lee/50/3/name/10/20/끝\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);

    // The row was written to the file beside the program.
    const std::string programFolder = built.substr(0, built.rfind('/'));
    auto people = OpenPeople(programFolder, false);
    auto ages = people->OpenQuery("SELECT age FROM people WHERE name = 'Lee'");
    // Lee's age is 41 in the file, so 갱신해 wrote the edit through to SQLite.
    EXPECT_EQ(database::qt::TextOfValue(ages->Value(0)), QStringLiteral("41"));
}

TEST_F(DataPrograms, TheDataGridCopiesAndPastesItsCurrentCellAndKeepsItsLook) {
    const std::string built = programs.build({WindowText(
        "창0",
        TableObject("테이블1", "people", "    QVIndexFiledNames = 'id'\n") +
            Object("TQVDBGrid", "자료표1", 8, 8, "    QVDataSource = '테이블1'\n", 300, 100) +
            Object("TQVLabel", "이름표1", 8, 130, {}, 200) +
            Object("TQVBitBtn", "복사버튼", 8, 160, EventProperty("QVOnClick", {"자료표1.클립보드에복사;"})) +
            Object("TQVBitBtn", "붙여버튼", 100, 160,
                   EventProperty("QVOnClick", {"자료표1.클립보드에서붙여;", "테이블1.갱신해;"})) +
            Object("TQVBitBtn", "보기버튼", 200, 160,
                   EventProperty("QVOnClick",
                                 {"자료표1.고정칸색상 := RGB(1, 2, 3);", "자료표1.스크롤양식 := ㅅㅇ수직;",
                                  "자료표1.글꼴.크기 := 14;",
                                  "이름표1.제목 := 자료표1.칸내용읽어(1, 2) + \"/\" + 수문(자료표1.고정칸색상) + \"/\" + "
                                  "수문(자료표1.글꼴.크기);",
                                  "만일 (자료표1.스크롤양식 = ㅅㅇ수직) 이름표1.제목 := 이름표1.제목 + \"/수직\";"})))});
    // A cell is copied, another is chosen, and the value is pasted and saved; the caption then
    // reads Lee from the cell it was pasted into.
    const ProgramRun run = programs.run(built, "choose 창0.자료표1 1 1\n"
                                               "click 창0.복사버튼\n"
                                               "choose 창0.자료표1 2 1\n"
                                               "click 창0.붙여버튼\n"
                                               "click 창0.보기버튼\n"
                                               "expect 창0.이름표1.제목 Lee/197121/14/수직\n");
    // 197121 is RGB(1, 2, 3) as 1 + 2×256 + 3×65536, with red in the low byte, so the fixed colour
    // reads back as the number it was set to.
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
}

// 테이블2's missing table fails at load and has no handler, so it is printed. 테이블1's handler takes
// its error, puts _내용 into the label and answers cancel.
TEST_F(DataPrograms, DatabaseErrorsGoThroughTheEventAndArePrinted) {
    const std::string built = programs.build({WindowText(
        "창0", TableObject("테이블1", "people",
                           EventProperty("QVOnDBError", {"이름표1.제목 := _내용;", "_결과 := ㅇㄹ취소;"})) +
                   TableObject("테이블2", "nosuch") + Object("TQVLabel", "이름표1", 8, 130, {}, 200) +
                   Object("TQVBitBtn", "버튼1", 8, 160,
                          EventProperty("QVOnClick", {"테이블1.적용 := 거짓;", "테이블1.테이블명 := \"missing\";",
                                                      "테이블1.적용 := 참;"})))});
    // The message passed to the handler is the table name, a colon, then the SQLite error text.
    const ProgramRun run = programs.run(built, "click 창0.버튼1\n"
                                               "expect 창0.이름표1.제목 missing: no such table\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    // Only the unhandled error of 테이블2 reaches the printed output.
    EXPECT_TRUE(run.printed("DBError: nosuch: no such table")) << Joined(run.lines);
}

TEST_F(DataPrograms, ARetryRunsTheOperationAgainAtMostThreeTimes) {
    // Handler one always asks again: the operation runs four times, then the box. Handler two
    // mends the table's name and asks again: the second run opens the table.
    const std::string built = programs.build({WindowText(
        "창0", TableObject("테이블1", "people",
                           EventProperty("QVOnDBError", {"이름표1.제목 := 이름표1.제목 + \"x\";", "_결과 := ㅇㄹ재시도;"})) +
                   TableObject("테이블2", "people",
                               EventProperty("QVOnDBError",
                                             {"이름표2.제목 := 이름표2.제목 + \"y\";", "테이블2.테이블명 := \"people\";",
                                              "_결과 := ㅇㄹ재시도;"})) +
                   Object("TQVLabel", "이름표1", 8, 100, {}, 200) + Object("TQVLabel", "이름표2", 8, 130, {}, 200) +
                   Object("TQVBitBtn", "버튼1", 8, 160,
                          EventProperty("QVOnClick", {"테이블1.적용 := 거짓;", "테이블1.테이블명 := \"missing\";",
                                                      "테이블1.적용 := 참;", "테이블2.적용 := 거짓;",
                                                      "테이블2.테이블명 := \"gone\";", "테이블2.적용 := 참;",
                                                      "이름표2.제목 := 이름표2.제목 + 테이블2.필드값(\"name\").문자값;"})))});
    // Four x's mean handler one ran four times: the first failure and three retries, after which
    // no more retries are made. One y followed by Kim means the mended name opened the table on
    // the first retry, at its first row.
    const ProgramRun run = programs.run(built, "click 창0.버튼1\n"
                                               "expect 창0.이름표1.제목 xxxx\n"
                                               "expect 창0.이름표2.제목 yKim\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    EXPECT_TRUE(run.printed("DBError: missing: no such table")) << Joined(run.lines);
    // Because the retry succeeded, the error for "gone" is never printed.
    EXPECT_FALSE(run.printed("DBError: gone")) << Joined(run.lines);
}

TEST_F(DataPrograms, TablesOpenedAtLoadRunTheirOpeningEventsAndGridMovesRunTheMoveEvent) {
    const std::string built = programs.build({WindowText(
        "창0", TableObject("테이블1", "people",
                           EventProperty("QVOnBeforeOpen", {"이름표1.제목 := 이름표1.제목 + \"[\";"}) +
                               EventProperty("QVOnAfterOpen",
                                             {"이름표1.제목 := 이름표1.제목 + 테이블1.필드값(\"name\").문자값 + \"]\";"}) +
                               EventProperty("QVOnCalcFields",
                                             {"이름표1.제목 := 이름표1.제목 + 테이블1.필드값(\"name\").문자값;"})) +
                   Object("TQVDBGrid", "자료표1", 8, 8, "    QVDataSource = '테이블1'\n", 300, 80) +
                   Object("TQVLabel", "이름표1", 8, 130, {}, 200))});
    // At load, QVOnBeforeOpen adds "[" and QVOnAfterOpen adds Kim and "]". The Down key moves the
    // grid to Lee, and QVOnCalcFields then appends Lee.
    const ProgramRun run = programs.run(built, "expect 창0.이름표1.제목 [Kim]\n"
                                               "key 창0.자료표1 Down\n"
                                               "expect 창0.이름표1.제목 [Kim]Lee\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
}

TEST_F(DataPrograms, AQuerysTextIsATextListAndAnOpenQueryKeepsIt) {
    const std::string built = programs.build({WindowText(
        "창0", "  object QVSQL_1: TQVSQL\n    QVName = '질의1'\n    Left = 200\n    Top = 8\n"
               "    QVConnectPath = 'QSQLITE:people.db'\n    QVConnected = True\n" +
                   EventProperty("QVOnDBError", {"이름표2.제목 := _내용;", "_결과 := ㅇㄹ취소;"}) + "  end\n" +
                   Object("TQVLabel", "이름표1", 8, 100, {}, 200) + Object("TQVLabel", "이름표2", 8, 130, {}, 300) +
                   Object("TQVBitBtn", "버튼1", 8, 160,
                          EventProperty("QVOnClick", {"질의1.질의어.추가(\"SELECT name FROM people\");",
                                                      "질의1.질의어.추가(\"ORDER BY age DESC\");", "질의1.열어;",
                                                      "이름표1.제목 := 질의1.필드(0).문자값 + \"/\" + "
                                                      "수문(질의1.질의어.줄수);",
                                                      "질의1.질의어.지워;"})))});
    // The two added lines make 줄수 2, and the age-descending order puts Park first. Clearing the
    // text while the query is open is refused, and that refusal reaches QVOnDBError, which writes
    // it into 이름표2.
    const ProgramRun run = programs.run(built, "click 창0.버튼1\n"
                                               "expect 창0.이름표1.제목 Park/2\n"
                                               "expect 창0.이름표2.제목 질의객체 적용이 '참'인 상태에서는 질의어를 "
                                               "변경하실 수 없습니다.\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
}

// The password of the client library's password file (host:port:database:user:password).
std::string PasswordOf(const PostgresServer& server) {
    // Only the first line is read; the password is the text after its last colon, as in the format
    // above.
    std::ifstream file(server.passwordFile);
    std::string line;
    std::getline(file, line);
    return line.substr(line.rfind(':') + 1);
}

TEST(DataProgramsOnAServer, AQueryAsksForTheLoginAndReadsTheServersRows) {
    HANU_REQUIRE_POSTGRES(server);
    database::ConnectionTarget target;
    target.kind = database::DatabaseKind::PostgreSql;
    target.host = server.host;
    target.port = server.port;
    target.database = server.database;
    target.user = server.user;
    // The same native connection string is used both to set up the table here and by the built
    // program.
    const std::string connection = database::WriteNative(target);
    auto setUp = database::qt::SqlConnection::Open(database::ReadConnectionString(connection));
    // Dropping the table first means every run starts from the same two rows, with ids 1 and 2.
    setUp->Execute("DROP TABLE IF EXISTS runtime_people");
    setUp->Execute("CREATE TABLE runtime_people (id serial PRIMARY KEY, name text)");
    setUp->Execute("INSERT INTO runtime_people (name) VALUES ('Kim'), ('Lee')");

    BuiltPrograms programs;
    const std::string built = programs.build({WindowText(
        "창0", "  object QVSQL_1: TQVSQL\n    QVName = '질의1'\n    Left = 200\n    Top = 8\n"
               "    QVLoginPrompt = True\n    QVConnectPath = '" + connection + "'\n"
               "    QVSQL.Strings = (\n      'SELECT name FROM runtime_people'\n      'ORDER BY id')\n" +
               EventProperty("QVOnDBError", {"이름표1.제목 := \"error\";"}) + "  end\n" +
               Object("TQVLabel", "이름표1", 8, 130, {}, 200) +
               Object("TQVBitBtn", "버튼1", 8, 160,
                      EventProperty("QVOnClick", {"질의1.연결여부 := 참;", "질의1.열어;", "질의1.다음;",
                                                  "이름표1.제목 := 질의1.필드(0).문자값;"})))});
    // The program finds no password of its own: the login prompt gives it, and nothing else.
    const std::string environment = "PGPASSFILE=" + programs.dir.file("none") + " HANURUN_ERRORS=stderr";
    // PGPASSFILE points to a file that is never created, so the client library finds no stored
    // password. The login is answered with the user and password, and 열어 followed by 다음 lands on
    // the second row by id, Lee.
    const ProgramRun answered = programs.runWith(built, environment,
                                                 "answer " + server.user + " " + PasswordOf(server) + "\n"
                                                 "click 창0.버튼1\n"
                                                 "expect 창0.이름표1.제목 Lee\n");
    EXPECT_EQ(answered.exitCode, 0) << Joined(answered.lines);
    // Cancelling the login leaves the query unconnected, so opening it fails and the QVOnDBError
    // handler writes "error".
    const ProgramRun cancelled = programs.runWith(built, environment,
                                                  "answer 취소\n"
                                                  "click 창0.버튼1\n"
                                                  "expect 창0.이름표1.제목 error\n");
    EXPECT_EQ(cancelled.exitCode, 0) << Joined(cancelled.lines);
}

} // namespace
} // namespace hanu::test
