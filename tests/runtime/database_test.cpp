// Built programs over an SQLite file beside them: a window with a table, a data grid and two
// bound edits is saved, built and run; the replay walks the rows, edits one through a bound
// edit and the file holds the change. The data grid copies and pastes its current cell and keeps
// its fixed colour, scroll bars and font. Database errors go through event 53 and are printed
// under HANURUN_ERRORS.
#include "database/connection_string.h"
#include "database/qt/data_set_model.h"
#include "database/qt/sql_connection.h"
#include "run_fixture.h"

#include <gtest/gtest.h>

namespace hanu::test {
namespace {

// The table object as the designer stores it (no size: it shows as an icon).
std::string TableObject(const std::string& name, const std::string& table, const std::string& more = {}) {
    return "  object QVTable_" + table + ": TQVTable\n    QVName = '" + name + "'\n    Left = 200\n    Top = 8\n" +
           "    QVTableName = '" + table + "'\n    QVConnectPath = 'QSQLITE:people.db'\n    QVActive = True\n" + more +
           "  end\n";
}

std::string Bound(const std::string& field) { return "    DataField = '" + field + "'\n    QVDataSource = '테이블1'\n"; }

std::unique_ptr<database::qt::SqlConnection> OpenPeople(const std::string& folder, bool create) {
    database::qt::OpenOptions options;
    options.createFile = create;
    return database::qt::SqlConnection::Open(database::ReadConnectionString("QSQLITE:people.db", folder), options);
}

class DataPrograms : public ::testing::Test {
protected:
    void SetUp() override {
        auto people = OpenPeople(programs.dir.path(), true);
        people->Execute("CREATE TABLE people (id INTEGER PRIMARY KEY, name text CHECK(length(\"name\") <= 10), age integer)");
        people->Execute("INSERT INTO people (name, age) VALUES ('Kim', 30), ('Lee', 40), ('Park', 50)");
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
                                  "테이블1.필드(1).이름 + \"/\" + 수문(테이블1.필드(1).크기);",
                                  "만일 (테이블1.끝여부) 이름표1.제목 := 이름표1.제목 + \"/끝\";"})))});
    const ProgramRun run = programs.run(built, "expect 창0.에디트1.문자 Kim\n"
                                               "expect 창0.에디트2.문자 30\n"
                                               "expect 창0.에디트1.제한글수 10\n"
                                               "click 창0.다음버튼\n"
                                               "expect 창0.에디트1.문자 Lee\n"
                                               "type 창0.에디트2 41\n"
                                               "click 창0.저장버튼\n"
                                               "click 창0.보기버튼\n"
                                               "expect 창0.이름표1.제목 3/Lee/41/2/name/10\n"
                                               "click 창0.다음버튼\n"
                                               "click 창0.다음버튼\n"
                                               "click 창0.보기버튼\n"
                                               "expect 창0.이름표1.제목 3/Lee/50/3/name/10/끝\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);

    // The row was written to the file beside the program.
    const std::string programFolder = built.substr(0, built.rfind('/'));
    auto people = OpenPeople(programFolder, false);
    auto ages = people->OpenQuery("SELECT age FROM people WHERE name = 'Lee'");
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
    const ProgramRun run = programs.run(built, "choose 창0.자료표1 1 1\n"
                                               "click 창0.복사버튼\n"
                                               "choose 창0.자료표1 2 1\n"
                                               "click 창0.붙여버튼\n"
                                               "click 창0.보기버튼\n"
                                               "expect 창0.이름표1.제목 Lee/197121/14/수직\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
}

TEST_F(DataPrograms, DatabaseErrorsGoThroughTheEventAndArePrinted) {
    const std::string built = programs.build({WindowText(
        "창0", TableObject("테이블1", "people",
                           EventProperty("QVOnDBError", {"이름표1.제목 := _내용;", "_결과 := ㅇㄹ취소;"})) +
                   TableObject("테이블2", "nosuch") + Object("TQVLabel", "이름표1", 8, 130, {}, 200) +
                   Object("TQVBitBtn", "버튼1", 8, 160,
                          EventProperty("QVOnClick", {"테이블1.적용 := 거짓;", "테이블1.테이블명 := \"missing\";",
                                                      "테이블1.적용 := 참;"})))});
    const ProgramRun run = programs.run(built, "click 창0.버튼1\n"
                                               "expect 창0.이름표1.제목 missing: no such table\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    EXPECT_TRUE(run.printed("DBError: nosuch: no such table")) << Joined(run.lines);
}

} // namespace
} // namespace hanu::test
