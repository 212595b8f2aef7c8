// The file, colour and font dialog objects answered by a replay, the combo box's drop-down
// event, and text lists with their argument forms, files and the controls they are bound to.
#include "run_fixture.h"

#include "support/cp949.h"

#include <gtest/gtest.h>

#include <fstream>

namespace hanu::test {
namespace {

// Each test gets its own BuiltPrograms and builds one window, 창0. It holds 이름표1, whose caption the
// replay scripts check, and 버튼1, whose click event runs the Hanu lines under test.
class DialogsAndLists : public ::testing::Test {
protected:
    BuiltPrograms programs;

    // Returns what programs.build gives for that window. The text in more goes before the label
    // and button, so tests use it to add dialogs or controls that the click lines reach by name.
    std::string program(const std::vector<std::string>& clickLines, const std::string& more = {}) {
        return programs.build({WindowText("창0", more + Object("TQVLabel", "이름표1", 8, 8, {}, 300, 20) +
                                                   Object("TQVBitBtn", "버튼1", 8, 100,
                                                          EventProperty("QVOnClick", clickLines)))});
    }
};

TEST_F(DialogsAndLists, DialogObjectsTakeTheReplaysAnswers) {
    const std::string built = program(
        {"진리: 파일, 색, 글;",
         "파일관리창1.파일종류 := \"글|*.txt|모두|*.*\";",
         "파일 := 파일관리창1.보여(ㅇㅈ열기);",
         "색 := 색상창1.보여;",
         "글 := 글꼴창1.보여;",
         "이름표1.글꼴 := 글꼴창1.글꼴;",
         "이름표1.제목 := 파일관리창1.파일명 + \"/\" + 수문(파일관리창1.파일들.줄수) + \"/\" + 수문(색상창1.색상) + "
         "\"/\" + 글꼴창1.글꼴.이름 + \"/\" + 수문(이름표1.글꼴.크기);",
         "만일 (색) 이름표1.제목 := 이름표1.제목 + \"/색\";",
         "만일 (글) 이름표1.제목 := 이름표1.제목 + \"/글\";"},
        Object("TQVOSDialog", "파일관리창1", 200, 8) + Object("TQVColorDialog", "색상창1", 240, 8) +
            Object("TQVFontDialog", "글꼴창1", 280, 8));
    // Answers are taken in order, three per click. The first click takes the file, 255 and a
    // cancelled font; the second takes a cancelled file, 65280 and Sans 17 bold. The expected
    // caption shows that a cancelled file dialog keeps the name and the single file chosen before,
    // while 색 and 글 are true only for dialogs that were answered.
    const ProgramRun run = programs.run(built, "answer /tmp/가.txt\n"
                                               "answer 255\n"
                                               "answer 취소\n"
                                               "click 창0.버튼1\n"
                                               "answer 취소\n"
                                               "answer 65280\n"
                                               "answer Sans, 17, 굵게\n"
                                               "click 창0.버튼1\n"
                                               "expect 창0.이름표1.제목 /tmp/가.txt/1/65280/Sans/17/색/글\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);

    // A dialog with no queued answer cannot run.
    const ProgramRun unanswered = programs.run(built, "click 창0.버튼1\n");
    EXPECT_EQ(unanswered.exitCode, 3) << Joined(unanswered.lines);
}

TEST_F(DialogsAndLists, FolderDialogsGiveTheChosenFolderOrNothing) {
    const std::string built = program({"이름표1.제목 := 폴더선택창보여(참) + \"/\" + 폴더선택창보여줘(거짓, \"고르기\", \"/tmp\") + \"끝\";"});
    // The first dialog takes /tmp/가 and the second is cancelled, giving an empty text, so the
    // caption is "/tmp/가" + "/" + "" + "끝".
    const ProgramRun run = programs.run(built, "answer /tmp/가\n"
                                               "answer 취소\n"
                                               "click 창0.버튼1\n"
                                               "expect 창0.이름표1.제목 /tmp/가/끝\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
}

TEST_F(DialogsAndLists, AComboBoxFiresItsDropDownEventAsTheListOpens) {
    const std::string built =
        program({";"}, Object("TQVComboBox", "콤보1", 8, 40,
                              "    Items.Strings = (\n      '하나')\n" +
                                  EventProperty("QVOnDropDown", {"이름표1.제목 := 이름표1.제목 + \"펼침\";"}),
                              120, 24));
    // F4 opens the list, which fires QVOnDropDown once, and Escape closes it again; the event's
    // trace line is checked below.
    const ProgramRun run = programs.run(built, "key 창0.콤보1 F4\nkey 창0.콤보1 Escape\nexpect 창0.이름표1.제목 펼침\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    EXPECT_TRUE(run.printed("창0.콤보1(콤보박스를 펼칠때)")) << Joined(run.lines);
}

TEST_F(DialogsAndLists, TextListsTakeTheirArgumentFormsAndFiles) {
    const std::string saved = programs.dir.file("목록.txt");
    {
        // The file mixes CRLF, CR and LF endings, and each ends a line, so it reads as the three
        // lines 가=1, b=2 and c.
        std::ofstream(programs.dir.file("읽을.txt"), std::ios::binary) << cp949("가=1\r\nb=2\rc\n");
    }
    const std::string built = program(
        {"ㅎ문자열: 목록, 다른;",
         "목록.파일읽어(\"" + programs.dir.file("읽을.txt") + "\");",
         "목록.추가(\"끝\");",
         "목록.이동(3, 0);",
         "목록.줄위치바꿔(1, 2);",
         "다른.할당해(목록);",
         "다른.문자내용추가(리스트1.내용);",
         "리스트1.내용 := 다른;",
         "목록.파일저장해(\"" + saved + "\");",
         "이름표1.제목 := 목록.값(\"B\") + \"|\" + 목록.이름(2) + \"|\" + "
         "수문(목록.이름위치(\"가\")) + \"|\" + 수문(리스트1.내용.줄수);",
         "만일 (다른.내용같니(리스트1.내용)) 이름표1.제목 := 이름표1.제목 + \"|같음\";",
         "이름표1.제목 := 목록.부분문자(9);"},
        Object("TQVListBox", "리스트1", 8, 40, "    Items.Strings = (\n      '하나')\n", 120, 50));
    // Traced: 추가 gives 가=1,b=2,c,끝; 이동(3,0) gives 끝,가=1,b=2,c; 줄위치바꿔(1,2) gives 끝,b=2,가=1,c. 다른
    // copies it and adds 하나 from 리스트1, making 5 lines that then replace 리스트1's items. 값("B") finds
    // b=2 despite the case, 이름(2) is 가 and 이름위치("가") is 2.
    const ProgramRun run = programs.run(built, "click 창0.버튼1\n"
                                               "expect 창0.이름표1.제목 2|가|2|5|같음\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    // 부분문자(9) lies past the four lines, so its error is printed and the caption keeps the value
    // checked above, while the run still exits with 0.
    EXPECT_TRUE(run.printed("배열범위를 벗어났습니다")) << Joined(run.lines);

    // The file is written in CP949 with every line ended by CRLF, in the order left after the move
    // and the swap.
    EXPECT_EQ(readFileBytes(saved), cp949("끝\r\nb=2\r\n가=1\r\nc\r\n"));
}

} // namespace
} // namespace hanu::test
