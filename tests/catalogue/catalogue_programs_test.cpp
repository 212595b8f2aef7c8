// Realistic event texts checked against the whole catalogue: a calculator, a clock with a
// timer, a file viewer, a drawing on a canvas, a grid filled in a loop and a query over a
// table. Together they use built-ins of every class and check clean; wrong uses report the
// codes a user would expect.
#include "catalogue_support.h"

#include "library/catalogue.h"
#include "library/catalogue_registration.h"
#include "script/errors.h"
#include "script/memory_project.h"
#include "script/names.h"
#include "script/script_system.h"
#include "support/cp949.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace hanu::test {
namespace {

// Each text is checked as the handler of one of these events. Several texts read names they never
// declare, such as _키, Shift, X, Y, 버튼, 칸 and 줄, and are expected to pass with the event they are
// paired with.
constexpr int kClicked = 6;
constexpr int kKeyDown = 26;
constexpr int kMouseDown = 30;
constexpr int kMouseMove = 31;
constexpr int kSelectCell = 40;
constexpr int kTimer = 45;

// One object of the project: the window it sits on, its name and its class. Window and object
// names are written in UTF-8 and converted to CP949 when added; the class name is passed
// unchanged. A window is created from the first row that names it.
struct ObjectRow {
    const char* window;
    const char* name;
    const char* className;
};

// The project: one window per program, each with the objects its texts use.
constexpr ObjectRow kObjects[] = {
    {"계산기", "입력1", "TQVEdit"},           {"계산기", "입력2", "TQVEdit"},
    {"계산기", "연산상자", "TQVComboBox"},     {"계산기", "결과표시", "TQVLabel"},
    {"계산기", "기록", "TQVMemo"},             {"계산기", "계산버튼", "TQVBitBtn"},
    {"시계창", "시계1", "TQVTimer"},           {"시계창", "시각표시", "TQVLabel"},
    {"시계창", "날짜표시", "TQVLabel"},        {"시계창", "진행", "TQVProgressBar"},
    {"시계창", "알림", "TQVMediaPlayer"},      {"시계창", "동화1", "TQVAniGif"},
    {"시계창", "화판1", "TQVPowCvs"},          {"시계창", "알람메뉴", "TQVMenuItem"},
    {"시계창", "시작버튼", "TQVBitBtn"},
    {"보기창", "열기메뉴", "TQVMenuItem"},     {"보기창", "열기창1", "TQVOSDialog"},
    {"보기창", "본문", "TQVMemo"},             {"보기창", "폴더트리", "TQVDirTree"},
    {"보기창", "파일목록", "TQVFileVw"},       {"보기창", "상태판", "TQVPanel"},
    {"보기창", "분할대1", "TQVSplitter"},      {"보기창", "툴바1", "TQVToolbar"},
    {"보기창", "합판1", "TQVDock"},            {"보기창", "OLE1", "TQVOLEContainer"},
    {"보기창", "글꼴창1", "TQVFontDialog"},    {"보기창", "글꼴버튼", "TQVBitBtn"},
    {"그림창", "그림판1", "TQVMulImage"},      {"그림창", "색상창1", "TQVColorDialog"},
    {"그림창", "인쇄창1", "TQVPrintDialog"},   {"그림창", "스크롤1", "TQVScrollBar"},
    {"그림창", "좌표표시", "TQVLabel"},        {"그림창", "인쇄버튼", "TQVBitBtn"},
    {"표창", "표1", "TQVStringGrid"},          {"표창", "체크1", "TQVCheckBox"},
    {"표창", "라디오1", "TQVRadioButton"},     {"표창", "그룹1", "TQVGroupBox"},
    {"표창", "제목판", "TQVMultiLabel"},       {"표창", "멀티버튼1", "TQVMultiBtn"},
    {"표창", "선택표시", "TQVLabel"},          {"표창", "채우기버튼", "TQVBitBtn"},
    {"조회창", "질의1", "TQVSQL"},             {"조회창", "테이블1", "TQVTable"},
    {"조회창", "자료표1", "TQVDBGrid"},        {"조회창", "목록1", "TQVListBox"},
    {"조회창", "주소함수", "TQVFunction"},     {"조회창", "조건입력", "TQVEdit"},
    {"조회창", "이름입력", "TQVEdit"},         {"조회창", "나이입력", "TQVEdit"},
    {"조회창", "결과판", "TQVPanel"},          {"조회창", "조회버튼", "TQVBitBtn"},
    {"조회창", "추가버튼", "TQVBitBtn"},
};

// One event text and where it is attached; check looks the window and object up in the project, so
// that pair must appear in kObjects. The title only labels failures.
struct Program {
    const char* title;
    const char* window;
    const char* object;
    int event;
    const char* text;
};

// Texts are written in UTF-8 with LF breaks, and check turns them into CR LF and CP949. Every text
// is expected to check clean and, taken together, to call a built-in of every class.
const Program kPrograms[] = {
    {"calculator", "계산기", "계산버튼", kClicked, R"text(// 두 수를 골라 둔 연산으로 계산하고 기록에 남긴다
실수: 첫수, 둘째수, 결과;
문자: 연산, 줄;
첫수 := 문수(입력1.문자);
둘째수 := 문수(입력2.문자);
연산 := 연산상자.문자;
만일 (연산 = "+") 결과 := 첫수 + 둘째수;
아니면 만일 (연산 = "-") 결과 := 첫수 - 둘째수;
아니면 만일 (연산 = "*") 결과 := 첫수 * 둘째수;
아니면 {
  만일 (둘째수 = 0) {
    대화창보여("0으로 나눌 수 없습니다", "계산기", ㄷㅇ경고, ㄷㅂ확인);
    나가;
  }
  결과 := 첫수 / 둘째수;
}
결과표시.제목 := 수를교정문("#,##0.####", 결과);
결과표시.글꼴.크기 := 14;
만일 (결과 < 0) 결과표시.글꼴.색상 := ㅅ빨강;
아니면 결과표시.글꼴.색상 := ㅅ검정;
줄 := 입력1.문자 + " " + 연산 + " " + 입력2.문자 + " = " + 수문(결과);
기록.내용.추가(줄);
만일 (기록.내용.줄수 > 100) 기록.내용.삭제(0);
입력1.모든문자선택해;
입력1.활성화해;
)text"},
    {"calculator keys", "계산기", "입력2", kKeyDown, R"text(만일 (_키 = 13) 계산버튼.눌러;
만일 (_키 = 27 그리고 Shift) {
  입력1.문자 := "";
  입력2.문자 := "";
  기록.내용.지워;
}
)text"},
    {"clock tick", "시계창", "시계1", kTimer, R"text(// 한 초마다 시각을 보이고 정각에는 종을 울린다
실수: 지금, 초;
지금 := 현재시간;
시각표시.제목 := 시간을교정문("hh:nn:ss", 지금);
날짜표시.제목 := 날짜를문(지금) + " (" + 수문(날짜요일(지금)) + ")";
초 := 시각초풀어(지금);
진행.눈금위치 := 초;
만일 (시각분풀어(지금) = 0 그리고 초 = 0) {
  알림.파일명 := "종소리.wav";
  알림.열어;
  알림.재생;
  동화1.동영상 := 참;
  화판1.풍선말 := 시간을문(지금);
}
만일 (알람메뉴.표시) 시계창.제목 := "알람 " + 시각을문(지금);
)text"},
    {"clock start", "시계창", "시작버튼", kClicked, R"text(만일 (시계1.제어) {
  시계1.제어 := 거짓;
  시작버튼.제목 := "시작";
}
아니면 {
  시계1.시간간격 := 1000;
  시계1.제어 := 참;
  시작버튼.제목 := "멈춤";
}
화판1.트래이보기 := 참;
)text"},
    {"file viewer", "보기창", "열기메뉴", kClicked, R"text(// 글 파일을 골라 읽고 같은 폴더의 같은 형식 파일을 센다
문자: 파일명;
ㅎ문자열: 같은파일들;
열기창1.파일종류 := "글 파일|*.txt|모든 파일|*.*";
열기창1.초기폴더 := 폴더트리.폴더;
만일 (열기창1.보여(ㅇㅈ열기)) {
  파일명 := 열기창1.파일명;
  만일 (파일존재여부(파일명)) {
    본문.내용.파일읽어(파일명);
    본문.선택속성.색상 := ㅅ파랑;
    보기창.제목 := "파일 보기 - " + 파일명추출(파일명);
    보기창.수직스크롤.위치 := 0;
    보기창.아이콘.파일읽어("보기.ico");
    상태판.제목 := 수문(파일크기(파일명)) + " 바이트";
    폴더트리.폴더 := 경로추출(파일명);
    파일목록.폴더 := 폴더트리.폴더;
    파일찾아(거짓, 경로추출(파일명), "*" + 확장자추출(파일명), 같은파일들);
    툴바1.제목 := 수문(같은파일들.줄수) + "개의 같은 형식 파일";
  }
  아니면 대화창보여("파일을 찾을 수 없습니다", "파일 보기", ㄷㅇ에러, ㄷㅂ확인);
}
)text"},
    {"file viewer font", "보기창", "글꼴버튼", kClicked, R"text(만일 (글꼴창1.보여) 본문.글꼴.할당해(글꼴창1.글꼴);
분할대1.최소크기 := 80;
합판1.투명툴바 := 참;
OLE1.파일읽어(파일목록.선택파일.부분문자(0));
)text"},
    {"drawing", "그림창", "그림판1", kMouseDown, R"text(// 왼쪽 단추는 동그라미를 그리고 다른 단추는 좌표를 쓴다
만일 (버튼 = ㅁㅂ좌) {
  그림판1.배경.펜.색상 := ㅅ파랑;
  그림판1.배경.펜.폭 := 3;
  그림판1.배경.펜.양식 := ㅍㅇ채우기;
  그림판1.배경.붓.색상 := ㅅ노랑;
  그림판1.배경.붓.양식 := ㅂㅇ채우기;
  그림판1.배경.타원그려(X - 20, Y - 20, X + 20, Y + 20);
}
아니면 {
  만일 (색상창1.보여) 그림판1.배경.글꼴.색상 := 색상창1.색상;
  그림판1.배경.글꼴.크기 := 12;
  그림판1.배경.글자써(X, Y, "(" + 수문(X) + ", " + 수문(Y) + ")");
}
)text"},
    {"drawing moves", "그림창", "그림판1", kMouseMove, R"text(만일 (Shift) 그림판1.배경.선그려(X, Y);
아니면 그림판1.배경.펜이동(X, Y);
좌표표시.제목 := 수문(X) + ", " + 수문(Y);
)text"},
    {"drawing print", "그림창", "인쇄버튼", kClicked, R"text(실수: 폭, 높이, 글높이;
폭 := 그림판1.폭;
높이 := 그림판1.높이;
글높이 := 인쇄창1.배경.글자높이("가");
그림판1.그림.파일저장해("그림.bmp");
만일 (인쇄창1.보여) {
  인쇄창1.제목 := "그림";
  인쇄창1.준비해;
  인쇄창1.그림인쇄해(0, 0, 폭 * 4, 높이 * 4, 그림판1.그림);
  인쇄창1.배경.글자써(0, 높이 * 4 + 글높이, 날짜를문(현재시간));
  인쇄창1.마무리해;
}
스크롤1.최대 := 높이;
)text"},
    {"grid", "표창", "채우기버튼", kClicked, R"text(// 곱셈표를 채운다
실수: 행, 열, 값;
표1.종칸수 := 5;
표1.횡칸수 := 11;
표1.고정횡칸수 := 1;
표1.표양식.편집 := 참;
표1.표양식.범위선택 := 거짓;
제목판.내용.지워;
제목판.내용.추가("곱셈표");
열 := 0;
되풀이 (열 < 5) {
  표1.칸내용써(열, 0, "열" + 수문(열 + 1));
  열 := 열 + 1;
}
행 := 1;
반복 {
  열 := 0;
  되풀이 (열 < 5) {
    값 := 행 * (열 + 1);
    만일 (체크1.표시) 표1.칸내용써(열, 행, 수를교정문("0.00", 값));
    아니면 표1.칸내용써(열, 행, 수문(값));
    열 := 열 + 1;
  }
  행 := 행 + 1;
} 까지 (행 > 10);
만일 (라디오1.표시) 표1.짝수칸색상 := ㅅ은색;
그룹1.제목 := "곱셈표 " + 수문(행 - 1) + "줄";
멀티버튼1.눌림여부 := 거짓;
)text"},
    {"grid selection", "표창", "표1", kSelectCell, R"text(선택표시.제목 := 표1.칸내용읽어(칸, 줄);
만일 (줄 = 0) _선택여부 := 거짓;
)text"},
    {"query", "조회창", "조회버튼", kClicked, R"text(// 나이로 사람을 찾아 목록에 넣고 평균 나이를 보인다
ㅎ필드: 필드;
문자: 이름;
실수: 나이합, 사람수;
질의1.닫아;
질의1.연결경로 := 주소함수.연결파일;
질의1.질의어.지워;
질의1.질의어.추가("SELECT 이름, 나이 FROM 주소록");
질의1.질의어.추가("WHERE 나이 >= " + 조건입력.문자);
질의1.열어;
목록1.내용.지워;
나이합 := 0;
사람수 := 0;
질의1.처음;
되풀이 (부정 질의1.끝여부) {
  필드 := 질의1.필드(0);
  이름 := 필드.문자값;
  필드 := 질의1.필드(1);
  나이합 := 나이합 + 필드.실수값;
  목록1.내용.추가(이름);
  사람수 := 사람수 + 1;
  질의1.다음;
}
만일 (사람수 > 0) 결과판.제목 := 수문(사람수) + "명, 평균 나이 " + 수를교정문("0.0", 나이합 / 사람수);
아니면 결과판.제목 := "찾은 사람이 없습니다";
)text"},
    {"table", "조회창", "추가버튼", kClicked, R"text(ㅎ필드: 필드;
테이블1.연결경로 := 주소함수.연결파일;
테이블1.테이블명 := "주소록";
테이블1.열어;
테이블1.추가하자;
필드 := 테이블1.필드값("이름");
필드.문자값 := 이름입력.문자;
필드 := 테이블1.필드(1);
필드.실수값 := 문수(나이입력.문자);
테이블1.적용해;
만일 (테이블1.검색해("이름", 이름입력.문자, 1)) 자료표1.위치로(1);
자료표1.칸제목바꿔(0, "이름");
자료표1.칸제목바꿔(1, "나이");
만일 (자료표1.종칸폭(0, 80) < 40) 자료표1.칸제목바꿔(0, "이");
자료표1.읽기전용 := 참;
)text"},
};

// The code of a report line: the code whose message the line starts with; 0 for others.
int codeOfLine(const std::string& line) {
    // Tries every code from the first to the last; rfind at position 0 only tests for a prefix,
    // and the message must be followed directly by <<. Empty messages are skipped, since an empty
    // message plus << would match any line starting with <<, such as the pass line. The lowest
    // matching code wins.
    for (int code = script::kFirstErrorCode; code <= script::kLastErrorCode; ++code) {
        const auto& message = script::ErrorMessage(code);
        if (!message.empty() && line.rfind(message + "<<", 0) == 0)
            return code;
    }
    // Lines with no known message give 0; a clean check, whose only line is the pass line,
    // therefore reads as {0}.
    return 0;
}

class CataloguePrograms : public ::testing::Test {
protected:
    // system_ is built over project_, which is declared before it and so exists first. The
    // catalogue must be registered before recordCalls, which looks each entry up in
    // system_.methods.
    CataloguePrograms() : system_(project_) {
        library::RegisterBuiltInCatalogue(system_.methods, system_.constants);
        std::set<std::string> windows;
        for (const auto& row : kObjects) {
            // insert reports whether the window is new, so each window is added once, before its
            // first object.
            if (windows.insert(row.window).second)
                project_.addWindow(cp949(row.window));
            project_.addObject(cp949(row.window), cp949(row.name), row.className);
        }
        recordCalls();
    }

    // Every entry's callback is wrapped so that the classes whose built-ins a text used
    // can be listed afterwards.
    void recordCalls() {
        // Every catalogue entry must be registered; ASSERT_NE in this void helper fails the test
        // and returns from recordCalls only, leaving the remaining entries with their plain
        // callbacks.
        for (const auto& entry : library::readBuiltInCatalogue().entries) {
            auto* item = system_.methods.Find(entry.key());
            ASSERT_NE(item, nullptr);
            // The registered callback is kept inside the wrapper, which records the owner and then
            // calls it with the same object, arguments and result.
            auto original = item->callback;
            // Entries without an owner are counted as (global); owner names are converted to UTF-8
            // so they compare with the class names gathered in
            // TogetherTheyUseBuiltInsOfEveryClass.
            const auto owner = entry.owner.empty() ? std::string("(global)") : utf8(entry.owner);
            // Captures this: the wrappers write into usedClasses_ and stay valid only while the
            // fixture lives.
            item->callback = [this, owner, original](script::ScriptObject* object, script::TMethodArgs& args,
                                                     script::TToken& result) {
                // Recorded before the call, so the class counts as used even if the original
                // callback throws.
                usedClasses_.insert(owner);
                original(object, args, result);
            };
        }
    }

    // Checks one event text, written here with LF line breaks and checked with the CR LF
    // breaks of command texts; returns the lines of the error list in UTF-8.
    std::vector<std::string> check(const char* window, const char* object, int event, const std::string& text) {
        auto* target = project_.findObject(cp949(window), cp949(object));
        // A missing target fails the test, but the check still runs, with a null target.
        EXPECT_NE(target, nullptr) << object;
        std::string commandText;
        // Each LF becomes CR LF and every other byte is copied as it is, e.g. "a\nb" becomes
        // "a\r\nb"; the conversion to CP949 follows.
        for (const char c : text)
            commandText += c == '\n' ? std::string("\r\n") : std::string(1, c);
        system_.Check(script::EventCheck(target, {cp949(window), cp949(object)}, event, cp949(commandText)));
        std::vector<std::string> lines;
        for (const auto& line : system_.errors.lines())
            lines.push_back(utf8(line));
        return lines;
    }

    std::vector<int> codes(const char* window, const char* object, int event, const std::string& text) {
        // The UTF-8 copies are dropped; codes are matched against the raw lines of system_.errors,
        // the same text codeOfLine compares with script::ErrorMessage.
        check(window, object, event, text);
        std::vector<int> found;
        for (const auto& line : system_.errors.lines())
            found.push_back(codeOfLine(line));
        return found;
    }

    script::MemoryProject project_;
    script::ScriptSystem system_;
    std::set<std::string> usedClasses_;
};

TEST_F(CataloguePrograms, RealisticProgramsCheckClean) {
    for (const auto& program : kPrograms) {
        const auto lines = check(program.window, program.object, program.event, program.text);
        // A clean text must produce exactly one line, the pass message; the title names the
        // program that failed.
        EXPECT_EQ(lines, std::vector<std::string>{"<<문법검사 합격>>"}) << program.title;
    }
}

TEST_F(CataloguePrograms, TogetherTheyUseBuiltInsOfEveryClass) {
    // Checked only to fire the wrapped callbacks; the reports are not looked at here.
    for (const auto& program : kPrograms)
        check(program.window, program.object, program.event, program.text);
    std::set<std::string> missing;
    // Every class in the catalogue must have had a built-in called; missing is compared with an
    // empty set so a failure lists the unused classes by name.
    for (const auto& cls : library::readBuiltInCatalogue().classes) {
        if (!usedClasses_.count(utf8(cls.name)))
            missing.insert(utf8(cls.name));
    }
    // Built-ins without an owner are recorded as (global) and checked on their own.
    EXPECT_TRUE(usedClasses_.count("(global)"));
    EXPECT_EQ(missing, std::set<std::string>{});
}

TEST_F(CataloguePrograms, WrongUsesReportTheirCodes) {
    // Each wrong use with the codes its line reports: a call that fails inside an
    // assignment also fails the assignment (17).
    struct Case {
        const char* text;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"대화창보여(\"?\", \"제목\", ㄷㅇ질문, ㄷㅂ예아니오);", {0}},
        {"대화창보여(\"?\", \"제목\", ㄷㅇ질문, ㄷㅂ확인);", {0}},
        {"대화창보여(\"?\", \"제목\", ㄷㅇ질문, ㄷㅇ질문);", {19}},
        {"대화창보여(\"?\", \"제목\", 32, ㄷㅂ확인);", {19}},
        {"기록.내용.추가(3);", {19}},
        {"기록.내용.삽입(\"첫줄\", 0);", {19}},
        {"실수: n; n := 기록.내용.추가(\"줄\");", {22, 17}},
        {"실수: n; n := 삑소리내;", {22, 17}},
        {"결과표시.없는속성 := 1;", {38}},
        {"기록.내용.없는함수;", {38}},
        {"계산기.활성화 := 참;", {40}},
        {"결과표시.제목 := 3;", {40}},
        {"문자: s; s := 현재시간;", {40}},
        {"기록.내용.추가;", {13}},
        {"대화창보여;", {13}},
        {"화면커서 1;", {11}},
        {"입력1.문자 \"가\";", {8}},
        {"실수: t; t := 현재시간();", {8, 17}},
        {"삑소리내 삑소리내;", {8}},
    };
    // Every case is checked as the calculator button's click; the expected codes are compared in
    // order, and {0} means one line of no listed message, the pass line.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(codes("계산기", "계산버튼", kClicked, text), expected) << text;
}

TEST_F(CataloguePrograms, GlobalPropertiesReadAsTheirTypeAndIgnoreAssignments) {
    EXPECT_EQ(codes("계산기", "계산버튼", kClicked, "실수: x; x := 화면폭;"), std::vector<int>{0});
    // Assigning a number to the global property checks clean, with no error for writing to it.
    EXPECT_EQ(codes("계산기", "계산버튼", kClicked, "화면폭 := 100;"), std::vector<int>{0});
    // A value of the wrong type still reports 40, the same code as 결과표시.제목 := 3 among the wrong
    // uses.
    EXPECT_EQ(codes("계산기", "계산버튼", kClicked, "화면폭 := \"넓게\";"), std::vector<int>{40});
}

TEST_F(CataloguePrograms, OpenDialogFilesIsACallWithoutArguments) {
    // 파일들 is read with neither parentheses nor arguments and stored in a string-list variable, and
    // the text checks clean.
    EXPECT_EQ(codes("보기창", "열기메뉴", kClicked, "ㅎ문자열: 목록; 목록 := 열기창1.파일들;"), std::vector<int>{0});
}

} // namespace
} // namespace hanu::test
