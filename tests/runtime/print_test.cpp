// Printing from a built program: the print dialog object's job drawn page by page, and a
// window's client area, written into the PDF file the replay names, and read back.
#include "run_fixture.h"

#include <gtest/gtest.h>

namespace hanu::test {
namespace {

// The job runs between 준비해 and 마무리해: 인쇄여부 is false before 준비해 and true after it, 용지바꿔 starts the
// second page so 용지수 is 2, and the expected paper is taller than it is wide.
TEST(Printing, AJobPrintsItsPagesIntoThePdfFileChosen) {
    BuiltPrograms programs;
    // 보여 takes the replay's next answer: a file path accepts the dialog and names the PDF, 취소
    // cancels it. After 마무리해 the call 문자인쇄해 fails with 인쇄를 준비하지 않았습니다 and the handler stops there,
    // since the caption keeps r and never becomes 안 옴.
    const std::string window = WindowText(
        "창0",
        Object("TQVPrintDialog", "인쇄창1", 300, 8) + Object("TQVLabel", "이름표1", 8, 8) +
            Object("TQVBitBtn", "버튼1", 8, 100,
                   EventProperty("QVOnClick",
                                 {"문자: r;", "인쇄창1.제목 := \"시험\";", "만일 (인쇄창1.인쇄여부 = 거짓) r := \"대기 \";",
                                  "만일 (인쇄창1.보여) {", "인쇄창1.준비해;", "인쇄창1.문자인쇄해(10, 10, \"첫 쪽\");",
                                  "인쇄창1.배경.사각그려(20, 40, 120, 90);",
                                  "만일 (인쇄창1.인쇄여부) r := r + \"인쇄 \";", "인쇄창1.용지바꿔;",
                                  "인쇄창1.내용정렬양식 := ㄴㅇ중앙;", "인쇄창1.줄간격여부 := 참;",
                                  "인쇄창1.상자글인쇄해(10, 10, 200, 100, \"둘째 쪽의 긴 글은 상자 안에서 줄을 바꿉니다\");",
                                  "r := r + 수문(인쇄창1.용지수);",
                                  "만일 ((인쇄창1.용지폭 > 100) 그리고 (인쇄창1.용지높이 > 인쇄창1.용지폭)) r := r + \" 용지\";",
                                  "인쇄창1.마무리해;", "}", "이름표1.제목 := r;",
                                  "인쇄창1.문자인쇄해(0, 0, \"끝난 뒤\");", "이름표1.제목 := \"안 옴\";"})) +
            Object("TQVBitBtn", "버튼2", 100, 100,
                   EventProperty("QVOnClick", {"만일 (인쇄창1.보여 = 거짓) 이름표1.제목 := \"취소\";"})));
    const std::string program = programs.build({window});
    // The first answer line hands this path to the dialog's 보여.
    const std::string pdf = programs.dir.file("out.pdf");
    const ProgramRun run = programs.run(program, "answer " + pdf +
                                                     "\nclick 창0.버튼1\n"
                                                     "expect 창0.이름표1.제목 대기 인쇄 2 용지\n"
                                                     "answer 취소\nclick 창0.버튼2\n"
                                                     "expect 창0.이름표1.제목 취소\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    EXPECT_TRUE(run.printed("인쇄를 준비하지 않았습니다")) << Joined(run.lines);
    const std::string printed = readFileBytes(pdf);
    ASSERT_TRUE(printed.starts_with("%PDF")) << printed.substr(0, 20);
    // Two pages: the one begun by 준비해 and the one begun by 용지바꿔.
    EXPECT_EQ(PdfPageCount(printed), 2);
    EXPECT_NE(printed.find("/MediaBox"), std::string::npos);
    EXPECT_NE(printed.find("/Title (\xFE\xFF"), std::string::npos); // the job's name, in UTF-16
}

// 창0.인쇄양식 starts at 1 and ㅇㅇ화면비례 sets it to 2; 인쇄해 then writes the client area as one image on one
// page of the chosen PDF.
TEST(Printing, AWindowPrintsItsClientAreaScaledAsItsPrintScaleSays) {
    BuiltPrograms programs;
    const std::string window = WindowText(
        "창0", Object("TQVLabel", "이름표1", 8, 8) +
                  Object("TQVBitBtn", "버튼1", 8, 100,
                         EventProperty("QVOnClick", {"창0.인쇄양식 := ㅇㅇ화면비례;", "창0.인쇄해;"})));
    const std::string program = programs.build({window});
    const std::string pdf = programs.dir.file("window.pdf");
    const ProgramRun run = programs.run(program, "expect 창0.인쇄양식 1\n"
                                                 "answer " + pdf +
                                                     "\nclick 창0.버튼1\n"
                                                     "expect 창0.인쇄양식 2\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    const std::string printed = readFileBytes(pdf);
    ASSERT_TRUE(printed.starts_with("%PDF")) << printed.substr(0, 20);
    EXPECT_EQ(PdfPageCount(printed), 1);
    EXPECT_NE(printed.find("/Subtype /Image"), std::string::npos);
    EXPECT_NE(printed.find("/Title (\xFE\xFF"), std::string::npos); // the window's caption
}

} // namespace
} // namespace hanu::test
