// The sample projects built with hanuc and driven by replay scripts as a user would drive
// them: the greeting greets, the calculator computes through its buttons and its user
// functions, the clock ticks and its button stops and restarts it, the text editor saves,
// opens and asks before closing over unsaved changes, the drawing program draws with the
// mouse in the chosen colour and width and saves the picture, the media player opens a sound
// through the file dialog, steps, plays, pauses, stops and changes the volume, and the file
// browser shows a typed folder, tells a chosen file's size and opens it.
#include "run_fixture.h"

#include "support/cp949.h"
#include "support/media_files.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <fstream>

namespace hanu::test {
namespace {

// A sample project and the replay that drives it; RunAsBuiltPrograms runs each pair in turn.
struct Sample {
    const char* project; // under the build tree's examples folder
    // One replay command per line: each expect names window.object.member and the text it must
    // read, and each answer line comes before the action whose dialog or message takes it.
    const char* replay;
};

// Builds the example projects directly with hanuc build, not through BuiltPrograms::build, and
// runs them with BuiltPrograms::run.
class Samples : public ::testing::Test {
protected:
    // The program path is hanuc's whole output with trailing line breaks removed, so this expects
    // the build to print only that path; with 2>&1 any message would end up in the returned text.
    std::string build(const std::string& project) {
        // Every build in one test goes into the same bin folder of the fixture's temporary
        // directory.
        const std::string out = programs.dir.file("bin");
        const CommandResult built =
            runCommand("'" + hanucPath() + "' build '" + examplePath(project) + "' --out '" + out + "' 2>&1");
        EXPECT_EQ(built.exitCode, 0) << built.output;
        std::string path = built.output;
        while (!path.empty() && path.back() == '\n')
            path.pop_back();
        return path;
    }
    BuiltPrograms programs;
};

TEST_F(Samples, RunAsBuiltPrograms) {
    // The greeting first refuses an empty name; the calculator's 12 + 30 shows 42, and the answer
    // 확인 given before 같음 dismisses the message for 7 divided by 0, after which the display reads
    // 0; the clock, after 1.1 seconds, is running, and its button stops it under the caption 다시 시작
    // and restarts it.
    const Sample samples[] = {
        {"greeting/인사.qvp", "click 창0.인사버튼\n"
                              "expect 창0.인사말.제목 먼저 이름을 적어 주세요.\n"
                              "type 창0.이름칸 하누\n"
                              "click 창0.인사버튼\n"
                              "expect 창0.인사말.제목 안녕하세요, 하누님! 하누에 오신 것을 환영합니다.\n"},
        {"calculator/계산기.qvp", "click 창0.숫자1\nclick 창0.숫자2\nclick 창0.더하기\n"
                                  "click 창0.숫자3\nclick 창0.숫자0\nclick 창0.같음\n"
                                  "expect 창0.화면.제목 42\n"
                                  "click 창0.숫자7\nclick 창0.나누기\nclick 창0.숫자0\n"
                                  "answer 확인\n"
                                  "click 창0.같음\n"
                                  "expect 창0.화면.제목 0\n"},
        {"clock/시계.qvp", "wait 1100\n"
                           "expect 창0.초시계.제어 참\n"
                           "click 창0.멈춤버튼\n"
                           "expect 창0.초시계.제어 거짓\n"
                           "expect 창0.멈춤버튼.제목 다시 시작\n"
                           "click 창0.멈춤버튼\n"
                           "expect 창0.초시계.제어 참\n"
                           "expect 창0.멈춤버튼.제목 멈춤\n"},
    };
    for (const Sample& sample : samples) {
        // The project name leads the failure message, so a failing sample is told apart from the
        // others.
        const ProgramRun run = programs.run(build(sample.project), sample.replay);
        EXPECT_EQ(run.exitCode, 0) << sample.project << "\n" << Joined(run.lines);
        // Only the clock's trace is checked, for its timer event by the exact trace line.
        if (std::string(sample.project).starts_with("clock")) {
            // The clock showed the time when it was made and ticked while it ran.
            const std::vector<std::string> trace = run.trace();
            EXPECT_NE(std::find(trace.begin(), trace.end(), "창0.초시계(시계가 작동될때)"), trace.end()) << Joined(trace);
        }
    }
}

TEST_F(Samples, TheTextEditorSavesOpensAndAsksBeforeLosingChanges) {
    // One path answers both the save dialog and later the open dialog, so opening reads back what
    // was saved: one line, and no pending change.
    const std::string file = programs.dir.file("글.txt");
    // After more typing, closing answered 취소 leaves the window shown; closing again answered 예
    // saves into the opened file and lets the program end.
    const ProgramRun run = programs.run(build("texteditor/글판.qvp"),
                                        "type 창0.메모1 첫 줄\n"
                                        "answer " + file + "\n"
                                        "menu 창0.저장\n"
                                        "expect 창0.상태.제목 글.txt 저장\n"
                                        "menu 창0.새로\n"
                                        "expect 창0.상태.제목 새 글\n"
                                        "answer " + file + "\n"
                                        "menu 창0.열기\n"
                                        "expect 창0.상태.제목 글.txt 1줄\n"
                                        "expect 창0.메모1.변경여부 거짓\n"
                                        "answer Sans, 14\n"
                                        "menu 창0.글꼴\n"
                                        "expect 창0.상태.제목 글꼴 Sans 14\n"
                                        "type 창0.메모1 고친 글\n"
                                        "answer 취소\n"
                                        "close 창0\n"
                                        "expect 창0.보이기 참\n"
                                        "answer 예\n"
                                        "close 창0\n");
    // The file is then searched for the CP949 bytes of the typed text, not its UTF-8.
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    // Closing with 예 saved the changed text into the file it came from.
    EXPECT_NE(readFileBytes(file).find(cp949("고친 글")), std::string::npos) << readFileBytes(file);
}

TEST_F(Samples, TheDrawingProgramDrawsWithTheMouseAndSavesThePicture) {
    const std::string first = programs.dir.file("a.png");
    const std::string second = programs.dir.file("b.png");
    // The first line runs from (10, 10) to (110, 60) with the default pen and is saved to a.png;
    // the colour dialog answered 255 and 굵게, which the status reports as width 5, then draw a
    // horizontal line along y = 100 from x = 10 to 200, saved to b.png.
    const ProgramRun run = programs.run(build("drawing/그림.qvp"),
                                        "expect 창0.상태.제목 새 그림\n"
                                        "drag 창0.그림1 10 10 110 60\n"
                                        "answer " + first + "\n"
                                        "menu 창0.저장\n"
                                        "expect 창0.상태.제목 a.png 저장\n"
                                        "answer 255\n"
                                        "menu 창0.색\n"
                                        "menu 창0.굵게\n"
                                        "expect 창0.상태.제목 펜 굵기 5\n"
                                        "drag 창0.그림1 10 100 200 100\n"
                                        "answer " + second + "\n"
                                        "menu 창0.저장\n");
    // The pictures are loaded only after a run that ended well.
    ASSERT_EQ(run.exitCode, 0) << Joined(run.lines);

    const QImage before(QString::fromStdString(first));
    // An image that failed to load would make every pixel check meaningless, hence the ASSERT.
    ASSERT_FALSE(before.isNull());
    // (300, 300) lies away from both lines.
    EXPECT_EQ(before.pixelColor(300, 300), QColor(Qt::white)) << "a new picture is white";
    // (60, 35) is the midpoint of (10, 10) and (110, 60), so it lies on the first line.
    EXPECT_EQ(before.pixelColor(60, 35), QColor(Qt::black)) << "the first line, drawn with the default pen";
    const QImage after(QString::fromStdString(second));
    ASSERT_FALSE(after.isNull());
    EXPECT_EQ(after.pixelColor(100, 100), QColor(Qt::red)) << "the colour chosen in the colour dialog";
    // Two pixels below the second line's centre, covered only because the pen is 5 wide.
    EXPECT_EQ(after.pixelColor(100, 102), QColor(Qt::red)) << "the wide pen";
    // Drawing and saving again kept the first line under the second.
    EXPECT_EQ(after.pixelColor(60, 35), QColor(Qt::black)) << "the first line is still there";
}

TEST_F(Samples, TheMediaPlayerOpensStepsPlaysPausesAndStops) {
    const std::string sound = programs.dir.file("song.wav");
    // 2500 milliseconds of silence, which the player shows as 2.5초 and as the slider's maximum
    // 2500.
    std::ofstream(sound, std::ios::binary) << SilentWaveFile(2500);
    // Stepping forward moves to 1000 and back to 0; playing shows state 2, pausing state 5 with 쉼;
    // playing on for 3.5 seconds outlasts the file, which ends with 끝, position 0 and the timer
    // off; stopping shows state 1 at position 0.
    const ProgramRun run = programs.run(build("mediaplayer/매체재생.qvp"),
                                        "expect 창0.알림.제목 파일을 여세요\n"
                                        "answer " + sound + "\n"
                                        "click 창0.열기버튼\n"
                                        "expect 창0.알림.제목 song.wav\n"
                                        "expect 창0.위치.제목 0초 / 2.5초\n"
                                        "expect 창0.위치계.최대 2500\n"
                                        "click 창0.앞으로버튼\n"
                                        "expect 창0.매체재생기1.위치 1000\n"
                                        "wait 100\n"
                                        "expect 창0.위치.제목 1초 / 2.5초\n"
                                        "click 창0.뒤로버튼\n"
                                        "expect 창0.매체재생기1.위치 0\n"
                                        "click 창0.재생버튼\n"
                                        "expect 창0.매체재생기1.상태 2\n"
                                        "click 창0.쉬어버튼\n"
                                        "expect 창0.알림.제목 쉼\n"
                                        "expect 창0.매체재생기1.상태 5\n"
                                        "click 창0.재생버튼\n"
                                        "wait 3500\n"
                                        "expect 창0.알림.제목 끝\n"
                                        "expect 창0.매체재생기1.위치 0\n"
                                        "expect 창0.시계1.제어 거짓\n"
                                        "click 창0.재생버튼\n"
                                        "click 창0.멈춤버튼\n"
                                        "expect 창0.알림.제목 멈춤\n"
                                        "expect 창0.매체재생기1.상태 1\n"
                                        "expect 창0.매체재생기1.위치 0\n"
                                        "click 창0.볼륨크게\n"
                                        "click 창0.볼륨크게\n"
                                        "click 창0.볼륨작게\n");
    // Exit code 0 also means timeout did not end the player during its waits.
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    // The volume moved by the buttons, within its 17 levels, without an error.
    EXPECT_FALSE(run.printed("<<")) << Joined(run.lines);
}

// A folder holding one executable script is shown by typing its path and clicking 이동, then the
// script is chosen and opened; the file it leaves proves that opening ran it.
TEST_F(Samples, TheFileBrowserShowsAFolderAndOpensAFile) {
    const std::string top = programs.dir.file("top");
    const std::string opened = programs.dir.file("top/opened.txt");
    // The folder must exist before the script can be written into it.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(top)));
    // The file to open: a program that leaves a mark beside itself when it runs.
    const std::string script = top + "/run.sh";
    // The script writes beside itself through dirname "$0", so the mark lands in top whatever
    // folder the browser starts it from.
    std::ofstream(script) << "#!/bin/sh\necho opened > \"$(dirname \"$0\")/opened.txt\"\n";
    // Read, write and execute for the owner only; the execute bit is what lets opening run it.
    QFile::setPermissions(QString::fromStdString(script), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // View style 3 at the start; after 이동 both views hold top. The 500 ms wait lets the listing
    // fill before the click at (40, 34) picks run.sh, then the only file, as opened.txt appears
    // only once the script runs. The status shows the name, two spaces and the size in bytes read
    // from the script itself.
    const ProgramRun run = programs.run(build("filebrowser/파일탐색.qvp"),
                                        "expect 창0.파일탐색1.보기형식 3\n"
                                        "type 창0.경로칸 " + top + "\n"
                                        "click 창0.이동버튼\n"
                                        "expect 창0.파일탐색1.폴더 " + top + "\n"
                                        "expect 창0.폴더탐색1.폴더 " + top + "\n"
                                        "wait 500\n"
                                        "clickat 창0.파일탐색1 40 34\n"
                                        "expect 창0.상태.제목 run.sh  " + std::to_string(readFileBytes(script).size()) + "바이트\n"
                                        "click 창0.열기버튼\n"
                                        "expect 창0.상태.제목 run.sh 열었습니다\n"
                                        "wait 500\n");
    // The second 500 ms wait gives the started script time to write its mark before the program
    // ends.
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    // Exactly the line the script's echo writes.
    EXPECT_EQ(readFileBytes(opened), "opened\n");
}

} // namespace
} // namespace hanu::test
