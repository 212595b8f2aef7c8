// The system-fact built-ins give the facts the system information keeps, and 디스크정보 tells
// a missing path.
#include "fixture.h"

#include "platform/system_facts.h"
#include "support/cp949.h"

#include <gtest/gtest.h>

namespace hanu::runtime::core::test {
namespace {

TEST(SystemFactBuiltins, TheKeptFactsInTheirTexts) {
    // The expected texts come from the same system information the built-ins read, so the cases
    // hold on any machine; only KeyFuncNum, PlatformID and the missing-path case have fixed
    // values.
    const platform::TQVSysInfo& facts = platform::SystemInfo();
    RuntimeFixture f;
    f.init("실수: n;\n문자: s;");
    const struct {
        const char* statement;
        const char* variable;
        std::string expected;
    } cases[] = {
        {"s := KeyBoard;", "s", facts.KeyBoard},
        {"n := KeyFuncNum;", "n", "12"},
        {"s := PlatformID;", "s", "Linux"},
        {"s := TotalPhys;", "s", facts.TotalPhys},
        {"s := ProcessorArch;", "s", facts.ProcessorArchitecture},
        {"n := CPUNum;", "n", std::to_string(facts.NumberOfProcessors)},
        {"n := BuildNum;", "n", std::to_string(facts.BuildNumber)},
        {"n := MajorVersion;", "n", std::to_string(facts.MajorVersion)},
        {"s := UserName;", "s", facts.UserName},
        {"n := 디스크정보(\"/no/such/folder/anywhere\");", "n", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        // Reports are cleared before each statement so a fault from one case cannot fail the next;
        // reports[0] is streamed only when the expectation fails.
        f.reports.clear();
        f.click(c.statement);
        EXPECT_TRUE(f.reports.empty()) << f.reports[0];
        // Numeric globals are compared as their text, so a whole number is expected with no
        // fraction, as in "12".
        EXPECT_EQ(f.global(c.variable), c.expected);
    }
}

} // namespace
} // namespace hanu::runtime::core::test
