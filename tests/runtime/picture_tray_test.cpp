// The picture box's image operations and printing, the multi-button and the drawing board in
// built programs, driven by replay scripts.
#include "run_fixture.h"

#include <gtest/gtest.h>

namespace hanu::test {
namespace {

// A colour number as the language writes it (red in the low byte).
std::string ColorNumber(int r, int g, int b) { return std::to_string(r + g * 256 + b * 65536); }

std::string Button(const std::string& name, int left, const std::vector<std::string>& text) {
    return Object("TQVBitBtn", name, left, 200, EventProperty("QVOnClick", text));
}

TEST(PictureBoxOperations, ChangeThePictureAndShowTheResult) {
    BuiltPrograms programs;
    const std::string window = WindowText(
        "창0",
        Object("TQVMulImage", "그림판1", 8, 8, {}, 40, 30) + Object("TQVLabel", "이름표1", 8, 100, {}, 300) +
            Button("버튼1", 8,
                   {"ㅎ배경: 캔버스;", "ㅎ비트맵: 그림;", "문자: r;", "캔버스 := 그림판1.배경;",
                    "캔버스.붓.색상 := RGB(200, 100, 50);", "캔버스.사각칠해(0, 0, 40, 30);",
                    // Inverted, darkened by 60, red flipped.
                    "그림판1.보색효과;", "r := 수문(캔버스.점제어(1, 1));", "그림판1.명도조절해(-60);",
                    "r := r + \"/\" + 수문(캔버스.점제어(1, 1));", "그림판1.점배타(RGB(255, 0, 0));",
                    "r := r + \"/\" + 수문(캔버스.점제어(1, 1));",
                    // Another picture added where it overlaps: its right half stays.
                    "그림.폭 := 20;", "그림.높이 := 30;", "그림.배경.붓.색상 := RGB(10, 10, 10);",
                    "그림.배경.사각칠해(0, 0, 20, 30);", "그림판1.그림더해(그림);",
                    "r := r + \"/\" + 수문(캔버스.점제어(1, 1)) + \"/\" + 수문(캔버스.점제어(30, 1));",
                    // The diagonal mirror turns 40 × 30 into 30 × 40.
                    "그림판1.거울보여(ㄱㅇ대각);", "r := r + \"/\" + 수문(그림판1.그림.폭) + \"x\" + 수문(그림판1.그림.높이);",
                    "그림판1.모자이크(4);", "그림판1.침식시켜(1);", "그림판1.잔상보여(ㅂㅎ동, 3);", "그림판1.조각해(ㅂㅎ북);",
                    "r := r + \"/\" + 수문(캔버스.점제어(5, 5));", "이름표1.제목 := r;"}) +
            Button("버튼3", 200, {"그림판1.지워;", "그림판1.보색효과;", "그림판1.모자이크(3);", "이름표1.제목 := \"빈\";"}));
    const std::string program = programs.build({window});
    // Inverted: (55, 155, 205); darker: (0, 95, 145); red flipped: (255, 95, 145); added
    // (10, 10, 10): (255, 105, 155) where the other picture lies. An even picture embosses to 128.
    const ProgramRun run =
        programs.run(program, "click 창0.버튼1\nexpect 창0.이름표1.제목 " + ColorNumber(55, 155, 205) + "/" +
                                  ColorNumber(0, 95, 145) + "/" + ColorNumber(255, 95, 145) + "/" +
                                  ColorNumber(255, 105, 155) + "/" + ColorNumber(255, 95, 145) + "/30x40/" +
                                  ColorNumber(128, 128, 128) +
                                  "\nclick 창0.버튼3\nexpect 창0.이름표1.제목 빈\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    // An empty picture is left alone.
    EXPECT_FALSE(run.printed("<<창0.버튼3(클릭했을때)")) << Joined(run.lines);
}

TEST(PictureBoxOperations, PrintingWritesThePictureIntoTheChosenPdf) {
    BuiltPrograms programs;
    const std::string window =
        WindowText("창0", Object("TQVMulImage", "그림판1", 8, 8, {}, 40, 30) +
                              Button("버튼1", 8,
                                     {"그림판1.배경.붓.색상 := RGB(0, 0, 255);", "그림판1.배경.사각칠해(0, 0, 40, 30);",
                                      "그림판1.인쇄해(400, 300);"}));
    const std::string program = programs.build({window});
    const std::string pdf = programs.dir.file("picture.pdf");
    const ProgramRun run = programs.run(program, "answer " + pdf + "\nclick 창0.버튼1\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    const std::string printed = readFileBytes(pdf);
    ASSERT_TRUE(printed.starts_with("%PDF")) << printed.substr(0, 20);
    EXPECT_EQ(PdfPageCount(printed), 1);
    EXPECT_NE(printed.find("/Subtype /Image"), std::string::npos);
}

TEST(MultiButtons, GroupsToggleAndTheProgramReadsAndWritesTheLook) {
    BuiltPrograms programs;
    const std::string group = "    GroupIndex = 1\n";
    const std::string window = WindowText(
        "창0",
        Object("TQVMultiBtn", "멀티버튼1", 8, 8, group + "    Caption = '하나'\n", 80, 30) +
            Object("TQVMultiBtn", "멀티버튼2", 100, 8, group + "    Caption = '둘'\n", 80, 30) +
            Object("TQVMultiBtn", "멀티버튼3", 200, 8,
                   EventProperty("QVOnClick", {"이름표1.제목 := 이름표1.제목 + \"+\";"}), 80, 30) +
            Object("TQVLabel", "이름표1", 8, 100, {}, 300) +
            Button("버튼1", 8,
                   {"멀티버튼2.모든버튼해제 := 참;", "멀티버튼3.눌러;", "멀티버튼3.그림위치 := ㄱㅇ상;",
                    "멀티버튼3.중간여백 := 7;", "멀티버튼3.그림여백 := 2;", "멀티버튼3.그림분할 := 9;",
                    "멀티버튼3.버튼양식 := ㅂㅇ타원형;", "멀티버튼3.클릭소리 := \"딸깍.wav\";", "멀티버튼3.반복클릭 := 참;",
                    "멀티버튼3.제목색보정 := 참;", "멀티버튼3.그림.폭 := 32;", "멀티버튼3.그림.높이 := 16;",
                    "멀티버튼3.글꼴.크기 := 20;",
                    "이름표1.제목 := 이름표1.제목 + 수문(멀티버튼3.중간여백) + \"/\" + "
                    "수문(멀티버튼3.그림여백) + \"/\" + 수문(멀티버튼3.그림분할) + \"/\" + "
                    "멀티버튼3.클릭소리 + \"/\" + 수문(멀티버튼3.그림.폭) + \"/\" + 수문(멀티버튼3.글꼴.크기);",
                    "만일 (멀티버튼3.반복클릭 그리고 멀티버튼3.제목색보정 그리고 멀티버튼1.모든버튼해제) 이름표1.제목 := "
                    "이름표1.제목 + \"/참\";",
                    "만일 ((멀티버튼3.그림위치 = ㄱㅇ상) 그리고 (멀티버튼3.버튼양식 = ㅂㅇ타원형)) 이름표1.제목 := "
                    "이름표1.제목 + \"/상/타원\";"}) +
            Button("버튼2", 100, {"멀티버튼3.눌림여부 := 참;", "멀티버튼1.눌림여부 := 참;", "멀티버튼1.반번호 := 0;"}));
    const std::string program = programs.build({window});
    const ProgramRun run = programs.run(
        program,
        // One of the group down at a time; the down one stays down until all up is allowed.
        "click 창0.멀티버튼1\nexpect 창0.멀티버튼1.눌림여부 참\n"
        "click 창0.멀티버튼2\nexpect 창0.멀티버튼1.눌림여부 거짓\nexpect 창0.멀티버튼2.눌림여부 참\n"
        "click 창0.멀티버튼2\nexpect 창0.멀티버튼2.눌림여부 참\n"
        // A plain button never stays down; its click fires.
        "click 창0.멀티버튼3\nexpect 창0.멀티버튼3.눌림여부 거짓\nexpect 창0.이름표1.제목 +\n"
        "click 창0.버튼1\nexpect 창0.이름표1.제목 ++7/2/4/딸깍.wav/32/20/참/상/타원\n"
        "click 창0.멀티버튼2\nexpect 창0.멀티버튼2.눌림여부 거짓\n"
        // Put down by the program: only a grouped button; leaving the group puts it up.
        "click 창0.버튼2\nexpect 창0.멀티버튼3.눌림여부 거짓\nexpect 창0.멀티버튼1.반번호 0\n"
        "expect 창0.멀티버튼1.눌림여부 거짓\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
}

TEST(DrawingBoard, WithoutATrayItHidesNoWindowAndTheProgramStillEnds) {
    BuiltPrograms programs;
    const std::string red = programs.dir.file("red.bmp");
    const std::string tray = programs.dir.file("tray.bmp");
    const std::string window = WindowText(
        "창0", Object("TQVPowCvs", "화판1", 300, 8) + Object("TQVLabel", "이름표1", 8, 100, {}, 400) +
                  Button("버튼1", 8,
                         {"ㅎ배경: 캔버스;", "ㅎ비트맵: 그림;", "ㅎ비트맵: 읽은그림;", "문자: r;", "화판1.트래이보기 := 참;",
                          "화판1.트래이만보기 := 참;", "화판1.좌측팝업 := 참;", "화판1.풍선말 := \"하누\";",
                          "그림.폭 := 16;", "그림.높이 := 12;", "그림.배경.붓.색상 := RGB(255, 0, 0);",
                          "그림.배경.사각칠해(0, 0, 16, 12);", "그림.파일저장해(\"" + red + "\");",
                          // A spare icon read from a file becomes the tray icon.
                          "화판1.아이콘3.파일읽어(\"" + red + "\");", "화판1.트래이 := 화판1.아이콘3;",
                          "화판1.트래이.파일저장해(\"" + tray + "\");", "읽은그림.파일읽어(\"" + tray + "\");",
                          "캔버스 := 화판1.앞면;", "캔버스.붓.색상 := RGB(0, 0, 255);", "캔버스.사각칠해(0, 0, 10, 10);",
                          "r := 화판1.풍선말 + \"/\" + 수문(읽은그림.폭) + \"x\" + 수문(읽은그림.높이) + \"/\" + "
                          "수문(캔버스.점제어(5, 5)) + \"/\" + 수문(캔버스.점제어(20, 20));",
                          "만일 ((화판1.뒷면.폭 = 화면폭) 그리고 (화판1.앞면.높이 = 화면높이)) r := r + \"/화면\";",
                          "만일 (화판1.트래이보기 그리고 화판1.트래이만보기 그리고 화판1.좌측팝업) r := r + \"/참\";",
                          "캔버스.다시그려;", "r := r + \"/\" + 수문(캔버스.점제어(5, 5));", "이름표1.제목 := r;"}));
    const std::string program = programs.build({window});
    // The front canvas is see-through where nothing is drawn (colour 0 with no alpha reads 0).
    const ProgramRun run = programs.run(program, "click 창0.버튼1\nexpect 창0.이름표1.제목 하누/16x12/" +
                                                     ColorNumber(0, 0, 255) +
                                                     "/0/화면/참/0\nexpect 창0.보이니 참\nclose 창0\nwait 500\n"
                                                     // The program has ended: this line never runs.
                                                     "expect 창0.이름표1.제목 없음\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
}

} // namespace
} // namespace hanu::test
