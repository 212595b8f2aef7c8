// Built programs play a generated sound with the media player and a generated GIF with the
// animation: the length and mode read back, the command-done event after the play, a seek,
// the position in another time format, error 35 before 열어, recording without a microphone
// refused with the reason; the animation's picture read from a GIF file, a frame jumped to, a
// play that stops on its last frame, and the picture and frame events.
#include "pictures/picture_builders.h"
#include "run_fixture.h"
#include "support/media_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace hanu::test {
namespace {

// The sound plays for 600 ms; the replay waits well past its end.
constexpr int kSoundMs = 600;

TEST(MediaInBuiltPrograms, PlaysASoundAndAnAnimation) {
    BuiltPrograms programs;
    const std::string sound = programs.dir.file("a.wav");
    const std::string gif = programs.dir.file("a.gif");
    std::ofstream(sound, std::ios::binary) << SilentWaveFile(kSoundMs);
    std::ofstream(gif, std::ios::binary) << pictures::AnimatedGifFile({{255, 0, 0}, {0, 255, 0}, {0, 0, 255}});
    const auto label = [](const std::string& name, int top, const std::string& caption = {}) {
        return Object("TQVLabel", name, 200, top, caption.empty() ? std::string() : "    Caption = '" + caption + "'\n");
    };
    const std::string built = programs.build({WindowText(
        "창0",
        Object("TQVMediaPlayer", "매체재생기1", 8, 8,
               EventProperty("QVOnMMNotify", {"이름표3.제목 := 수문(문수(이름표3.제목) + 1);"}), 160, 120) +
            Object("TQVMediaPlayer", "매체재생기2", 8, 140, {}, 40, 20) +
            Object("TQVAniGif", "동화1", 8, 170,
                   EventProperty("QVOnChange", {"이름표6.제목 := \"바뀜\";"}) +
                       EventProperty("QVOnFrameChanged", {"이름표7.제목 := 수문(동화1.장면);"}),
                   40, 40) +
            label("이름표1", 8) + label("이름표2", 30) + label("이름표3", 52, "0") + label("이름표4", 74) +
            label("이름표5", 96) + label("이름표6", 118) + label("이름표7", 140) +
            Object("TQVBitBtn", "버튼1", 300, 8,
                   EventProperty("QVOnClick", {
                                                  "매체재생기1.파일명 := \"" + sound + "\";",
                                                  "매체재생기1.열어;",
                                                  "이름표1.제목 := 수문(매체재생기1.크기) + \"/\" + 수문(매체재생기1.장치번호);",
                                                  "매체재생기1.재생;",
                                                  "만일 (매체재생기1.상태 = ㅅㅌ재생) 이름표2.제목 := \"재생중\";",
                                              })) +
            Object("TQVBitBtn", "버튼2", 300, 40,
                   EventProperty("QVOnClick", {
                                                  "매체재생기1.위치 := 250;",
                                                  "매체재생기1.단위양식 := ㄷㅇ분초단;",
                                                  "이름표4.제목 := 수문(매체재생기1.위치);",
                                                  "매체재생기1.단위양식 := ㄷㅇ밀리초;",
                                              })) +
            Object("TQVBitBtn", "버튼3", 300, 72, EventProperty("QVOnClick", {"매체재생기2.재생;"})) +
            Object("TQVBitBtn", "버튼4", 300, 104, EventProperty("QVOnClick", {"매체재생기1.녹음(500);"})) +
            Object("TQVBitBtn", "버튼5", 300, 136,
                   EventProperty("QVOnClick", {
                                                  "동화1.그림.파일읽어(\"" + gif + "\");",
                                                  "동화1.장면 := 2;",
                                                  "이름표5.제목 := 수문(동화1.장면);",
                                                  "동화1.반복 := 거짓;",
                                                  "동화1.동영상 := 참;",
                                              })))});
    const std::string script = "click 창0.버튼1\n"
                               "expect 창0.이름표1.제목 600/1\n"
                               "expect 창0.이름표2.제목 재생중\n"
                               "wait 1500\n"
                               "expect 창0.이름표3.제목 1\n"
                               "expect 창0.매체재생기1.상태 1\n"
                               "expect 창0.매체재생기1.위치 0\n"
                               "click 창0.버튼2\n"
                               // 250 ms: no whole second, 18 frames of 75 (in the third byte).
                               "expect 창0.이름표4.제목 1179648\n"
                               "expect 창0.매체재생기1.위치 250\n"
                               "wait 100\n"
                               "expect 창0.이름표3.제목 2\n"
                               "click 창0.버튼3\n"
                               "click 창0.버튼4\n"
                               "click 창0.버튼5\n"
                               "expect 창0.이름표5.제목 2\n"
                               "expect 창0.이름표6.제목 바뀜\n"
                               "wait 1000\n"
                               "expect 창0.동화1.동영상 거짓\n"
                               "expect 창0.동화1.장면 2\n"
                               "expect 창0.이름표7.제목 2\n";
    const ProgramRun run = programs.run(built, script);
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    EXPECT_TRUE(run.printed("매체재생기가 열리지않았는데 사용하셨습니다<<창0.버튼3(클릭했을때)")) << Joined(run.lines);
    EXPECT_TRUE(run.printed("녹음할 마이크가 없습니다")) << Joined(run.lines);
    const std::vector<std::string> trace = run.trace();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "창0.동화1(장면이 바뀔때)"), trace.end()) << Joined(trace);
}

} // namespace
} // namespace hanu::test
