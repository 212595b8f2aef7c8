// Built programs that change their windows while they run: objects renamed (compiled texts
// still reach them) and made by 생성해, windows read from window files (their texts checked
// before they run), scroll bars and a window's own scrolling, MDI windows, panels, splitters,
// docks and toolbars, and the pictures and fonts of the drawn components.
#include "run_fixture.h"

#include <gtest/gtest.h>

namespace hanu::test {
namespace {

// Wraps Hanu lines as a button's QVOnClick event property.
std::string Click(const std::vector<std::string>& lines) { return EventProperty("QVOnClick", lines); }

TEST(RunTimeObjects, RenamedAndCreatedObjects) {
    BuiltPrograms programs;
    // 버튼1 renames 버튼2 and still reaches it by its old name in the compiled text. 버튼3 and 버튼5 try
    // to give an object the name 버튼1, which another object has. 버튼6 makes a button in a window
    // named 버튼1창, which the program does not have.
    const std::string built = programs.build({WindowText(
        "창0", Object("TQVLabel", "이름표1", 8, 8) + Object("TQVLabel", "이름표2", 100, 8, {}, 200) +
                  Object("TQVBitBtn", "버튼1", 8, 40,
                         Click({"버튼2.이름 := \"확인단추\";", "버튼2.제목 := \"바뀜\";",
                                "이름표1.제목 := 버튼2.이름 + \"/\" + 버튼2.제목;"})) +
                  Object("TQVBitBtn", "버튼2", 100, 40) +
                  Object("TQVBitBtn", "버튼3", 200, 40, Click({"버튼2.이름 := \"버튼1\";", "이름표1.제목 := \"계속\";"})) +
                  Object("TQVEdit", "에디트1", 8, 80, "    Text = '버튼1'\n") +
                  Object("TQVPanel", "밑판1", 8, 120, {}, 200, 60) +
                  Object("TQVBitBtn", "버튼4", 220, 80,
                         Click({"ㅎ버튼: 새것;", "ㅎ이름표: 표;", "새것 := 생성해(ㅎ버튼, \"창0\", \"새버튼1\");",
                                "새것.위치크기바꿔(10, 190, 90, 30);",
                                "사건연결해(새것, \"클릭했을때\", \"이름표1.제목 := 수문(7);\");",
                                "표 := 생성해(ㅎ이름표, \"창0.밑판1\", \"안쪽표\");",
                                "이름표2.제목 := 새것.이름 + \"/\" + 새것.제목 + \"/\" + 수문(새것.좌변) + \"/\" + "
                                "수문(표.좌변) + \"/\" + 수문(창0.객체수);",
                                "새것.눌러;"})) +
                  Object("TQVBitBtn", "버튼5", 220, 120, Click({"생성해(ㅎ버튼, \"창0\", 에디트1.문자);"})) +
                  Object("TQVBitBtn", "버튼6", 220, 160, Click({"생성해(ㅎ버튼, 에디트1.문자 + \"창\", \"가1\");"})))});
    // 버튼3's refused rename stops its event, so 계속 is never set. For 버튼4, the new button's caption
    // is its name and its left edge is 10. 표 sits at left 0 inside 밑판1, and 창0 counts 12 objects:
    // the ten in the window text plus the two made. 눌러 runs the event joined by 사건연결해, which sets
    // 7.
    const ProgramRun run = programs.run(built, "click 창0.버튼1\n"
                                               "expect 창0.이름표1.제목 확인단추/바뀜\n"
                                               "click 창0.버튼3\n"
                                               "expect 창0.이름표1.제목 확인단추/바뀜\n"
                                               "click 창0.버튼4\n"
                                               "expect 창0.이름표2.제목 새버튼1/새버튼1/10/0/12\n"
                                               "expect 창0.이름표1.제목 7\n"
                                               "click 창0.버튼5\n"
                                               "click 창0.버튼6\n");
    // The run ends with 0 even though these errors were printed, and every later replay step still
    // passed. So an error in one event is reported and the program goes on.
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    // A name another object has: refused, the object keeps its name.
    EXPECT_TRUE(run.printed("\"버튼1\" 같은 객체이름이 존재합니다<<창0.버튼3(클릭했을때)")) << Joined(run.lines);
    EXPECT_TRUE(run.printed("\"버튼1\" 같은 객체이름이 존재합니다<<창0.버튼5(클릭했을때)")) << Joined(run.lines);
    EXPECT_TRUE(run.printed("할당되지않은 오브젝트를 사용하셨습니다<<창0.버튼6(클릭했을때)")) << Joined(run.lines);
}

TEST(RunTimeObjects, WindowFilesReadWhileRunning) {
    BuiltPrograms programs;
    const std::string text = programs.dir.file("창5.txt");
    const std::string file = programs.dir.file("창5.qvw");
    // QVOnCreate sets the label once the window is read. The second line of 버튼1 names an unknown
    // variable, which the checker refuses.
    writeFileBytes(text, WindowText("창5", "  QVOnCreate = '이름표1.제목 := \"읽힘\";'#13#10\n" +
                                              Object("TQVLabel", "이름표1", 8, 8) +
                                              Object("TQVBitBtn", "버튼1", 8, 40,
                                                     Click({"이름표1.제목 := \"실행됨\";", "없는이름 := 1;"}))));
    // hanuc's window load command turns the window text into the .qvw file that _창읽어 reads. 2>&1
    // puts its error text into the output that is shown on failure.
    const CommandResult made = runCommand("'" + hanucPath() + "' window load '" + text + "' '" + file + "' 2>&1");
    ASSERT_EQ(made.exitCode, 0) << made.output;
    // 에디트1 holds the .qvw path, 에디트2 a path with no file behind it, and 에디트3 the window text
    // itself rather than a .qvw.
    const std::string built = programs.build({WindowText(
        "창0", Object("TQVLabel", "이름표1", 8, 8) + Object("TQVLabel", "이름표2", 100, 8) +
                  Object("TQVEdit", "에디트1", 8, 80, "    Text = '" + file + "'\n", 300) +
                  Object("TQVEdit", "에디트2", 8, 110, "    Text = '" + file + ".없음'\n", 300) +
                  Object("TQVEdit", "에디트3", 8, 140, "    Text = '" + text + "'\n", 300) +
                  Object("TQVBitBtn", "버튼1", 8, 40,
                         Click({"_창읽어(에디트1.문자);", "_창읽어(에디트1.문자);",
                                "만일 (창생성여부(\"창5\")) 이름표1.제목 := \"있음\";"})) +
                  Object("TQVBitBtn", "버튼2", 100, 40, Click({"_창읽어(에디트2.문자);", "이름표2.제목 := \"계속\";"})) +
                  Object("TQVBitBtn", "버튼3", 200, 40, Click({"_창읽어(에디트3.문자);", "이름표2.제목 := \"실패\";"})))});
    // The refused text never runs, so 창5's label keeps 읽힘 after two clicks. A path with no file
    // lets 버튼2's event go on to 계속. The text file in 버튼3 is an error that stops its event, so the
    // caption stays 계속.
    const ProgramRun run = programs.run(built, "click 창0.버튼1\n"
                                               "expect 창0.이름표1.제목 있음\n"
                                               "expect 창5.이름표1.제목 읽힘\n"
                                               "click 창5.버튼1\n"
                                               "click 창5.버튼1\n"
                                               "expect 창5.이름표1.제목 읽힘\n"
                                               "click 창0.버튼2\n"
                                               "expect 창0.이름표2.제목 계속\n"
                                               "click 창0.버튼3\n"
                                               "expect 창0.이름표2.제목 계속\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    // The text the checker refuses is reported once, at its line, and never runs.
    int refused = 0;
    // Counts the lines that name the refused line over both clicks of 창5.버튼1. A count of one means
    // the error is shown once, not on each click.
    for (const std::string& line : run.lines)
        refused += line.find("<<창5.버튼1(클릭했을때)의 2번째줄명령>>") != std::string::npos;
    EXPECT_EQ(refused, 1) << Joined(run.lines);
    EXPECT_TRUE(run.printed("파일을 읽거나 쓸 수 없습니다<<창0.버튼3(클릭했을때)")) << Joined(run.lines);
}

TEST(RunTimeObjects, ScrollBarsAndWindowScrolling) {
    BuiltPrograms programs;
    // In the scroll event, 방식 tells which part moved, and setting 위치 replaces the position the bar
    // would otherwise take.
    const std::string built = programs.build({WindowText(
        "창0", Object("TQVScrollBar", "스크롤바1", 8, 8,
                      EventProperty("QVOnScroll", {"만일 (방식 = ㅅㅂ증가) 이름표3.제목 := 이름표3.제목 + \"증가,\";",
                                                   "만일 (방식 = ㅅㅂ완료) 이름표3.제목 := 이름표3.제목 + \"완료,\";",
                                                   "만일 (방식 = ㅅㅂ증가) 위치 := 7;"}),
                      200, 20) +
                  Object("TQVLabel", "이름표1", 8, 40, {}, 250) + Object("TQVLabel", "이름표2", 8, 70) +
                  Object("TQVLabel", "이름표3", 100, 70) + Object("TQVLabel", "이름표9", 600, 8) +
                  Object("TQVBitBtn", "버튼1", 8, 100,
                         Click({"스크롤바1.최대 := 50;", "스크롤바1.눈금위치 := 20;", "스크롤바1.소이동 := 2;",
                                "스크롤바1.대이동 := 10;", "창0.수평스크롤.위치 := 100;",
                                "이름표1.제목 := 수문(스크롤바1.최소) + \"/\" + 수문(스크롤바1.최대) + \"/\" + "
                                "수문(스크롤바1.눈금위치) + \"/\" + 수문(스크롤바1.소이동) + \"/\" + 수문(스크롤바1.대이동) + "
                                "\"/\" + 수문(창0.수평스크롤.위치) + \"/\" + 수문(창0.수평스크롤.증감치);",
                                "만일 (스크롤바1.종류 = ㅅㅂ수평 그리고 창0.수직스크롤.종류 = ㅅㅂ수직) "
                                "이름표1.제목 := 이름표1.제목 + \"/종류\";"})) +
                  Object("TQVBitBtn", "버튼2", 100, 100,
                         Click({"창0.자동스크롤 := 거짓;", "이름표2.제목 := 수문(창0.수평스크롤.위치);"})))});
    // 최소 reads 0 and 증감치 reads 8 without being set. Clicking at x 195 on the 200-wide bar hits its
    // increasing end: the event sets 위치 to 7 instead of 20 + 2, then a 완료 event follows. Turning
    // 자동스크롤 off brings the window's horizontal position from 100 back to 0.
    const ProgramRun run = programs.run(built, "click 창0.버튼1\n"
                                               "expect 창0.이름표1.제목 0/50/20/2/10/100/8/종류\n"
                                               "clickat 창0.스크롤바1 195 10\n"
                                               "expect 창0.스크롤바1.눈금위치 7\n"
                                               "expect 창0.이름표3.제목 증가,완료,\n"
                                               "click 창0.버튼2\n"
                                               "expect 창0.이름표2.제목 0\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
}

TEST(RunTimeObjects, MdiWindowsFramesAndStrips) {
    BuiltPrograms programs;
    // The toolbar sits inside the dock 합판1 and is 60 wide until 최대영역 is set.
    const std::string toolbar = "    object QVToolbar1: TQVToolbar\n      QVName = '툴바1'\n      Left = 10\n"
                                "      Top = 2\n      Width = 60\n      Height = 24\n    end\n";
    // 창0 is the MDI frame and 창1 its child. The left-aligned panel is 100 wide, with the 7-wide
    // splitter at its right edge.
    const std::string built = programs.build(
        {WindowText("창0", "  FormStyle = fsMDIForm\n" +
                              Object("TQVPanel", "밑판1", 0, 0, "    Align = alLeft\n", 100, 200) +
                              Object("TQVSplitter", "분할대1", 100, 0,
                                     EventProperty("QVOnMoved", {"이름표1.제목 := 수문(밑판1.폭);"}), 7, 200) +
                              Object("TQVLabel", "이름표1", 120, 8) + Object("TQVLabel", "이름표2", 120, 30, {}, 190) +
                              Object("TQVLabel", "이름표3", 120, 50, {}, 190) +
                              Object("TQVDock", "합판1", 120, 70, toolbar, 150, 30) +
                              Object("TQVProgressBar", "눈금계1", 120, 110, {}, 100, 16) +
                              Object("TQVMultiLabel", "멀티이름표1", 230, 110, {}, 60, 20) +
                              Object("TQVBitBtn", "버튼1", 120, 140,
                                     Click({"창1.창상태 := ㅊㅅ최소;", "창0.아이콘정렬해;", "창0.계단정렬해;",
                                            "밑판1.내부경사 := ㄳ음각;", "밑판1.경사폭 := 3;", "밑판1.영역폭 := 2;",
                                            "버튼1.그림여백 := 4;", "버튼1.중간여백 := 6;", "분할대1.최소크기 := 40;",
                                            "이름표2.제목 := 수문(밑판1.경사폭) + \"/\" + 수문(밑판1.영역폭) + \"/\" + "
                                            "수문(버튼1.그림여백) + \"/\" + 수문(버튼1.중간여백) + \"/\" + 수문(분할대1.최소크기);",
                                            "만일 (창1.창상태 = ㅊㅅ최소 그리고 밑판1.내부경사 = ㄳ음각) "
                                            "이름표2.제목 := 이름표2.제목 + \"/최소/음각\";"})) +
                              Object("TQVBitBtn", "버튼2", 210, 140,
                                     Click({"ㅎ비트맵: 그림;", "그림.폭 := 12;", "그림.높이 := 6;", "합판1.투명배경 := 참;",
                                            "합판1.투명툴바 := 참;", "합판1.그림 := 그림;", "툴바1.닫기아이콘 := 거짓;",
                                            "툴바1.손잡이 := 거짓;", "툴바1.최대영역 := 참;", "눈금계1.그림 := 그림;",
                                            "멀티이름표1.그림 := 그림;", "눈금계1.글꼴.크기 := 14;",
                                            "멀티이름표1.글꼴.색상 := 255;",
                                            "이름표3.제목 := 수문(합판1.그림.폭) + \"/\" + 수문(눈금계1.그림.높이) + \"/\" + "
                                            "수문(멀티이름표1.그림.폭) + \"/\" + 수문(눈금계1.글꼴.크기) + \"/\" + "
                                            "수문(멀티이름표1.글꼴.색상) + \"/\" + 수문(툴바1.폭);",
                                            "만일 (합판1.투명배경 그리고 합판1.투명툴바 그리고 부정 툴바1.닫기아이콘 그리고 부정 "
                                            "툴바1.손잡이 그리고 툴바1.최대영역) 이름표3.제목 := 이름표3.제목 + \"/참\";",
                                            "밑판1.경사폭 := 0;"})) +
                              Object("TQVBitBtn", "버튼3", 120, 170,
                                     Click({"작업창소멸(\"창1\");", "이름표2.제목 := \"소멸\";"}))),
         WindowText("창1", "  FormStyle = fsMDIChild\n" + Object("TQVLabel", "이름표1", 8, 8))});
    // Dragging the splitter 40 to the right widens the panel from 100 to 140, and QVOnMoved
    // reports it. Dragging 203 to the left would go below the 최소크기 of 40 set by 버튼1, so the panel
    // stops at 40. Each picture reads the 12 × 6 bitmap, and 툴바1 with 최대영역 takes the dock's width
    // of 150. 버튼3 removes the child 창1 and goes on to 소멸.
    const ProgramRun run = programs.run(built, "click 창0.버튼1\n"
                                               "expect 창0.이름표2.제목 3/2/4/6/40/최소/음각\n"
                                               "drag 창0.분할대1 3 50 43 50\n"
                                               "expect 창0.밑판1.폭 140\n"
                                               "expect 창0.이름표1.제목 140\n"
                                               "drag 창0.분할대1 3 50 -200 50\n"
                                               "expect 창0.밑판1.폭 40\n"
                                               "click 창0.버튼2\n"
                                               "expect 창0.이름표3.제목 12/6/12/14/255/150/참\n"
                                               "click 창0.버튼3\n"
                                               "expect 창0.이름표2.제목 소멸\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    // A bevel of no width is refused; the splitter's drags were reported.
    EXPECT_TRUE(run.printed("인자를 잘못사용하셨습니다<<창0.버튼2(클릭했을때)")) << Joined(run.lines);
    EXPECT_TRUE(run.printed("창0.분할대1(움직일때)")) << Joined(run.lines);
}

} // namespace
} // namespace hanu::test
