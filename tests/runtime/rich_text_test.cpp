// The memo's rich text in built programs: the selection's attributes beside the memo's own,
// rich text copied and pasted as 평문 and 같은글꼴 ask, and the text printed within its area
// on as many pages as it takes; the OLE container as the placeholder it is here.
#include "run_fixture.h"

#include <gtest/gtest.h>

namespace hanu::test {
namespace {

// Each memo starts with the single line 'abcdef' and is 90 by 60 at top 8; `more` is added after
// Lines.Strings, which is how 메모3 gets PlainText = True.
std::string Memo(const std::string& name, int left, const std::string& more = {}) {
    return Object("TQVMemo", name, left, 8, "    Lines.Strings = (\n      'abcdef')\n" + more, 90, 60);
}

// Button 1 gathers every readback into one caption that the replay checks whole, so any wrong
// value fails that single expect; button 2 grows 메모1 and prints it, and the PDF is then inspected
// on disk.
TEST(RichText, SelectionAttributesPasteAndPrint) {
    BuiltPrograms programs;
    const std::string window = WindowText(
        "창0",
        Memo("메모1", 8) + Memo("메모2", 100) + Memo("메모3", 200, "    PlainText = True\n") + Memo("메모4", 8) +
            Object("TQVLabel", "이름표1", 8, 80, {}, 300) +
            Object("TQVBitBtn", "버튼1", 8, 120,
                   EventProperty(
                       "QVOnClick",
                       {"문자: r;",
                        // Red and large on the first three letters only: the memo's own stay.
                        "메모1.선택문자위치 := 0;", "메모1.선택문자길이 := 3;",
                        "메모1.선택속성.색상 := RGB(255, 0, 0);", "메모1.선택속성.크기 := 20;",
                        "메모1.선택속성.양식(참, 거짓, 거짓, 거짓);",
                        "r := 수문(메모1.선택속성.색상) + \" \" + 수문(메모1.선택속성.크기);",
                        "만일 (메모1.기본속성.크기 <> 20) r := r + \" 기본\";",
                        "메모1.기본속성.색상 := RGB(0, 0, 255);", "r := r + \" \" + 수문(메모1.글꼴.색상);",
                        // Pasted: rich, plain, and rich in the memo's own font.
                        "메모1.클립보드에복사;", "메모4.같은글꼴 := 참;",
                        "메모2.모든문자선택해;", "메모2.클립보드에서붙여;",
                        "메모3.모든문자선택해;", "메모3.클립보드에서붙여;",
                        "메모4.모든문자선택해;", "메모4.클립보드에서붙여;",
                        "메모2.선택문자위치 := 0;", "메모2.선택문자길이 := 1;",
                        "메모3.선택문자위치 := 0;", "메모3.선택문자길이 := 1;",
                        "메모4.선택문자위치 := 0;", "메모4.선택문자길이 := 1;",
                        "r := r + \" / \" + 수문(메모2.선택속성.색상) + \" \" + 수문(메모2.선택속성.크기);",
                        "r := r + \" / \" + 수문(메모3.선택속성.색상);",
                        "r := r + \" / \" + 수문(메모4.선택속성.색상);",
                        "만일 (메모4.선택속성.크기 = 메모4.글꼴.크기) r := r + \" 같은글꼴\";",
                        "만일 (메모3.평문 그리고 (메모2.평문 = 거짓) 그리고 메모4.같은글꼴) r := r + \" 평문\";",
                        "이름표1.제목 := r;"})) +
            Object("TQVBitBtn", "버튼2", 100, 120,
                   EventProperty("QVOnClick",
                                 {"실수: i;", "i := 0;", "되풀이 (i < 120) { 메모1.내용.추가(\"줄 \" + 수문(i)); i := i + 1; }",
                                  "메모1.인쇄영역(50, 50, 300, 400);", "메모1.인쇄해(\"메모\");"})));
    const std::string program = programs.build({window});
    // Only a path in the temporary folder; the program gets it from the replay's answer line.
    const std::string pdf = programs.dir.file("memo.pdf");
    // The caption reads as: 메모1's selection red (255) and 20, 기본 because the memo's own size
    // stayed apart, then its own colour, the blue set through 기본속성, as 16711680; 메모2's pasted
    // first letter kept red and 20; 메모3, plain, gives 0; 메모4 kept red but took the memo's size,
    // hence 같은글꼴; the three flags add 평문. The answer line comes before the click whose print needs
    // a file name.
    const ProgramRun run = programs.run(program, "click 창0.버튼1\n"
                                                 "expect 창0.이름표1.제목 255 20 기본 16711680 / 255 20 / 0 / 255 같은글꼴 평문\n"
                                                 "answer " + pdf + "\nclick 창0.버튼2\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    const std::string printed = readFileBytes(pdf);
    // ASSERT, not EXPECT: counting pages and searching the title mean nothing in a file that is
    // not a PDF.
    ASSERT_TRUE(printed.starts_with("%PDF")) << printed.substr(0, 20);
    // 121 lines in an area 350 pixels high take several pages.
    EXPECT_GT(PdfPageCount(printed), 2);
    EXPECT_NE(printed.find("/Title (\xFE\xFF\xBA\x54\xBA\xA8)"), std::string::npos); // "메모" in UTF-16
}

// The container only keeps settings here: 크기양식 reads 3 for smStretch and 0 by default, 실행양식 reads
// 2 until 버튼1 sets ㅅㅇ활성화 and then 1, and 할당해 carries 올레2's caption 둘 into 올레1.
TEST(OleContainer, APlaceholderKeepsItsSettingsAndRefusesToAct) {
    BuiltPrograms programs;
    const std::string window = WindowText(
        "창0",
        Object("TQVOLEContainer", "올레1", 8, 8, "    SizeMode = smStretch\n", 100, 60) +
            Object("TQVOLEContainer", "올레2", 120, 8, {}, 100, 60) + Object("TQVLabel", "이름표1", 8, 80, {}, 300) +
            Object("TQVBitBtn", "버튼1", 8, 120,
                   EventProperty(
                       "QVOnClick",
                       {"문자: r;",
                        "만일 ((올레1.연결여부 = 거짓) 그리고 (올레1.삽입여부 = 거짓) 그리고 (올레1.변경여부 = 거짓) 그리고 "
                        "(올레1.붙여넣기여부 = 거짓)) r := \"빈 \";",
                        "r := r + 수문(올레1.주명령어) + \" \" + 수문(올레1.명령어들.줄수);",
                        "r := r + \" [\" + 올레1.OLE클래스명 + 올레1.원본문서 + \"]\";",
                        "올레2.실행양식 := ㅅㅇ활성화;", "올레2.아이콘화 := 참;", "만일 (올레2.아이콘화) r := r + \" 아이콘\";",
                        "올레2.제목 := \"둘\";", "올레1.할당해(올레2);", "r := r + \" \" + 올레1.제목;",
                        "이름표1.제목 := r;"})) +
            Object("TQVBitBtn", "버튼2", 100, 120,
                   EventProperty("QVOnClick", {"올레1.아이콘창보여;", "이름표1.제목 := \"안 옴\";"})));
    const std::string program = programs.build({window});
    // '빈 0 0 []' traces as: every 여부 flag false gives 빈, no main verb and no verbs give 0 and 0,
    // and an empty class name and source leave the brackets empty.
    const ProgramRun run = programs.run(program, "expect 창0.올레1.상태 0\n"
                                                 "expect 창0.올레1.크기양식 3\n"
                                                 "expect 창0.올레2.크기양식 0\n"
                                                 "expect 창0.올레1.실행양식 2\n"
                                                 "click 창0.버튼1\n"
                                                 "expect 창0.이름표1.제목 빈 0 0 [] 아이콘 둘\n"
                                                 "expect 창0.올레2.실행양식 1\n"
                                                 "click 창0.버튼2\n"
                                                 "expect 창0.이름표1.제목 빈 0 0 [] 아이콘 둘\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    // 아이콘창보여 reports itself as unsupported, tagged with window, button and event after <<, and the
    // handler goes no further, so the caption stays as 버튼1 left it instead of becoming 안 옴.
    EXPECT_TRUE(run.printed("이 운영체제에서는 지원하지 않는 명령입니다<<창0.버튼2(클릭했을때)")) << Joined(run.lines);
}

} // namespace
} // namespace hanu::test
