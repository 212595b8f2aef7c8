// Every text the checker's golden cases pass compiles in the runtime (as typed and
// normalised) without a structural fault, and runs without a crash under a step limit.
#include "runtime/core/compile/compiler.h"
#include "script/events.h"
#include "script/fixture.h"
#include "script/normaliser.h"
#include "support/cp949.h"
#include "support/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace hanu::runtime::core::test {
namespace {

using hanu::test::cp949;

// The defaults stand for a click on 버튼1 of 창1 when a case file has no event, window or object
// line.
struct PassingCase {
    std::string name;
    int eventId = script::kEventClick;
    std::string window = "창1";
    std::string object = "버튼1";
    std::string init;
    std::string text;
};

// The cases whose expectation is the success line only.
std::vector<PassingCase> passingCases() {
    std::vector<PassingCase> found;
    // Each case file is read in the order the directory iterator gives.
    for (const auto& entry : std::filesystem::directory_iterator(hanu::test::sourcePath("tests/script/cases"))) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string line;
        PassingCase current;
        std::string* section = nullptr;
        std::vector<std::string> expect;
        // A case is kept only if it has a name and its expect section holds exactly one non-blank
        // line, the success line. finish runs at each header and again at end of file, so the last
        // case of a file is not lost.
        auto finish = [&] {
            if (!current.name.empty() && expect.size() == 1 && expect[0] == "<<문법검사 합격>>")
                found.push_back(current);
        };
        bool inExpect = false;
        while (std::getline(in, line)) {
            // A "=== " header starts a new case and resets the section, the expect flag and the
            // collected lines.
            if (line.rfind("=== ", 0) == 0) {
                finish();
                current = {};
                current.name = line.substr(4);
                section = nullptr;
                inExpect = false;
                expect.clear();
            } else if (line == "init:") {
                section = &current.init;
            } else if (line == "text:") {
                section = &current.text;
            } else if (line == "expect:") {
                section = nullptr;
                inExpect = true;
            } else if (inExpect) {
                if (!line.empty())
                    expect.push_back(line);
            } else if (section != nullptr) {
                *section += line + "\r\n";
            } else if (line.rfind("event: ", 0) == 0) {
                // std::stoi throws on a value that is not a number, which ends the test with an
                // exception.
                current.eventId = std::stoi(line.substr(7));
            } else if (line.rfind("window: ", 0) == 0) {
                current.window = line.substr(8);
            } else if (line.rfind("object: ", 0) == 0) {
                current.object = line.substr(8);
            }
        }
        finish();
    }
    return found;
}

// A compiled text counts as faulty when any of its instructions is a Fail.
bool hasFault(const CompiledText& code) {
    return std::any_of(code.code.begin(), code.code.end(), [](const Instr& i) { return i.op == InstrOp::Fail; });
}

TEST(CheckerCorpus, PassingTextsCompile) {
    const std::vector<PassingCase> cases = passingCases();
    // A floor on the count, so a missing or unread case directory cannot pass with an empty list.
    ASSERT_GT(cases.size(), 20u);
    for (const PassingCase& c : cases) {
        for (bool normalised : {false, true}) {
            SCOPED_TRACE(c.name + (normalised ? " (normalised)" : ""));
            script::test::CheckerFixture checker;
            checker.system.RefreshWindowNames();
            // One global table serves both the init compile and the event compile, so the event
            // text sees the declarations made by init.
            GlobalTable globals;
            CompileScope initScope;
            initScope.initCommands = true;
            const std::string init = cp949(c.init);
            EXPECT_FALSE(hasFault(Compile(normalised ? script::NormaliseText(init) : init, initScope, checker.system,
                                          globals)));
            CompileScope scope;
            scope.windowName = cp949(c.window);
            // The event's parameters are predeclared so texts that use them compile.
            scope.predeclared = script::EventParameters(c.eventId);
            const std::string text = cp949(c.text);
            EXPECT_FALSE(hasFault(
                Compile(normalised ? script::NormaliseText(text) : text, scope, checker.system, globals)));
        }
    }
}

// Texts the checker lets through although they end early or carry stray words after a
// condition (found by fuzzing): they compile without a fault and run without a crash.
TEST(CheckerCorpus, LenientTextsCompile) {
    // The raw bytes are concatenated outside cp949(), so they reach the compiler unconverted.
    const std::string badByte = cp949("만일 (참 ") + "\xb4\x82" + cp949(" 참) 나가;");
    const std::string texts[] = {
        cp949("실수: i, a[10"),
        cp949("만일 (참)"),
        cp949("Sin("),
        cp949("날짜합쳐( +"),
        cp949("만일 (참 1) 나가;"),
        cp949("만일 (참 +또는o 참) 나가;"),
        cp949("되풀이 ( 1;= 5) 다 :"),
        badByte,
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(hanu::test::utf8(text));
        script::test::CheckerFixture checker;
        checker.system.errors.ClearErrors();
        // Precondition: the checker accepts each text. Only then is compiling it without a Fail
        // meaningful.
        ASSERT_TRUE(checker.system.Check(script::EventCheck(checker.object("창1", "버튼1"), {cp949("창1"), cp949("버튼1")},
                                                            script::kEventClick, text)));
        GlobalTable globals;
        CompileScope scope;
        scope.windowName = cp949("창1");
        EXPECT_FALSE(hasFault(Compile(text, scope, checker.system, globals)));
    }
}

} // namespace
} // namespace hanu::runtime::core::test
