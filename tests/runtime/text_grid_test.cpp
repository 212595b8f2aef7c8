// Built programs use the text grid (문자표): cells written and read back (fixed ones included),
// columns moved, counts and fixed counts changed with the cells kept, sizes, the current cell,
// options and colours; the user's cell moves (refused by 영역을 선택할때), editing, scrolling and
// the program's own drawing into a cell as it is painted; the data grid's leftover members.
#include "run_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace hanu::test {
namespace {

const std::string kGridSize = "    ColCount = 5\n    RowCount = 5\n    FixedCols = 1\n    FixedRows = 1\n";

// The trace lines of the grid's events that a click or an edit fires (paints and moves left out).
std::vector<std::string> GridEvents(const ProgramRun& run) {
    static const std::vector<std::string> kept = {
        "창0.문자표1(마우스버튼을 누를때)", "창0.문자표1(영역을 선택할때)", "창0.문자표1(마우스버튼을 뗄때)",
        "창0.문자표1(클릭했을때)",          "창0.문자표1(편집하려고 할때)", "창0.문자표1(편집했을때)",
        "창0.문자표1(처음줄이나 처음칸이 변했을때)"};
    std::vector<std::string> events;
    for (const std::string& line : run.trace())
        if (std::find(kept.begin(), kept.end(), line) != kept.end())
            events.push_back(line);
    return events;
}

TEST(TextGrid, MembersActOnTheCellsTheProgramNames) {
    BuiltPrograms programs;
    const std::string built = programs.build({WindowText(
        "창0", Object("TQVStringGrid", "문자표1", 8, 8, kGridSize, 400, 160) + Object("TQVLabel", "이름표1", 8, 180) +
                  Object("TQVBitBtn", "버튼1", 8, 210,
                         EventProperty("QVOnClick",
                                       {
                                           "문자: r; 실수: w;",
                                           "문자표1.칸내용써(0, 0, \"모서리\");",
                                           "문자표1.칸내용써(2, 0, \"제목\");",
                                           "문자표1.칸내용써(2, 3, \"값\");",
                                           "r := 문자표1.칸내용읽어(0, 0) + 문자표1.칸내용읽어(2, 0) + 문자표1.칸내용읽어(2, 3);",
                                           "문자표1.종칸옮겨(2, 4);",
                                           "r := r + \"/\" + 문자표1.칸내용읽어(4, 0) + 문자표1.칸내용읽어(4, 3) + "
                                           "문자표1.칸내용읽어(2, 3);",
                                           "문자표1.종칸수 := 7;",
                                           "문자표1.횡칸수 := 3;",
                                           "r := r + \"/\" + 수문(문자표1.종칸수) + \"x\" + 수문(문자표1.횡칸수);",
                                           "문자표1.고정종칸수 := 2;",
                                           "r := r + \"/\" + 수문(문자표1.고정종칸수) + 문자표1.칸내용읽어(0, 0) + "
                                           "문자표1.칸내용읽어(4, 0);",
                                           "w := 문자표1.종칸폭(3, 90);",
                                           "r := r + \"/\" + 수문(w) + \"/\" + 수문(문자표1.종칸폭(1, -1)) + \"/\" + "
                                           "수문(문자표1.칸폭);",
                                           "문자표1.선택된종칸 := 3;",
                                           "문자표1.선택된횡칸 := 2;",
                                           "r := r + \"/\" + 수문(문자표1.선택된종칸) + 수문(문자표1.선택된횡칸);",
                                           "문자표1.표양식.편집 := 참;",
                                           "만일 (문자표1.표양식.편집 그리고 문자표1.표양식.범위선택) r := r + \"/편집\";",
                                           "문자표1.고정칸색상 := RGB(1, 2, 3);",
                                           "r := r + \"/\" + 수문(문자표1.고정칸색상);",
                                           "r := r + \"/\" + 수문(문자표1.좌표의종칸(문자표1.칸의좌변(3) + 1, 문자표1.칸의윗변(1) + 1)) + "
                                           "수문(문자표1.좌표의횡칸(문자표1.칸의좌변(3) + 1, 문자표1.칸의윗변(1) + 1));",
                                           "r := r + \"/\" + 수문(문자표1.표폭) + \"/\" + 수문(문자표1.좌표의종칸(-5, 3));",
                                           "이름표1.제목 := r;",
                                       })) +
                  Object("TQVBitBtn", "버튼2", 100, 210,
                         EventProperty("QVOnClick", {"이름표1.제목 := 문자표1.칸내용읽어(7, 0);"})) +
                  Object("TQVBitBtn", "버튼3", 200, 210,
                         EventProperty("QVOnClick", {"문자표1.선택된종칸 := 0;"})))});
    const ProgramRun run = programs.run(
        built, "click 창0.버튼1\n"
               "expect 창0.이름표1.제목 모서리제목값/제목값/7x3/2모서리제목/90/64/64/32/편집/197121/31/474/-1\n"
               "click 창0.버튼2\n"
               "click 창0.버튼3\n"
               "expect 창0.문자표1.선택된종칸 3\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    // A column outside the grid, and a fixed column as the current one, are out of range.
    EXPECT_EQ(std::count_if(run.lines.begin(), run.lines.end(),
                            [](const std::string& line) { return line.find("배열범위를 벗어났습니다") != std::string::npos; }),
              2)
        << Joined(run.lines);
}

TEST(TextGrid, TheUsersMovesEditsAndScrollsFireTheirEvents) {
    BuiltPrograms programs;
    const std::string events =
        EventProperty("QVOnMouseDown", {"이름표3.제목 := \"누름\";"}) +
        EventProperty("QVOnMouseUp", {"이름표3.제목 := \"뗌\";"}) +
        EventProperty("QVOnSelectCell", {"만일 (줄 = 3) _선택여부 := 거짓;"}) +
        EventProperty("QVOnClick", {"이름표1.제목 := 이름표1.제목 + \"클릭\" + 수문(문자표1.선택된종칸) + 수문(문자표1.선택된횡칸);"}) +
        EventProperty("QVOnGetEditText", {"_내용 := \"편집:\" + _내용;"}) +
        EventProperty("QVOnSetEditText", {"이름표1.제목 := 이름표1.제목 + \"/\" + 내용 + 수문(칸) + 수문(줄);"}) +
        EventProperty("QVOnTopLeftChanged", {"이름표1.제목 := 이름표1.제목 + \"/처음\" + 수문(문자표1.시작횡);"}) +
        EventProperty("QVOnColumnMoved",
                      {"이름표3.제목 := \"이동\" + 수문(이전위치) + 수문(현재위치) + 문자표1.칸내용읽어(1, 2);"});
    const std::string built = programs.build({WindowText(
        "창0", EventProperty("QVOnCreate", {"문자표1.표양식.편집 := 참;", "문자표1.표양식.종칸이동 := 참;",
                                            "문자표1.칸내용써(2, 2, \"원래\");"}) +
                  Object("TQVStringGrid", "문자표1", 8, 8, "    ColCount = 5\n    RowCount = 20\n" + events, 400, 150) +
                  Object("TQVLabel", "이름표1", 8, 170) + Object("TQVLabel", "이름표3", 200, 170) +
                  Object("TQVBitBtn", "버튼1", 8, 200, EventProperty("QVOnClick", {"문자표1.시작횡 := 5;"})))});
    const ProgramRun run = programs.run(built, "choose 창0.문자표1 2 2\n"
                                               "expect 창0.문자표1.선택된종칸 2\n"
                                               "choose 창0.문자표1 3 1\n"
                                               "expect 창0.문자표1.선택된횡칸 2\n"
                                               "key 창0.문자표1 F2\n"
                                               "click 창0.버튼1\n"
                                               "expect 창0.문자표1.시작횡 5\n"
                                               "expect 창0.이름표1.제목 클릭22/편집:원래22/처음5\n"
                                               // The first column after the fixed one dragged by its
                                               // header onto the third: its cells go with it.
                                               "drag 창0.문자표1 98 10 226 10\n"
                                               "expect 창0.이름표3.제목 이동13편집:원래\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    // A click on another cell: 30 → 40 → 32 → 6; a refused move fires no click; the editor
    // opens (23) and its text is committed once (39); the program's scroll fires 44; a column
    // dragged to another place fires 9.
    EXPECT_EQ(GridEvents(run), (std::vector<std::string>{
                                   "창0.문자표1(마우스버튼을 누를때)",
                                   "창0.문자표1(영역을 선택할때)",
                                   "창0.문자표1(마우스버튼을 뗄때)",
                                   "창0.문자표1(클릭했을때)",
                                   "창0.문자표1(마우스버튼을 누를때)",
                                   "창0.문자표1(영역을 선택할때)",
                                   "창0.문자표1(마우스버튼을 뗄때)",
                                   "창0.문자표1(편집하려고 할때)",
                                   "창0.문자표1(편집했을때)",
                                   "창0.문자표1(처음줄이나 처음칸이 변했을때)",
                               }))
        << Joined(run.lines);
}

TEST(TextGrid, TheProgramDrawsIntoTheCellBeingPainted) {
    BuiltPrograms programs;
    const std::string draw = EventProperty(
        "QVOnDrawCell",
        {
            "만일 (칸 = 3 그리고 줄 = 1) 문자표1.배경.붓.색상 := RGB(255, 0, 0);",
            "만일 (칸 = 3 그리고 줄 = 1) 문자표1.배경.사각칠해(문자표1.칸의좌변(칸), 문자표1.칸의윗변(줄), 8, 8);",
            "만일 (칸 = 3 그리고 줄 = 1) 이름표1.제목 := 수문(문자표1.배경.점제어(문자표1.칸의좌변(칸) + 2, "
            "문자표1.칸의윗변(줄) + 2, -1)) + \"/\" + 수문(문자표1.배경.점제어(문자표1.칸의좌변(칸) + 20, "
            "문자표1.칸의윗변(줄) + 2, -1)) + \"/\" + 수문(문자표1.배경.점제어(문자표1.칸의좌변(칸) - 2, "
            "문자표1.칸의윗변(줄) + 2, -1));",
            "만일 (칸 = 0 그리고 줄 = 2) 이름표2.제목 := \"고정\" + 수문(칸) + 수문(줄);",
        });
    const std::string built = programs.build({WindowText(
        "창0", Object("TQVStringGrid", "문자표1", 8, 8, kGridSize + draw, 400, 160) + Object("TQVLabel", "이름표1", 8, 180) +
                  Object("TQVLabel", "이름표2", 200, 180))});
    // Inside the cell: the red drawn and the white cell; beside it, outside the cell: nothing.
    // A fixed cell is handed to the program too.
    const ProgramRun run = programs.run(built, "wait 100\nexpect 창0.이름표1.제목 255/16777215/-1\n"
                                               "expect 창0.이름표2.제목 고정02\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    EXPECT_TRUE(run.printed("창0.문자표1(칸을 그릴때)")) << Joined(run.lines);
}

} // namespace
} // namespace hanu::test
