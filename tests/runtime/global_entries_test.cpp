// The global entries that need the windows, in built programs driven by replay scripts:
// messages between the program's windows, objects and events at run time (객체형,
// 사건연결해 with the checker's refusal, 사건실행해 with parameters), and the screen, pointer,
// keyboard and hint settings.
#include "run_fixture.h"

#include <gtest/gtest.h>

namespace hanu::test {
namespace {

// Fixture holding one BuiltPrograms, so each test builds its program from window texts and runs it
// under a replay script.
class GlobalEntries : public ::testing::Test {
protected:
    BuiltPrograms programs;
};

TEST_F(GlobalEntries, MessagesReachTheProgramsWindowsSentAtOncePostedLater) {
    // The window procedure appends each message number it sees to 이름표1. It answers 500 with
    // _WParam + _LParam (1 + 2 = 3, so Sendmessage reads true). It answers 16 with 1 only while
    // the edit holds 막아. Message 600 gets no _Result, so its Sendmessage reads false and 틀림 is
    // never added.
    const std::string window = WindowText(
        "창0",
        EventProperty("QVOnWndProc", {"이름표1.제목 := 이름표1.제목 + 수문(_Msg) + \",\";",
                                      "만일 (_Msg = 500) _Result := _WParam + _LParam;",
                                      "만일 ((_Msg = 16) 그리고 (에디트1.문자 = \"막아\")) _Result := 1;"}) +
            Object("TQVLabel", "이름표1", 8, 8) + Object("TQVLabel", "이름표2", 8, 30) +
            Object("TQVEdit", "에디트1", 8, 60) +
            Object("TQVBitBtn", "버튼1", 8, 100,
                   EventProperty("QVOnClick",
                                 {"문자: r;", "만일 (Sendmessage(창0.핸들, 500, 1, 2)) r := r + \"보냄 \";",
                                  "만일 (Sendmessage(창0.핸들, 600, 0, 0)) r := r + \"틀림 \";",
                                  "만일 (Postmessage(_프로그램핸들, 700, 0, 0)) r := r + \"붙임 \";",
                                  "만일 (Postmessage(12345, 1, 0, 0)) r := r + \"틀림 \";",
                                  "만일 (FindWindow(\"\", \"창0\") = 창0.핸들) r := r + \"찾음 \";",
                                  "만일 (FindWindow(\"TQVForm\", \"없는창\") = 0) r := r + \"없음 \";",
                                  "만일 (FindWindow(\"TEdit\", \"창0\") = 0) r := r + \"종류\";",
                                  "이름표2.제목 := r + \"|\" + 이름표1.제목;"})) +
            Object("TQVBitBtn", "버튼2", 100, 100,
                   EventProperty("QVOnClick", {"진리: b;", "b := Sendmessage(창0.핸들, 16, 0, 0);",
                                               "이름표2.제목 := \"남음\";"})));
    const std::string program = programs.build({window});
    // Sendmessage runs the procedure before it returns, so 500 and 600 are already in 이름표1 when
    // 버튼1 copies it. The message posted with 700 arrives only after the click ends, which is why
    // the second expect adds 700. Postmessage to 12345 reads false. FindWindow with an empty class
    // finds 창0 by its title, and a wrong title or a wrong class gives 0.
    const ProgramRun run = programs.run(program, "click 창0.버튼1\n"
                                                 "expect 창0.이름표2.제목 보냄 붙임 찾음 없음 종류|500,600,\n"
                                                 "expect 창0.이름표1.제목 500,600,700,\n"
                                                 "type 창0.에디트1 막아\n"
                                                 "click 창0.버튼2\n"
                                                 "expect 창0.이름표2.제목 남음\n"
                                                 "type 창0.에디트1 닫아\n"
                                                 "click 창0.버튼2\n"
                                                 "expect 창0.이름표2.제목 안 옴\n");
    // Message 16 unanswered runs the close sequence of the main window: the program ends
    // before the last line.
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    // A failed expect prints the expected text in its report, so 안 옴 missing with exit code 0
    // shows the replay never reached that line.
    EXPECT_FALSE(run.printed("안 옴")) << Joined(run.lines);
    // The window procedure's own event appears in the output under its event name.
    EXPECT_TRUE(run.printed("창0(메시지 받을때)")) << Joined(run.lines);
}

TEST_F(GlobalEntries, EventsAreAttachedCheckedAndFiredAtRunTime) {
    // 없는것 is declared and never assigned, so 객체형 gives ㅎ무 for it. After 제거해, the variable 그것 also
    // reads as ㅎ무.
    const std::string window = WindowText(
        "창0", Object("TQVLabel", "이름표1", 8, 8) + Object("TQVLabel", "이름표2", 8, 30) +
                   Object("TQVEdit", "에디트1", 8, 60,
                          EventProperty("QVOnKeyDown", {"이름표2.제목 := 수문(_키);", "만일 (Shift) 이름표2.제목 := "
                                                                                      "이름표2.제목 + \"S\";"})) +
                   Object("TQVBitBtn", "버튼3", 200, 8) + Object("TQVLabel", "이름표3", 200, 40) +
                   Object("TQVBitBtn", "버튼1", 8, 100,
                          EventProperty("QVOnClick",
                                        {"문자: r;", "ㅎ객체: 없는것, 그것;", "만일 (객체형(창0) = ㅎ창) r := r + \"창 \";",
                                         "만일 (객체형(버튼3) = ㅎ버튼) r := r + \"버튼 \";",
                                         "만일 (객체형(없는것) = ㅎ무) r := r + \"무 \";",
                                         "사건연결해(버튼3, \"클릭했을때\", \"이름표1.제목 := 수문(7 * 6);\");",
                                         "사건실행해(버튼3, \"클릭했을때\", \"\");", "r := r + 이름표1.제목;",
                                         "사건실행해(에디트1, \"QVOnKeyDown\", \"_키=65; Shift=참\");",
                                         "그것 := 이름표3;", "제거해(그것);",
                                         "만일 (객체형(그것) = ㅎ무) r := r + \" 제거\";",
                                         "만일 (아이콘빼(\"없는파일.ico\", 0) = 0) r := r + \" 아이콘\";",
                                         "이름표1.제목 := r;"})) +
                   Object("TQVBitBtn", "버튼2", 100, 100,
                          EventProperty("QVOnClick", {"사건연결해(버튼3, \"클릭했을때\", \"없는변수 := 1;\");",
                                                      "이름표1.제목 := \"안 옴\";"})) +
                   Object("TQVBitBtn", "버튼4", 200, 100,
                          EventProperty("QVOnClick", {"사건실행해(버튼3, \"없는사건\", \"\");",
                                                      "이름표1.제목 := \"안 옴\";"})));
    const std::string program = programs.build({window});
    // 버튼1 builds 창 버튼 무. It attaches 7 * 6 to 버튼3 and fires it to get 42. It fires the key event
    // by its property name, with _키 and Shift set from the parameter text, which gives 65 then S.
    // A missing icon file yields 0. 버튼2's refused text leaves 버튼3 still giving 42, and 버튼4 names
    // an event 버튼3 does not have.
    const ProgramRun run = programs.run(program, "click 창0.버튼1\n"
                                                 "expect 창0.이름표1.제목 창 버튼 무 42 제거 아이콘\n"
                                                 "expect 창0.이름표2.제목 65S\n"
                                                 "click 창0.버튼3\n"
                                                 "expect 창0.이름표1.제목 42\n"
                                                 "click 창0.버튼2\n"
                                                 "expect 창0.이름표1.제목 42\n"
                                                 "click 창0.버튼3\n"
                                                 "expect 창0.이름표1.제목 42\n"
                                                 "click 창0.버튼4\n"
                                                 "expect 창0.이름표1.제목 42\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    // The refused text is reported at 사건연결해, the old text stays attached; an event the
    // kind does not have is error 19.
    EXPECT_TRUE(run.printed("알려지지않은 명령어(변수)입니다")) << Joined(run.lines);
    EXPECT_TRUE(run.printed("인자를 잘못사용하셨습니다")) << Joined(run.lines);
    // Each refused call comes before the assignment of 안 옴, so its absence shows both errors end
    // their event's text there.
    EXPECT_FALSE(run.printed("안 옴")) << Joined(run.lines);
}

TEST_F(GlobalEntries, ScreenPointerKeysAndHintsKeepTheirSettings) {
    // The defaults 500, 50 and 2500 are read first. The setters then read back 100 and 9000, and
    // RGB(1, 2, 3) packs to 1 + 2×256 + 3×65536 = 197121. 풍선말숨겨 leaves those settings as they were
    // set. 화면글꼴들 must list at least one font for 글꼴 to be added.
    const std::string window = WindowText(
        "창0", Object("TQVLabel", "이름표1", 8, 8) +
                   Object("TQVBitBtn", "버튼1", 8, 100,
                          EventProperty("QVOnClick",
                                        {"문자: r;", "ㅎ문자열: 글꼴;", "ㅎ비트맵: 그림;", "글꼴 := 화면글꼴들;",
                                         "만일 (글꼴.줄수 > 0) r := r + \"글꼴 \";",
                                         "r := r + 수문(풍선말시간) + \" \" + 수문(풍선말최소시간) + \" \" + 수문(풍선말숨김시간) + \" \";",
                                         "풍선말시간 := 100;", "풍선말숨김시간 := 9000;", "풍선말색상 := RGB(1, 2, 3);",
                                         "풍선말숨겨;",
                                         "r := r + 수문(풍선말시간) + \" \" + 수문(풍선말숨김시간) + \" \" + 수문(풍선말색상) + \" \";",
                                         "화면커서 := ㅋㅅ모래시계;", "r := r + 수문(화면커서) + \" \";",
                                         "화면커서 := ㅋㅅ표준;", "r := r + 수문(화면커서) + \" \";",
                                         "만일 (자판상태(65) = 거짓) r := r + \"키 \";",
                                         "화면저장해(100, 100, 50, 40, 그림);",
                                         "r := r + 수문(그림.폭) + \"x\" + 수문(그림.높이);", "이름표1.제목 := r;"})));
    const std::string program = programs.build({window});
    // 화면커서 reads back the value just stored (-11, then 0). 자판상태(65) is false because no key is
    // held down. 화면저장해 makes a bitmap sized by its width and height arguments, giving 50x40.
    const ProgramRun run = programs.run(program, "click 창0.버튼1\n"
                                                 "expect 창0.이름표1.제목 글꼴 500 50 2500 100 9000 197121 -11 0 키 50x40\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
}

TEST_F(GlobalEntries, TheAboutBoxTakesTheReplaysAnswer) {
    const std::string window =
        WindowText("창0", Object("TQVLabel", "이름표1", 8, 8) +
                              Object("TQVBitBtn", "버튼1", 8, 100,
                                     EventProperty("QVOnClick", {"만일 (정보창보여(\"소개\", \"하누 1.0\", 0)) "
                                                                 "이름표1.제목 := \"보임\";"})));
    const std::string program = programs.build({window});
    // The answer is queued before the click because the about box opens inside the click's text
    // and takes the next queued answer; 정보창보여 then returns true.
    const ProgramRun run = programs.run(program, "answer 확인\nclick 창0.버튼1\nexpect 창0.이름표1.제목 보임\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
}

} // namespace
} // namespace hanu::test
