// Built programs running their commands on the offscreen platform, driven by replay scripts:
// start-up with init commands, an automatic and a manual window; run-time errors reported
// while the program goes on; event orders, parameters, write-back and re-entrancy; the close
// sequence; and the replay driver's own commands and exit codes.
#include "run_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace hanu::test {
namespace {

// Whether `part` appears in `all` as consecutive lines.
bool Contains(const std::vector<std::string>& all, const std::vector<std::string>& part) {
    // std::search looks for the first run of `all` equal to `part` element by element. An empty
    // `part` matches at the start, so it counts as contained whenever `all` is non-empty.
    return std::search(all.begin(), all.end(), part.begin(), part.end()) != all.end();
}

// Fixture holding one BuiltPrograms shared by the steps of a test, so the same built program can
// be replayed several times.
class Host : public ::testing::Test {
protected:
    BuiltPrograms programs;
};

TEST_F(Host, StartsWithInitCommandsAnAutomaticAndAManualWindow) {
    // QVOnShow holds only an empty statement, so the show event exists and gets traced. QVOnCreate
    // reads 인사, which the init commands have set before 창0 is created.
    const std::string main = WindowText(
        "창0", EventProperty("QVOnCreate", {"이름표1.제목 := 인사;"}) + EventProperty("QVOnShow", {";"}) +
                   Object("TQVLabel", "이름표1", 8, 8) +
                   Object("TQVBitBtn", "열기", 8, 40, EventProperty("QVOnClick", {"_QVLoad_Wnd(\"창1\");"})) +
                   Object("TQVBitBtn", "없는창", 100, 40,
                          EventProperty("QVOnClick", {"문자: 이름;", "이름 := \"창9\";", "_QVLoad_Wnd(이름);",
                                                       "이름표1.제목 := \"계속\";"})));
    const std::string manual =
        WindowText("창1", EventProperty("QVOnCreate", {"창0.이름표1.제목 := 인사 + \" 창1\";"}));
    // The third argument names 창1 as the manual window, so only 창0 is loaded at start.
    const std::string program = programs.build({main, manual}, "문자: 인사;\n인사 := \"안녕\";\n", "창1");

    // The manual window is not loaded until a command loads it.
    const ProgramRun before = programs.run(program, "expect 창1.보이기 참\n");
    // Exit code 3 is what the replay gives for a line that cannot run, here an object path into a
    // window that is not loaded.
    EXPECT_EQ(before.exitCode, 3) << Joined(before.lines);

    // Loading 창1 runs its create event, which appends to 창0's label. Loading 창9 reports the
    // missing window, but the click's text goes on to set 계속.
    const ProgramRun run = programs.run(program, "expect 창0.이름표1.제목 안녕\n"
                                                 "click 창0.열기\n"
                                                 "expect 창0.이름표1.제목 안녕 창1\n"
                                                 "expect 창1.보이기 참\n"
                                                 "click 창0.없는창\n"
                                                 "expect 창0.이름표1.제목 계속\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    EXPECT_TRUE(run.printed("\"창9\"이름을 가진 창이 없습니다")) << Joined(run.lines);
    EXPECT_TRUE(Contains(run.trace(), {"창0(생성할때)", "창0(보여질때)"})) << Joined(run.lines);
}

TEST_F(Host, ARunTimeErrorIsReportedAndTheNextEventStillRuns) {
    const std::string window = WindowText(
        "창0", Object("TQVLabel", "이름표1", 8, 8) +
                   Object("TQVBitBtn", "버튼1", 8, 40,
                          EventProperty("QVOnClick", {"실수: a;", "a := 0;", "a := 1 / a;", "이름표1.제목 := \"안 옴\";"})) +
                   Object("TQVBitBtn", "버튼2", 100, 40, EventProperty("QVOnClick", {"이름표1.제목 := \"다음\";"})));
    const std::string program = programs.build({window});
    const ProgramRun run = programs.run(program, "click 창0.버튼1\n"
                                                 "click 창0.버튼2\n"
                                                 "expect 창0.이름표1.제목 다음\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    // The division is the third line of the click text, counting the declaration as the first. The
    // event stops there, so 안 옴 is never set, while 버튼2 still runs.
    EXPECT_TRUE(run.printed("0으로 나눌 수 없습니다<<창0.버튼1(클릭했을때)의 3번째줄명령>> / 명령: a := 1 / a;"))
        << Joined(run.lines);

    // Without HANURUN_ERRORS the error box asks; "이 사건 멈춤" keeps the event from firing again.
    const ProgramRun boxed = programs.runWith(program, "HANURUN_TRACE=1",
                                              "answer 이 사건 멈춤\n"
                                              "click 창0.버튼1\n"
                                              "click 창0.버튼1\n"
                                              "click 창0.버튼2\n"
                                              "expect 창0.이름표1.제목 다음\n");
    EXPECT_EQ(boxed.exitCode, 0) << Joined(boxed.lines);
    // With tracing on, each fired event prints its name. A count of 1 shows the second click on
    // 버튼1 fired nothing after the stop answer.
    EXPECT_EQ(std::count(boxed.lines.begin(), boxed.lines.end(), "창0.버튼1(클릭했을때)"), 1) << Joined(boxed.lines);

    // An error box with no answer queued ends a replay with 3.
    const ProgramRun unanswered = programs.runWith(program, "HANURUN_TRACE=1", "click 창0.버튼1\n");
    EXPECT_EQ(unanswered.exitCode, 3) << Joined(unanswered.lines);
    // The report names the replay line that was running when the error box found no queued answer.
    EXPECT_TRUE(unanswered.printed("replay line 1: click 창0.버튼1")) << Joined(unanswered.lines);
}

TEST_F(Host, MouseKeyAndFocusEventsFireInOrderWithTheirWriteBack) {
    // Each text gets a trailing ; so that empty texts still become events that fire and are
    // traced. The key-press text zeroes _키 when it is 66, which drops the B typed below.
    const std::vector<std::pair<const char*, const char*>> events = {
        {"QVOnEnter", ""}, {"QVOnExit", ""}, {"QVOnMouseDown", ""}, {"QVOnMouseUp", ""}, {"QVOnClick", ""},
        {"QVOnKeyDown", ""}, {"QVOnKeyPress", "만일 (_키 = 66) _키 := 0;"}, {"QVOnKeyUp", ""}, {"QVOnChange", ""}};
    std::string second;
    for (const auto& [property, text] : events)
        second += EventProperty(property, {std::string(text) + ";"});
    // 에디트1 has only focus events, which is enough to trace its focus loss when 에디트2 is clicked.
    const std::string window =
        WindowText("창0", Object("TQVEdit", "에디트1", 8, 8,
                                 EventProperty("QVOnEnter", {";"}) + EventProperty("QVOnExit", {";"})) +
                              Object("TQVEdit", "에디트2", 8, 40, second));
    const std::string program = programs.build({window});
    // Typing AB leaves only A, and the commit appends 가나 to give A가나.
    const ProgramRun run = programs.run(program, "click 창0.에디트1\n"
                                                 "click 창0.에디트2\n"
                                                 "type 창0.에디트2 AB\n"
                                                 "commit 창0.에디트2 가나\n"
                                                 "expect 창0.에디트2.문자 A가나\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    const std::vector<std::string> trace = run.trace();
    // A click on an unfocused edit: the old object loses the focus first.
    EXPECT_TRUE(Contains(trace, {"창0.에디트1(포커스가 없어질때)", "창0.에디트2(포커스가 생겼을때)",
                                 "창0.에디트2(마우스버튼을 누를때)", "창0.에디트2(마우스버튼을 뗄때)",
                                 "창0.에디트2(클릭했을때)"}))
        << Joined(trace);
    // A key with text: down, character, change, up; the swallowed B changes nothing.
    EXPECT_TRUE(Contains(trace, {"창0.에디트2(자판을 누를때)", "창0.에디트2(자판을 눌렀을때)",
                                 "창0.에디트2(내용이 변했을때)", "창0.에디트2(자판을 뗄때)", "창0.에디트2(자판을 누를때)",
                                 "창0.에디트2(자판을 눌렀을때)", "창0.에디트2(자판을 뗄때)"}))
        << Joined(trace);
    // An input-method commit fires a character event per character and one change.
    EXPECT_TRUE(Contains(trace, {"창0.에디트2(자판을 눌렀을때)", "창0.에디트2(자판을 눌렀을때)",
                                 "창0.에디트2(내용이 변했을때)"}))
        << Joined(trace);
}

TEST_F(Host, MouseParametersAndDoubleClicks) {
    const std::string window = WindowText(
        "창0",
        Object("TQVLabel", "결과", 8, 8) +
            Object("TQVPanel", "밑판1", 8, 40,
                   EventProperty("QVOnMouseDown", {"결과.제목 := 결과.제목 + \"d\" + 수문(X) + \",\" + 수문(Y);"}) +
                       EventProperty("QVOnMouseUp", {"결과.제목 := 결과.제목 + \"u\" + 수문(X) + \",\" + 수문(Y);"})) +
            Object("TQVLabel", "이름표1", 8, 80,
                   EventProperty("QVOnClick", {"결과.제목 := 결과.제목 + \"c\";"}) +
                       EventProperty("QVOnDblClick", {"결과.제목 := 결과.제목 + \"w\";"})) +
            Object("TQVBitBtn", "버튼1", 100, 80, EventProperty("QVOnClick", {"결과.제목 := 결과.제목 + \"b\";"})));
    const std::string program = programs.build({window});
    // The X and Y reported are the ones given: clickat gives a down and an up at 7,9, and drag
    // gives the down at 1,2 and the up at 30,20. 결과 has no handlers, so clicking it changes
    // nothing. A double click on the label adds c then w, while 버튼1, which has only a click event,
    // adds b twice.
    const ProgramRun run = programs.run(program, "clickat 창0.밑판1 7 9\n"
                                                 "expect 창0.결과.제목 d7,9u7,9\n"
                                                 "drag 창0.밑판1 1 2 30 20\n"
                                                 "expect 창0.결과.제목 d7,9u7,9d1,2u30,20\n"
                                                 "expect 창0.결과.제목 d7,9u7,9d1,2u30,20\n"
                                                 "click 창0.결과\n"
                                                 "expect 창0.결과.제목 d7,9u7,9d1,2u30,20\n"
                                                 "dblclick 창0.이름표1\n"
                                                 "dblclick 창0.버튼1\n"
                                                 "expect 창0.결과.제목 d7,9u7,9d1,2u30,20cwbb\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
}

TEST_F(Host, TheCloseSequenceVetoesHidesFreesAndEndsWithTheMainWindow) {
    // The close query vetoes only while 이름표1 is empty and sets it to 거부 as it does, so only the
    // first close of 창0 is refused.
    const std::string main = WindowText(
        "창0", EventProperty("QVOnCloseQuery", {"만일 (이름표1.제목 = \"\") {", "이름표1.제목 := \"거부\";",
                                                  "_닫기 := 거짓;", "}"}) +
                   Object("TQVLabel", "이름표1", 8, 8));
    // 창1 answers its close with ㅊㄷ숨기 and 창2 with ㅊㄷ해제. Each destroy event appends its window's
    // digit to 창0's label.
    const std::string hides = WindowText("창1", EventProperty("QVOnClose", {"_결과 := ㅊㄷ숨기;"}) +
                                                    EventProperty("QVOnDestroy", {"창0.이름표1.제목 := 창0.이름표1.제목 + \"1\";"}));
    const std::string frees = WindowText("창2", EventProperty("QVOnClose", {"_결과 := ㅊㄷ해제;"}) +
                                                    EventProperty("QVOnDestroy", {"창0.이름표1.제목 := 창0.이름표1.제목 + \"2\";"}));
    const std::string program = programs.build({main, hides, frees});
    // Closing 창1 hides it with no destroy event. Closing 창2 fires its destroy at once, which gives
    // 거부2. The second close of 창0 ends the program and fires 창1's destroy because 창1 is still
    // loaded. 창2 does not appear again.
    const ProgramRun run = programs.run(program, "close 창0\n"
                                                 "expect 창0.보이기 참\n"
                                                 "close 창1\n"
                                                 "expect 창1.보이기 거짓\n"
                                                 "close 창2\n"
                                                 "expect 창0.이름표1.제목 거부2\n"
                                                 "close 창0\n"
                                                 "click 창0.이름표1\n");
    // The main window's close ends the program before the last line: still 0.
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    const std::vector<std::string> trace = run.trace();
    // The freed window's 13 fires once; at the end it fires for the windows still loaded.
    EXPECT_EQ(trace, (std::vector<std::string>{"창0(닫기전에)", "창1(닫을때)", "창2(닫을때)", "창2(제거될때)",
                                               "창0(닫기전에)", "창1(제거될때)"}));
}

TEST_F(Host, EventsDoNotReEnterAndNestingHasALimit) {
    // The change event writes its own edit's text, which would fire the change again. 버튼1's click
    // presses 버튼1 from inside itself.
    const std::string window = WindowText(
        "창0", Object("TQVLabel", "이름표1", 8, 8) +
                   Object("TQVEdit", "에디트1", 8, 40,
                          EventProperty("QVOnChange",
                                        {"에디트1.문자 := 에디트1.문자 + \"x\";", "이름표1.제목 := 이름표1.제목 + \"1\";"})) +
                   Object("TQVBitBtn", "버튼1", 8, 80, EventProperty("QVOnClick", {"버튼1.눌러;"})) +
                   Object("TQVBitBtn", "버튼2", 100, 80, EventProperty("QVOnClick", {"이름표1.제목 := \"다음\";"})));
    const std::string program = programs.build({window});
    // Typing a gives ax and a single 1, so the write inside the change event does not fire it
    // again. 버튼1 nests clicks until the nesting limit is reported, and 버튼2 still runs afterwards.
    const ProgramRun run = programs.runWith(program, "HANURUN_ERRORS=stderr",
                                            "type 창0.에디트1 a\n"
                                            "expect 창0.에디트1.문자 ax\n"
                                            "expect 창0.이름표1.제목 1\n"
                                            "click 창0.버튼1\n"
                                            "click 창0.버튼2\n"
                                            "expect 창0.이름표1.제목 다음\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    // Only one output line appears, so the nesting error is reported once rather than once per
    // nested level.
    EXPECT_EQ(run.lines.size(), 1u) << Joined(run.lines);
    EXPECT_TRUE(run.printed("명령 실행이 너무 깊게 중첩되었습니다<<창0.버튼1(클릭했을때)")) << Joined(run.lines);
}

TEST_F(Host, DialogsTakeTheScriptsAnswers) {
    const std::string window = WindowText(
        "창0", EventProperty("QVOnCreate", {"목록1.내용.추가(\"가\");", "목록1.내용.추가(\"나\");"}) +
                   Object("TQVLabel", "이름표1", 8, 8) +
                   Object("TQVBitBtn", "묻기", 8, 40,
                          EventProperty("QVOnClick", {"이름표1.제목 := 수문(대화창보여(\"계속?\", \"질문\", ㄷㅇ질문, "
                                                      "ㄷㅂ예아니오취소));"})) +
                   Object("TQVBitBtn", "적기", 100, 40,
                          EventProperty("QVOnClick", {"이름표1.제목 := 입력창보여(\"이름\", \"이름을 적으세요\", \"없음\");"})) +
                   Object("TQVListBox", "목록1", 8, 80,
                          EventProperty("QVOnClick", {"이름표1.제목 := 목록1.내용.부분문자(목록1.내용위치);"})));
    const std::string program = programs.build({window});
    // The 아니오 answer makes 대화창보여 return 7. The text answer replaces 입력창보여's default 없음. choose
    // selects index 1, the second item added at create (나), fires the list's click and leaves 내용위치
    // at 1.
    const ProgramRun run = programs.run(program, "answer 아니오\n"
                                                 "click 창0.묻기\n"
                                                 "expect 창0.이름표1.제목 7\n"
                                                 "answer 하누\n"
                                                 "click 창0.적기\n"
                                                 "expect 창0.이름표1.제목 하누\n"
                                                 "choose 창0.목록1 1\n"
                                                 "expect 창0.이름표1.제목 나\n"
                                                 "expect 창0.목록1.내용위치 1\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
}

TEST_F(Host, ReplayLinesThatCannotRunOrExpectationsNotMet) {
    const std::string program = programs.build({WindowText("창0", Object("TQVLabel", "이름표1", 8, 8))});
    struct Case {
        const char* script;
        int exitCode;
        const char* printed;
    };
    // Exit code 4 marks an expectation not met, and 3 marks a line that cannot run. Comment and
    // blank lines are skipped, and an empty expected value matches the empty caption.
    const Case cases[] = {
        {"# comment\n\nexpect 창0.이름표1.제목 \n", 0, ""},
        {"expect 창0.이름표1.제목 다름\n", 4, "replay line 1: expect 창0.이름표1.제목 다름: expected \"다름\", got \"\""},
        {"wait 10\nsing 창0\n", 3, "replay line 2: sing 창0: unknown command"},
        {"click 창0.없는것\n", 3, "replay line 1: click 창0.없는것: no such window or object"},
        {"click 창5\n", 3, "no such window or object"},
        {"wait soon\n", 3, "wait needs milliseconds"},
        {"key 창0.이름표1 Nonsense+Q\n", 3, "unknown key"},
        {"choose 창0.이름표1 0\n", 3, "not a list or combo box"},
        {"expect 창0.이름표1.없는속성 1\n", 3, "존재하지않는 함수명이나 속성명을 사용하셨습니다"},
        // A chain reads through members that are objects; a member that is none ends it.
        {"expect 창0.이름표1.글꼴.이름 없는글꼴\n", 4, "expected \"없는글꼴\", got \""},
        {"expect 창0.이름표1.제목.크기 1\n", 3, "no such window or object"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = programs.run(program, c.script);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.script << Joined(run.lines);
        // An empty printed text means the case checks only the exit code.
        if (*c.printed != '\0') {
            EXPECT_TRUE(run.printed(c.printed)) << c.script << Joined(run.lines);
        }
    }
}

} // namespace
} // namespace hanu::test

namespace hanu::test {
namespace {

TEST_F(Host, MenuItemsModalWindowsAndTheProgramsEnd) {
    // The item is named 끝 in both QVName and Caption, matching the replay's menu 창0.끝. Its text
    // calls 끝내 and still sets 끝나지 않음, which the last expect reads, so the rest of the text runs
    // before the program ends.
    const std::string main = WindowText(
        "창0", "  Menu = OKMenu\n"
               "  object OKMenu: TMainMenu\n"
               "    object 파일1: TQVMenuItem\n      QVName = '파일'\n      Caption = '파일'\n"
               "      object 끝1: TQVMenuItem\n        QVName = '끝'\n        Caption = '끝'\n" +
                   EventProperty("QVOnClick", {"끝내;", "이름표1.제목 := \"끝나지 않음\";"}) +
                   "      end\n    end\n  end\n" + Object("TQVLabel", "이름표1", 8, 8) +
                   Object("TQVBitBtn", "열기", 8, 40, EventProperty("QVOnClick", {"이름표1.제목 := 수문(창1.독점창보여);"})));
    const std::string dialog =
        WindowText("창1", Object("TQVBitBtn", "확인", 8, 8, "    ModalResult = 6\n"), false);
    const std::string program = programs.build({main, dialog});
    // The modal show waits until its window closes; the button's modal result is its result.
    const ProgramRun run = programs.run(program, "click 창0.열기\n"
                                                 "expect 창1.보이기 참\n"
                                                 "click 창1.확인\n"
                                                 "expect 창0.이름표1.제목 6\n"
                                                 "menu 창0.끝\n"
                                                 "expect 창0.이름표1.제목 끝나지 않음\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    // Only events with texts are traced, so 창1's button adds nothing and the trace holds just the
    // two clicks.
    EXPECT_EQ(run.trace(), (std::vector<std::string>{"창0.열기(클릭했을때)", "창0.끝(클릭했을때)"}));
}

TEST_F(Host, EndDuringStartUpAndADamagedProgramEndWithZero) {
    const std::string program =
        programs.build({WindowText("창0", EventProperty("QVOnCreate", {";"}))}, "끝내;\n실수: a;\n");
    // With 끝내 first in the init commands, the run exits with 0 and prints nothing at all.
    const ProgramRun ended = programs.run(program, "expect 창0.보이기 참\n");
    EXPECT_EQ(ended.exitCode, 0) << Joined(ended.lines);
    EXPECT_TRUE(ended.lines.empty()) << Joined(ended.lines);

    // A window block whose bytes were overwritten.
    const CommandResult described = runCommand("HANURUN_DESCRIBE=1 '" + program + "'");
    // HANURUN_DESCRIBE=1 prints 창0's block offset after "창0 offset ". stoul parses the digits
    // there and stops at the first non-digit.
    const std::size_t at = described.output.find("창0 offset ");
    ASSERT_NE(at, std::string::npos) << described.output;
    const std::size_t offset = std::stoul(described.output.substr(at + std::string("창0 offset ").size()));
    std::string bytes = readFileBytes(program);
    // Overwrites the 32 bytes from 8 past the block's start up to 40 past it, stopping at the end
    // of the file.
    for (std::size_t i = offset + 8; i < offset + 40 && i < bytes.size(); ++i)
        bytes[i] = '\x5A';
    writeFileBytes(program, bytes);
    const ProgramRun damaged = programs.run(program, "");
    EXPECT_EQ(damaged.exitCode, 0) << Joined(damaged.lines);
    EXPECT_EQ(damaged.lines, std::vector<std::string>{"실행파일이 손상되었습니다"});
}

TEST_F(Host, TheWatchdogAbandonsARunawayTextWithoutBlocking) {
    const std::string window = WindowText(
        "창0", Object("TQVLabel", "이름표1", 8, 8) +
                   Object("TQVBitBtn", "버튼1", 8, 40,
                          EventProperty("QVOnClick", {"실수: a;", "되풀이 (참) {", "a := a + 1;", "}"})) +
                   Object("TQVBitBtn", "버튼2", 100, 40, EventProperty("QVOnClick", {"이름표1.제목 := \"다음\";"})));
    // The click's loop never ends. With errors sent to stderr, the long-run question is printed
    // once and the text is abandoned, so 버튼2 still runs.
    const ProgramRun run = programs.runWith(programs.build({window}), "HANURUN_ERRORS=stderr",
                                            "click 창0.버튼1\nclick 창0.버튼2\nexpect 창0.이름표1.제목 다음\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
    EXPECT_EQ(run.lines, std::vector<std::string>{"명령이 오래 실행되고 있습니다. 계속할까요?"});
}

TEST_F(Host, TheNextReplayLineWaitsForATextThatLetsEventsRun) {
    const std::string window = WindowText(
        "창0", Object("TQVLabel", "이름표1", 8, 8) +
                   Object("TQVBitBtn", "버튼1", 8, 40,
                          EventProperty("QVOnClick", {"같이실행해;", "같이실행해;", "이름표1.제목 := \"끝까지\";"})));
    // 같이실행해 lets pending events run in the middle of the click text. The expect passing shows the
    // next replay line waits until the whole text finishes.
    const ProgramRun run = programs.run(programs.build({window}), "click 창0.버튼1\nexpect 창0.이름표1.제목 끝까지\n");
    EXPECT_EQ(run.exitCode, 0) << Joined(run.lines);
}

} // namespace
} // namespace hanu::test
