// Checking runs: a project file's command part, the shared checker, nesting limits and
// arbitrary bytes.
#include "fixture.h"

#include "script/events.h"
#include "support/cp949.h"

#include <gtest/gtest.h>

#include <random>

namespace hanu::script::test {
namespace {

using hanu::test::cp949;
using hanu::test::utf8;

// The project model opens a project by running its file's command part through the
// shared checker; _창읽어 then loads each window through the callback the model installs.
// Here the callback adds the window to the in-memory project.
class WindowLoader {
public:
    // The result of SetCallback is kept in installed. The lambda captures this, so the loader must
    // outlive every check that may call _창읽어.
    WindowLoader(MemoryProject& project, TMethodList& methods) : project_(project) {
        installed = methods.SetCallback(cp949("_창읽어"), [this](ScriptObject*, TMethodArgs& args,
                                                                 TToken& result) { Load(args[0], result); });
    }
    bool installed = false;
    // Each requested file name in UTF-8, in call order, repeats included.
    std::vector<std::string> requested;

private:
    // Takes the window name from the part before the first '.'. It reuses a window already in the
    // project, so loading a file twice adds no second window. For the missing file result stays
    // kTypeNone. Otherwise result carries kTypeWindow, the window object and its handle.
    void Load(const Value& fileName, TToken& result) {
        result.kind = kTypeNone;
        const std::string file = fileName.toText();
        requested.push_back(utf8(file));
        if (file == cp949("없는창.qvw"))
            return; // the file does not exist
        const std::string name = file.substr(0, file.find('.'));
        ScriptObject* window = project_.findWindow(name);
        if (window == nullptr)
            window = &project_.addWindow(name);
        result.kind = kTypeWindow;
        result.item = window;
        result.value = Value(window->handle());
    }

    MemoryProject& project_;
};

TEST(ProjectFile, CommandPartNamesTheProjectAndLoadsItsWindows) {
    CheckerFixture fixture;
    WindowLoader loader(fixture.project, fixture.system.methods);
    ASSERT_TRUE(loader.installed);
    const std::string commands = cp949(withCrLf("_프로젝트명: \"예제\";\n"
                                                "_창읽어(\"창3.qvw\");\n"
                                                "_창읽어(\"없는창.qvw\");\n"
                                                "_창읽어(\"창3.qvw\");\n"));
    // Reports are dropped until the first ClearErrors, so the list is cleared before the check.
    fixture.system.errors.ClearErrors();
    EXPECT_TRUE(fixture.system.Check(ProjectFileCheck(commands)));
    EXPECT_EQ(utf8(fixture.project.projectName()), "예제");
    // The check passes with no errors although one file is missing, and both requests for 창3 reach
    // the callback.
    EXPECT_EQ(loader.requested, (std::vector<std::string>{"창3.qvw", "없는창.qvw", "창3.qvw"}));
    EXPECT_NE(fixture.project.findWindow(cp949("창3")), nullptr);
    EXPECT_TRUE(fixture.system.errors.empty());
}

TEST(ProjectFile, ErrorsBeforeTheFirstClearAreNotShown) {
    CheckerFixture fixture;
    // The ':' after _프로젝트명 is missing, so the check fails. The list was never cleared, though, so
    // no line shows.
    EXPECT_FALSE(fixture.system.Check(ProjectFileCheck(cp949(withCrLf("_프로젝트명 \"x\";")))));
    EXPECT_TRUE(fixture.system.errors.empty());
}

TEST(SharedChecker, GlobalsAreClearedBeforeTheInitialisationCommands) {
    CheckerFixture fixture;
    fixture.system.errors.ClearErrors();
    // Each InitCommandsCheck empties the globals first, so 합계 from the first run is gone after the
    // second.
    EXPECT_TRUE(fixture.system.Check(InitCommandsCheck(cp949("실수: 합계;"))));
    EXPECT_NE(fixture.system.globals.find(cp949("합계")), nullptr);
    EXPECT_TRUE(fixture.system.Check(InitCommandsCheck(cp949("문자: 이름;"))));
    EXPECT_EQ(fixture.system.globals.find(cp949("합계")), nullptr);
    EXPECT_NE(fixture.system.globals.find(cp949("이름")), nullptr);
}

TEST(SharedChecker, LocalsAndLabelsDoNotLeakBetweenEventTexts) {
    CheckerFixture fixture;
    // The second text sees neither the variable a nor the label 처음 from the first, so both of its
    // lines report an unknown name.
    EXPECT_EQ(fixture.check("실수: a;\n처음: a := 1;"), (std::vector<std::string>{"<<문법검사 합격>>"}));
    EXPECT_EQ(fixture.check("a := 1;\n처음 가라;"),
              (std::vector<std::string>{"알려지지않은 명령어(변수)입니다<<창1.버튼1(클릭했을때)의 1번째줄명령>>",
                                        "알려지지않은 명령어(변수)입니다<<창1.버튼1(클릭했을때)의 2번째줄명령>>"}));
}

std::string repeat(const std::string& piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

// Deep nesting is reported as error 12 ("문법에러가 발생하였습니다") instead of exhausting
// the stack.
TEST(Nesting, DeepNestingIsASyntaxError) {
    const std::string line1 = "문법에러가 발생하였습니다<<창1.버튼1(클릭했을때)의 1번째줄명령>>";
    const std::string line2 = "문법에러가 발생하였습니다<<창1.버튼1(클릭했을때)의 2번째줄명령>>";
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"만일 (" + repeat("(", 5000) + "1 > 0" + repeat(")", 5000) + ") 나가;", line1},
        {repeat("만일 (참) { ", 3000) + repeat("}", 3000), line1},
        {"실수: a;\na := " + repeat("문자길이(수문(", 2000) + "1" + repeat("))", 2000) + ";", line2},
        {"실수: a[2];\na[" + repeat("a[", 3000) + "1" + repeat("]", 3001) + " := 1;", line2},
        {repeat("반복 ", 5000) + "나가;", line1},
    };
    for (const auto& [text, expected] : texts) {
        CheckerFixture fixture;
        // Only membership is checked, since further lines may follow the nesting error.
        const auto lines = fixture.check(text);
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end())
            << text.substr(0, 40) << " gives " << lines.front();
    }
}

TEST(Nesting, PlainBlocksAndBracketedValuesNeedNoRecursion) {
    CheckerFixture fixture;
    // 20000 plain braces, and 5000 brackets around a lone value in a condition, pass. The
    // 5000-deep condition with a comparison above fails.
    EXPECT_EQ(fixture.check(repeat("{", 20000) + repeat("}", 20000)), (std::vector<std::string>{"<<문법검사 합격>>"}));
    EXPECT_EQ(fixture.check("만일 (" + repeat("(", 5000) + "참" + repeat(")", 5000) + ") 나가;"),
              (std::vector<std::string>{"<<문법검사 합격>>"}));
}

TEST(Nesting, DeepArithmeticBracketsNeedNoRecursion) {
    CheckerFixture fixture;
    // 20000 brackets in an arithmetic assignment pass, while 2000 nested function calls fail
    // above.
    EXPECT_EQ(fixture.check("실수: a;\na := " + repeat("(", 20000) + "1" + repeat(")", 20000) + ";"),
              (std::vector<std::string>{"<<문법검사 합격>>"}));
}

TEST(BadInput, ArbitraryBytesAreCheckedWithoutHarm) {
    // The fixed seed makes every run build the same 300 texts.
    std::mt19937 random(12345);
    // Keyword syllables and symbols, plus seven raw bytes. The explicit length keeps the NUL,
    // which would otherwise end the literal.
    const std::string alphabet = cp949("만일되풀이반복까지아니면문자실수진리부정그리고또는버튼1창1.제목글꼴(){}[];:=<>+-*/%\"#,가라처음: \r\n") +
                                 std::string("\x00\x80\xff\x81\x41!?", 7);
    CheckerFixture fixture;
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 200);
        for (int i = 0; i < length; ++i)
            text += random() % 4 == 0 ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
        // The event number is random too, from 0 to 255. Every check must leave at least one line
        // in the error list.
        fixture.system.Check(EventCheck(fixture.object("창1", "버튼1"), {cp949("창1"), cp949("버튼1")},
                                        static_cast<int>(random() % 256), text));
        ASSERT_FALSE(fixture.system.errors.empty());
    }
}

} // namespace
} // namespace hanu::script::test
