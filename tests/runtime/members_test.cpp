// The common members of visual objects and the members of single classes in built
// programs, driven by replay scripts: the parent and the object at a point, colour
// propagation, cursors, the focus chain, frames, hints, copying content, popup menus, the
// align layout with the panels' resize event, and the members of windows, edits, memos,
// list and combo boxes, labels, buttons and menu items.
#include "run_fixture.h"

#include <gtest/gtest.h>

namespace hanu::test {
namespace {

// Googletest builds a fresh fixture for each TEST_F, so every test below gets its own
// BuiltPrograms.
class Members : public ::testing::Test {
protected:
    BuiltPrograms programs;
};

// Sets the window's Menu to a main menu named OKMenu and nests the given item text inside it; only
// the closing end is added here, so the items must already be indented as objects within the menu.
std::string Menu(const std::string& items) { return "  Menu = OKMenu\n  object OKMenu: TMainMenu\n" + items + "  end\n"; }

TEST_F(Members, TheCommonSetActsOnEveryClassThroughOneImplementation) {
    // A hidden top item named 팝업 holding one item, 항목1: the memo names it as its popup menu
    // through QVPopMenu, the click handler compares 메모1.팝업메뉴 with it, and the replay's menu line
    // fires 항목1's click, which writes 항목 into 이름표1.
    const std::string popup = "    object 팝업1: TQVMenuItem\n      QVName = '팝업'\n      Caption = '팝업'\n      Visible = False\n"
                              "      object 항목1: TQVMenuItem\n        QVName = '항목1'\n        Caption = '항목'\n" +
                              EventProperty("QVOnClick", {"이름표1.제목 := \"항목\";"}) + "      end\n    end\n";
    // 버튼2 and 에디트1 sit inside 밑판1, so both report it as parent and 좌표에있는객체 finds them at panel
    // points (10, 10) and (65, 10); 에디트1 follows the panel's colour through ParentColor, and when
    // its TabOrder 1 is set to 0 it pushes 버튼2 from 0 to 1.
    const std::string panel =
        Object("TQVPanel", "밑판1", 0, 0,
               Object("TQVBitBtn", "버튼2", 5, 5, "    TabOrder = 0\n", 40, 20) +
                   Object("TQVEdit", "에디트1", 60, 5, "    Text = 'abc'\n    ParentColor = True\n    TabOrder = 1\n"),
               200, 100);
    // 버튼1 appends a word to r for each relation that holds, then sets one member per object; the
    // panel's brush colour RGB(0, 0, 255) reads back as 255 × 65536 = 16711680, the number at the
    // end of the expected caption.
    const std::string window = WindowText(
        "창0", Menu(popup) + panel + Object("TQVEdit", "에디트2", 8, 110) +
                   Object("TQVMemo", "메모1", 8, 140, "    QVPopMenu = '팝업'\n") + Object("TQVLabel", "이름표1", 220, 110) +
                   Object("TQVLabel", "이름표2", 220, 130) +
                   Object("TQVBitBtn", "버튼1", 220, 160,
                          EventProperty("QVOnClick",
                                        {"문자: r;", "만일 (버튼2.부모 = 밑판1) r := r + \"부모 \";",
                                         "만일 (밑판1.좌표에있는객체(10, 10) = 버튼2) r := r + \"점 \";",
                                         "만일 (밑판1.좌표에있는객체(65, 10) = 에디트1) r := r + \"에디트 \";",
                                         "만일 (메모1.팝업메뉴 = 팝업) r := r + \"팝업 \";",
                                         "밑판1.색상 := RGB(1, 2, 3);", "버튼2.커서 := ㅋㅅ십자;", "에디트1.탭순서 := 0;",
                                         "버튼2.탭정지 := 거짓;", "메모1.영역구분 := 거짓;", "메모1.입체감 := 거짓;",
                                         "버튼2.풍선말 := \"도움|긴 도움\";", "버튼2.풍선말사용 := 참;",
                                         "에디트2.할당해(에디트1);", "이름표2.내용정렬양식 := ㄴㅇ중앙;",
                                         "밑판1.붓.색상 := RGB(0, 0, 255);", "r := r + 수문(밑판1.붓.색상);",
                                         "이름표1.제목 := r;"})) +
                   Object("TQVBitBtn", "버튼3", 220, 200, EventProperty("QVOnClick", {"에디트2.할당해(버튼2);"})));
    const std::string program = programs.build({window});
    // 에디트1's colour 197121 is the panel's RGB(1, 2, 3) as 1 + 2 × 256 + 3 × 65536, while 에디트2 has
    // no ParentColor; 할당해 copied 에디트1's text abc into 에디트2, and 버튼3 then tries to copy a button
    // into an edit.
    const ProgramRun run = programs.run(program, "click 창0.버튼1\n"
                                                 "expect 창0.이름표1.제목 부모 점 에디트 팝업 16711680\n"
                                                 "expect 창0.에디트1.색상 197121\n"
                                                 "expect 창0.에디트1.부모색상 참\n"
                                                 "expect 창0.에디트2.부모색상 거짓\n"
                                                 "expect 창0.버튼2.커서 -3\n"
                                                 "expect 창0.에디트1.탭순서 0\n"
                                                 "expect 창0.버튼2.탭순서 1\n"
                                                 "expect 창0.버튼2.탭정지 거짓\n"
                                                 "expect 창0.에디트1.탭정지 참\n"
                                                 "expect 창0.메모1.영역구분 거짓\n"
                                                 "expect 창0.메모1.입체감 거짓\n"
                                                 "expect 창0.버튼2.풍선말 도움|긴 도움\n"
                                                 "expect 창0.버튼2.풍선말사용 참\n"
                                                 "expect 창0.에디트2.문자 abc\n"
                                                 "expect 창0.이름표2.내용정렬양식 2\n"
                                                 "menu 창0.항목1\n"
                                                 "expect 창0.이름표1.제목 항목\n"
                                                 "click 창0.버튼3\n");
    // The run must still end with code 0 even though 버튼3's handler reports a type error, tagged
    // with the object and event it came from.
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    // Content is copied only between objects of one class.
    EXPECT_TRUE(run.printed("잘못된 형(변환)을 사용하셨습니다<<창0.버튼3(클릭했을때)")) << Joined(run.lines);
}

// Alignment is applied in creation order: 밑판1 takes the top 30 pixels across the client width, 밑판2
// then takes the left 50 pixels of what lies below it, so its height is the client height minus
// 30, and 밑판3 fills the rest, starting at left 50 with the client width minus 50.
TEST_F(Members, AlignedObjectsFollowTheirParentInCreationOrder) {
    // 밑판3's resize handler counts into the global 크기, so 크기 > 0 shows the event fired during
    // layout; 바꿔 resets the count, moves 밑판1 to the bottom and widens the window, which must lay
    // the panels out again and fire the event anew.
    const std::string window = WindowText(
        "창0", Object("TQVPanel", "밑판1", 10, 10, "    Align = alTop\n", 80, 30) +
                   Object("TQVPanel", "밑판2", 10, 60, "    Align = alLeft\n", 50, 30) +
                   Object("TQVPanel", "밑판3", 100, 60, "    Align = alClient\n" +
                                                          EventProperty("QVOnResize", {"크기 := 크기 + 1;"}), 30, 30) +
                   // The other objects stay inside the client area: one beyond it makes the
                   // window scroll, and aligned objects then fill the scrolled extent.
                   Object("TQVLabel", "이름표1", 120, 150) +
                   Object("TQVBitBtn", "재기", 120, 180,
                          EventProperty("QVOnClick",
                                        {"문자: r;",
                                         "만일 ((밑판1.좌변 = 0) 그리고 (밑판1.윗변 = 0) 그리고 (밑판1.폭 = 창0.내부폭)) r := r + \"상 \";",
                                         "만일 ((밑판1.윗변 + 밑판1.높이 = 창0.내부높이) 그리고 (밑판1.폭 = 창0.내부폭)) r := r + \"하 \";",
                                         "만일 ((밑판2.좌변 = 0) 그리고 (밑판2.폭 = 50) 그리고 (밑판2.높이 = 창0.내부높이 - 30)) r := r + \"좌 \";",
                                         "만일 ((밑판3.좌변 = 50) 그리고 (밑판3.폭 = 창0.내부폭 - 50) 그리고 (밑판3.높이 = 창0.내부높이 - 30)) r := r + \"전체 \";",
                                         "만일 (크기 > 0) r := r + \"사건\";", "이름표1.제목 := r;"})) +
                   Object("TQVBitBtn", "바꿔", 220, 180,
                          EventProperty("QVOnClick", {"크기 := 0;", "밑판1.정렬양식 := ㅈㄹ하;", "창0.폭 := 400;"})));
    // The second argument adds the global declaration 실수: 크기, shared by 밑판3's resize handler and
    // both buttons.
    const std::string program = programs.build({window}, "실수: 크기;\n");
    // After 바꿔 the script waits 200 ms before 재기 reads again; the second caption starts with 하
    // because 밑판1's top plus height now equals the client height, and ㅈㄹ하 reads back as 2.
    const ProgramRun run = programs.run(program, "click 창0.재기\n"
                                                 "expect 창0.이름표1.제목 상 좌 전체 사건\n"
                                                 "click 창0.바꿔\n"
                                                 "wait 200\n"
                                                 "click 창0.재기\n"
                                                 "expect 창0.이름표1.제목 하 좌 전체 사건\n"
                                                 "expect 창0.밑판1.정렬양식 2\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
}

// The window holds its five objects in the order written, so 객체수 is 5 and 객체들 counts from 0: index
// 1 yields 에디트2, while index 5 is one past the last and fails with the range error.
TEST_F(Members, WindowsReportTheirStateObjectsAndFocus) {
    // 객체활성화해 moves focus to 에디트2 before 활성화객체 is compared; 좌활성색상 RGB(9, 9, 9) reads back as 9 + 9
    // × 256 + 9 × 65536 = 592137, and ㅊㅅ최대 as 2.
    const std::string window = WindowText(
        "창0", Object("TQVEdit", "에디트1", 8, 8) + Object("TQVEdit", "에디트2", 8, 40) + Object("TQVLabel", "이름표1", 8, 80) +
                   Object("TQVBitBtn", "버튼1", 8, 120,
                          EventProperty("QVOnClick",
                                        {"문자: r;", "ㅎ에디트: e;", "창0.객체활성화해(에디트2);",
                                         "만일 (창0.활성화객체 = 에디트2) r := r + \"초점 \";",
                                         "e := 창0.객체들(1);", "r := r + e.이름 + \" \";",
                                         "r := r + 수문(창0.객체수);", "이름표1.제목 := r;", "창0.창상태 := ㅊㅅ최대;",
                                         "창0.좌활성색상 := RGB(9, 9, 9);", "창0.키융통성 := 참;"})) +
                   Object("TQVBitBtn", "버튼2", 100, 120, EventProperty("QVOnClick", {"ㅎ에디트: e;", "e := 창0.객체들(5);", "이름표1.제목 := \"안 옴\";"})));
    const std::string program = programs.build({window});
    const ProgramRun run = programs.run(program, "click 창0.버튼1\n"
                                                 "expect 창0.이름표1.제목 초점 에디트2 5\n"
                                                 "expect 창0.창상태 2\n"
                                                 "expect 창0.좌활성색상 592137\n"
                                                 "expect 창0.키융통성 참\n"
                                                 "expect 창0.기본창 참\n"
                                                 "click 창0.버튼2\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    EXPECT_TRUE(run.printed("배열범위를 벗어났습니다<<창0.버튼2(클릭했을때)")) << Joined(run.lines);
}

// Edits count selection positions and lengths in bytes, where each Hangul syllable here takes two.
TEST_F(Members, EditsAndMemosCountTheirSelectionInBytesAndKeepTheirLimit) {
    // 메모1's text is 하나 (4 bytes), CR LF (2), then 둘 word swordfish, so 둘 starts at byte 6, word at
    // byte 9 and the word inside swordfish at byte 15; searching WORD finds 9 when the fourth
    // argument is false and -1 when it is true, a search from byte 10 skips on to 15, and 2 bytes
    // selected from 6 give 둘.
    const std::string window = WindowText(
        "창0", Object("TQVEdit", "에디트1", 8, 8, "    Text = '가나abc'\n") + Object("TQVMemo", "메모1", 8, 40, {}, 200, 60) +
                   Object("TQVLabel", "이름표1", 8, 110) +
                   Object("TQVBitBtn", "버튼1", 8, 140,
                          EventProperty("QVOnClick",
                                        {"문자: r;", "에디트1.선택문자위치 := 2;", "에디트1.선택문자길이 := 3;",
                                         "r := 에디트1.선택문자 + \" \";", "에디트1.선택문자지워;",
                                         "r := r + 에디트1.문자 + \" \";", "메모1.내용.추가(\"하나\");",
                                         "메모1.내용.추가(\"둘 word swordfish\");",
                                         "r := r + 수문(메모1.문자찾아(\"WORD\", 0, 100, 거짓, 참)) + \" \";",
                                         "r := r + 수문(메모1.문자찾아(\"WORD\", 0, 100, 참, 거짓)) + \" \";",
                                         "r := r + 수문(메모1.문자찾아(\"word\", 10, 100, 거짓, 거짓));",
                                         "메모1.선택문자위치 := 6;", "메모1.선택문자길이 := 2;",
                                         "r := r + \" \" + 메모1.선택문자;", "이름표1.제목 := r;",
                                         "에디트1.최대문자길이 := 4;", "에디트1.암호사용 := 참;", "메모1.읽기전용 := 참;",
                                         "메모1.단어구분 := 거짓;", "메모1.스크롤양식 := ㅅㅇ수직;"})));
    // 최대문자길이 4 limits the edit to 4 bytes, which 제한글수 reports; typing 가나다 (6 bytes) therefore
    // keeps only 가나.
    const std::string program = programs.build({window});
    // "가" is two bytes: the selection from byte 2 is "나a"; the memo's lines join by CR LF.
    const ProgramRun run = programs.run(program, "click 창0.버튼1\n"
                                                 "expect 창0.이름표1.제목 나a 가bc 9 -1 15 둘\n"
                                                 "expect 창0.에디트1.제한글수 4\n"
                                                 "type 창0.에디트1 가나다\n"
                                                 "expect 창0.에디트1.문자 가나\n"
                                                 "expect 창0.에디트1.암호사용 참\n"
                                                 "expect 창0.메모1.읽기전용 참\n"
                                                 "expect 창0.메모1.단어구분 거짓\n"
                                                 "expect 창0.메모1.스크롤양식 2\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
}

TEST_F(Members, ListAndComboBoxesSelectSortAndDropDown) {
    const std::string window = WindowText(
        "창0", Object("TQVListBox", "목록1", 8, 8, {}, 100, 80) + Object("TQVComboBox", "콤보1", 120, 8) +
                   Object("TQVLabel", "이름표1", 8, 110) +
                   Object("TQVBitBtn", "버튼1", 8, 140,
                          EventProperty("QVOnClick",
                                        {"문자: r;", "목록1.정렬여부 := 참;", "목록1.내용.추가(\"다\");", "목록1.내용.추가(\"가\");",
                                         "목록1.내용.추가(\"나\");", "목록1.다중선택 := 참;", "목록1.선택여부 := 1;",
                                         "r := 목록1.내용.부분문자(0) + 수문(목록1.선택줄수) + \" \";",
                                         "콤보1.정렬여부 := 참;", "콤보1.내용.추가(\"z\");", "콤보1.내용.추가(\"a\");",
                                         "r := r + 콤보1.내용.부분문자(0);", "콤보1.콤보양식 := ㅋㅇ펴읽기;",
                                         "콤보1.드롭다운수 := 3;", "목록1.칼럼 := 2;", "이름표1.제목 := r;"})) +
                   Object("TQVBitBtn", "버튼2", 100, 140, EventProperty("QVOnClick", {"목록1.선택여부 := 7;"})));
    const std::string program = programs.build({window});
    // Set with a line index, 선택여부 reads back as 참; ㅋㅇ펴읽기 reads as 2.
    const ProgramRun run = programs.run(program, "click 창0.버튼1\n"
                                                 "expect 창0.이름표1.제목 가1 a\n"
                                                 "expect 창0.목록1.선택여부 참\n"
                                                 "expect 창0.목록1.다중선택 참\n"
                                                 "expect 창0.콤보1.콤보양식 2\n"
                                                 "expect 창0.콤보1.드롭다운수 3\n"
                                                 "expect 창0.목록1.칼럼 2\n"
                                                 "click 창0.버튼2\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    EXPECT_TRUE(run.printed("배열범위를 벗어났습니다<<창0.버튼2(클릭했을때)")) << Joined(run.lines);
}

// 창0's menu item 열기 shows 창1 as a modal window and writes the number it returns into 이름표1; the
// replay opens it twice, closing it once with each of 창1's buttons.
TEST_F(Members, ButtonKindsCloseTheirWindowAndMenuItemsTakeShortcuts) {
    const std::string main = WindowText(
        "창0", Menu("    object 파일1: TQVMenuItem\n      QVName = '파일'\n      Caption = '파일'\n"
                    "      object 열기1: TQVMenuItem\n        QVName = '열기'\n        Caption = '열기'\n" +
                    EventProperty("QVOnClick", {"이름표1.제목 := 수문(창1.독점창보여);"}) + "      end\n    end\n") +
                   Object("TQVLabel", "이름표1", 8, 8) +
                   Object("TQVBitBtn", "버튼1", 8, 40, EventProperty("QVOnClick", {"열기.단축키 := \"Ctrl+O\";"})));
    // 창1 turns 아니 into a no button when it is created, which reads back as kind 5 and ends the
    // modal show with 7, the caption checked after the first close; 닫기, of kind bkClose, closes
    // the window, leaving 보이기 false.
    const std::string dialog =
        WindowText("창1", EventProperty("QVOnCreate", {"아니.버튼종류 := ㅂㅈ아니오;"}) + Object("TQVBitBtn", "아니", 8, 8) +
                              Object("TQVBitBtn", "닫기", 100, 8, "    Kind = bkClose\n"),
                   false);
    const std::string program = programs.build({main, dialog});
    const ProgramRun run = programs.run(program, "click 창0.버튼1\n"
                                                 "expect 창0.열기.단축키 Ctrl+O\n"
                                                 "menu 창0.열기\n"
                                                 "click 창1.아니\n"
                                                 "expect 창0.이름표1.제목 7\n"
                                                 "expect 창1.아니.버튼종류 5\n"
                                                 "menu 창0.열기\n"
                                                 "click 창1.닫기\n"
                                                 "expect 창1.보이기 거짓\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
}

} // namespace
} // namespace hanu::test
