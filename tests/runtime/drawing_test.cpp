// Drawing in built programs, driven by replay scripts: canvases of picture boxes and windows,
// pens, brushes and fonts, bitmaps saved to files that the test reads back, the reference
// and copy rules of auxiliary objects, and the window's paint event.
#include "run_fixture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

namespace hanu::test {
namespace {

// Builds 창0 with a 40 × 30 picture box 그림판1, the label 이름표1 whose caption the scripts check, and
// 버튼1 running the lines under test. The text in more goes in front of them, so tests add a window
// event there.
class Drawing : public ::testing::Test {
protected:
    BuiltPrograms programs;

    std::string program(const std::vector<std::string>& clickLines, const std::string& more = {}) {
        return programs.build({WindowText("창0", more + Object("TQVMulImage", "그림판1", 8, 8, {}, 40, 30) +
                                                   Object("TQVLabel", "이름표1", 8, 60) +
                                                   Object("TQVBitBtn", "버튼1", 8, 100,
                                                          EventProperty("QVOnClick", clickLines)))});
    }
    // Path of a file in the test's folder as a QString, so QImage can load or save it.
    QString saved(const std::string& name) const { return QString::fromStdString(programs.dir.file(name)); }
};

TEST_F(Drawing, APictureBoxCanvasDrawsIntoThePictureThatIsSaved) {
    const std::string out = programs.dir.file("out.png");
    const std::string built = program({
        "ㅎ배경: 캔버스;",
        "캔버스 := 그림판1.배경;",
        "캔버스.붓.색상 := RGB(255, 0, 0);",
        "캔버스.사각칠해(0, 0, 40, 30);",
        "캔버스.펜.색상 := RGB(0, 0, 255);",
        "캔버스.펜.폭 := 1;",
        "캔버스.펜이동(0, 29);",
        "캔버스.선그려(40, 29);",
        "캔버스.붓.양식 := ㅂㅇ무효과;",
        "캔버스.사각그려(10, 5, 20, 10);",
        "캔버스.점제어(39, 0, RGB(0, 255, 0));",
        "그림판1.그림.파일저장해(\"" + out + "\");",
        "이름표1.제목 := 수문(캔버스.점제어(5, 5, -1)) + \"/\" + 수문(캔버스.폭) + \"x\" + 수문(캔버스.높이);",
    });
    // 점제어 with colour -1 reads a pixel instead of setting it. (5, 5) lies in the red fill, so it
    // gives 255, and the canvas has the picture box's 40 × 30 size.
    const ProgramRun run = programs.run(built, "click 창0.버튼1\nexpect 창0.이름표1.제목 255/40x30\n");
    ASSERT_EQ(run.exitCode, 0) << Joined(run.lines);

    const QImage image(QString::fromStdString(out));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(40, 30));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(255, 0, 0));
    // The pen moved to (0, 29) and drew to (40, 29) with width 1, so the line runs along the
    // bottom row.
    EXPECT_EQ(image.pixelColor(20, 29), QColor(0, 0, 255)) << "the line to (40, 29)";
    EXPECT_EQ(image.pixelColor(39, 0), QColor(0, 255, 0)) << "a pixel set by 점제어";
    // The outline covers exactly 20 × 10 pixels at (10, 5); a brush without style leaves the inside.
    EXPECT_EQ(image.pixelColor(10, 5), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(29, 14), QColor(0, 0, 255));
    // (30, 15) is just past the outline's last pixel (29, 14), and (15, 10) lies inside it, so
    // both keep the red fill.
    EXPECT_EQ(image.pixelColor(30, 15), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(15, 10), QColor(255, 0, 0));
}

TEST_F(Drawing, PicturePropertiesAreReferencesAndAssignmentsCopy) {
    const std::string built = program({
        "ㅎ비트맵: 그림, 복사본;",
        "그림 := 그림판1.그림;",          // refers to the picture inside the box
        "복사본.폭 := 10;",
        "복사본.높이 := 12;",
        "그림판1.그림 := 복사본;",        // copies the bitmap into the box
        "복사본.폭 := 3;",                // the box keeps its own copy
        "그림.배경.점제어(1, 1, RGB(1, 2, 3));",
        "이름표1.제목 := 수문(그림.폭) + \"x\" + 수문(그림.높이) + \"/\" + 수문(그림판1.그림.폭) + \"/\" + "
        "수문(그림판1.배경.점제어(1, 1, -1)) + \"/\" + 수문(복사본.배경.점제어(1, 1, -1));",
    });
    // 197121 is RGB(1, 2, 3) as 1 + 2·256 + 3·65536. It was set through 그림 and is read through
    // 그림판1.배경, so 그림 shares the box's picture. 10 is the copy's width, still 10 after 복사본.폭 became
    // 3. 16777215 is the pixel 복사본 itself still holds.
    const ProgramRun run =
        programs.run(built, "click 창0.버튼1\nexpect 창0.이름표1.제목 10x12/10/197121/16777215\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
}

TEST_F(Drawing, BitmapsLoadDrawAndReportFileErrors) {
    // A solid blue 6 × 4 bitmap saved as BMP, which the program loads.
    QImage source(6, 4, QImage::Format_RGB32);
    source.fill(QColor(0, 0, 255));
    ASSERT_TRUE(source.save(saved("in.bmp")));
    const std::string built = program({
        "ㅎ비트맵: 그림;",
        "그림.파일읽어(\"" + programs.dir.file("in.bmp") + "\");",
        "그림판1.배경.그려(2, 3, 그림);",
        "그림판1.배경.펼쳐그려(20, 0, 12, 8, 그림);",
        "그림판1.그림.파일저장해(\"" + programs.dir.file("out.bmp") + "\");",
        "이름표1.제목 := 수문(그림.폭) + \"x\" + 수문(그림.높이);",
        "그림.파일읽어(\"" + programs.dir.file("없는파일.png") + "\");",
        "이름표1.제목 := \"안 옴\";",
    });
    // Reading the missing file is an error that ends the click event, so "안 옴" is never set and
    // the caption keeps 6x4.
    const ProgramRun run = programs.run(built, "click 창0.버튼1\nexpect 창0.이름표1.제목 6x4\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    EXPECT_TRUE(run.printed("파일을 읽거나 쓸 수 없습니다")) << Joined(run.lines);

    const QImage out(saved("out.bmp"));
    ASSERT_EQ(out.size(), QSize(40, 30));
    // Drawn at (2, 3), the 6 × 4 picture covers x 2 to 7 and y 3 to 6, so (7, 6) is its last pixel
    // and (8, 7) is outside it.
    EXPECT_EQ(out.pixelColor(2, 3), QColor(0, 0, 255));
    EXPECT_EQ(out.pixelColor(7, 6), QColor(0, 0, 255));
    EXPECT_NE(out.pixelColor(8, 7), QColor(0, 0, 255));
    // 펼쳐그려 at (20, 0) with size 12 × 8 fills x 20 to 31 and y 0 to 7, so (31, 7) is its last
    // pixel.
    EXPECT_EQ(out.pixelColor(31, 7), QColor(0, 0, 255)) << "stretched to 12 × 8";
}

TEST_F(Drawing, PenBrushAndFontPropertiesReadBackAndCopy) {
    const std::string built = program({
        "ㅎ펜: 펜;",
        "펜.색상 := RGB(10, 20, 30);",
        "펜.폭 := 3;",
        "그림판1.배경.펜 := 펜;",
        "펜.폭 := 7;",
        "버튼1.글꼴.크기 := 15;",
        "이름표1.글꼴 := 버튼1.글꼴;",
        "버튼1.글꼴.크기 := 9;",
        "이름표1.제목 := 수문(그림판1.배경.펜.색상) + \"/\" + 수문(그림판1.배경.펜.폭) + \"/\" + "
        "수문(이름표1.글꼴.크기) + \"/\" + 수문(버튼1.글꼴.크기);",
    });
    // 1971210 is RGB(10, 20, 30) as 10 + 20·256 + 30·65536. The canvas pen keeps width 3 and the
    // label's font keeps size 15, so assigning a pen or a font copies it rather than sharing it.
    const ProgramRun run =
        programs.run(built, "click 창0.버튼1\nexpect 창0.이름표1.제목 1971210/3/15/9\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
}

TEST_F(Drawing, AWindowCanvasKeepsItsDrawingAndThePaintEventDrawsOnIt) {
    const std::string built = program(
        {"이름표1.제목 := 수문(창0.배경.점제어(2, 2, -1)) + \"/\" + 수문(창0.배경.점제어(50, 2, -1));",
         "창0.배경.붓.색상 := RGB(0, 0, 255);", "창0.배경.사각칠해(48, 0, 5, 5);"},
        EventProperty("QVOnPaint", {"창0.배경.붓.색상 := RGB(0, 255, 0);", "창0.배경.사각칠해(0, 0, 5, 5);"}));
    // On the first click, (2, 2) already holds the green the paint event drew, 65280, and (50, 2)
    // reads 0 because the blue fill comes after the read. The second click reads that blue,
    // 16711680 = 255·65536, so the window canvas keeps its drawing between events.
    const ProgramRun run = programs.run(built, "click 창0.버튼1\n"
                                               "expect 창0.이름표1.제목 65280/0\n"
                                               "click 창0.버튼1\n"
                                               "expect 창0.이름표1.제목 65280/16711680\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    EXPECT_TRUE(run.printed("창0(그려질때)")) << Joined(run.lines);
}

TEST_F(Drawing, DialogsAreRefusedInThePaintEvent) {
    const std::string built = program({";"}, EventProperty("QVOnPaint", {"문자창보여(\"그리는 중\");"}));
    // Waiting lets the window paint, so the paint event runs without any click.
    const ProgramRun run = programs.run(built, "wait 50\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    // The error names the event and its first line, and the run still exits with 0.
    EXPECT_TRUE(run.printed("그리기 사건에서는 대화창을 열 수 없습니다<<창0(그려질때)의 1번째줄명령>>")) << Joined(run.lines);
}

TEST_F(Drawing, CopyingACanvasFollowsItsCopyMode) {
    const std::string built = program({
        "ㅎ비트맵: 원본, 대상;",
        "원본.폭 := 4;",
        "원본.높이 := 4;",
        "원본.배경.붓.색상 := RGB(255, 0, 0);",
        "원본.배경.사각칠해(0, 0, 4, 4);",
        "대상.폭 := 4;",
        "대상.높이 := 4;",
        "대상.배경.붓.색상 := RGB(255, 255, 0);",
        "대상.배경.사각칠해(0, 0, 4, 4);",
        "대상.배경.배경그려(0, 0, 1, 4, 원본.배경, 0, 0, 1, 4);", // a new canvas copies
        "대상.배경.그리기양식 := ㄱㅇ원배타조합;",
        "대상.배경.배경그려(1, 0, 1, 4, 원본.배경, 0, 0, 1, 4);",
        "대상.배경.붓.색상 := RGB(0, 0, 255);",
        "대상.배경.그리기양식 := ㄱㅇ원무늬복사;",
        "대상.배경.배경그려(2, 0, 1, 4, 원본.배경, 0, 0, 1, 4);",
        "대상.배경.그리기양식 := ㄱㅇ검정;",
        "대상.배경.배경그려(3, 0, 1, 4, 원본.배경, 0, 0, 1, 4);",
        "이름표1.제목 := 수문(대상.배경.점제어(0, 1, -1)) + \" \" + 수문(대상.배경.점제어(1, 1, -1)) + \" \" + "
        "수문(대상.배경.점제어(2, 1, -1)) + \" \" + 수문(대상.배경.점제어(3, 1, -1));",
    });
    // Red over yellow: copied, exclusive-or (green), the brush as the pattern (blue), black.
    const ProgramRun run = programs.run(built, "click 창0.버튼1\nexpect 창0.이름표1.제목 255 65280 16711680 0\n");
    // Yellow is 65535 and red is 255, so their exclusive-or is 65280. The brush blue is 16711680.
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
}

TEST_F(Drawing, AnErrorInThePaintEventIsShownAfterThePaint) {
    // The paint fails once 고장 is set; its box is shown once the paint is over, the event
    // disabled until it closes, and "이 사건 멈춤" on it stops the paint event for good.
    const std::string built = programs.build(
        {WindowText("창0", EventProperty("QVOnPaint", {"실수: a;", "만일 (고장) {", "  횟수 := 횟수 + 1;", "  a := 1 / a;", "}"}) +
                               Object("TQVLabel", "이름표1", 8, 60) +
                               Object("TQVBitBtn", "버튼1", 8, 100, EventProperty("QVOnClick", {"고장 := 참;", "창0.갱신해;"})) +
                               Object("TQVBitBtn", "버튼2", 100, 100,
                                      EventProperty("QVOnClick", {"창0.갱신해;", "같이실행해;", "이름표1.제목 := 수문(횟수);"})))},
        "진리: 고장;\n실수: 횟수;\n");
    // HANURUN_TRACE=1 is set in the program's environment. The answer is queued before the clicks,
    // for the error box that appears when the paint fails after 버튼1 sets 고장. After that answer,
    // the repaint and 같이실행해 in 버튼2 run no paint, so 횟수 stays 1.
    const ProgramRun run = programs.runWith(built, "HANURUN_TRACE=1", "answer 이 사건 멈춤\n"
                                                                     "click 창0.버튼1\n"
                                                                     "wait 100\n"
                                                                     "click 창0.버튼2\n"
                                                                     "expect 창0.이름표1.제목 1\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
}

} // namespace
} // namespace hanu::test
