// The Markdown reference of the built-ins: written in the language's own words, and the
// committed page docs/catalogue.md is exactly what `hanuc catalogue` prints from the table.
#include "library/catalogue.h"
#include "library/catalogue_markdown.h"
#include "platform/codepage.h"
#include "support/paths.h"

#include <gtest/gtest.h>

namespace hanu::test {
namespace {

// The page in UTF-8: the table is rendered as CP949 text and converted, and both the committed
// file and the command's output are compared against this form.
std::string builtInPage() {
    return platform::codepage::cp949ToUtf8(library::catalogueMarkdown(library::readBuiltInCatalogue()));
}

bool contains(const std::string& page, const std::string& text) {
    return page.find(text) != std::string::npos;
}

TEST(CatalogueMarkdown, CommittedPageIsInStepWithTheTable) {
    // The whole file must equal the page, so even a missing or extra final line break fails.
    EXPECT_TRUE(readFileBytes(sourcePath("docs/catalogue.md")) == builtInPage())
        << "docs/catalogue.md is out of date: regenerate it with `hanuc catalogue > docs/catalogue.md`";
}

TEST(CatalogueMarkdown, HanucPrintsThePage) {
    // The command's output must be the same page byte for byte, with a zero exit code.
    const auto result = runCommand(hanucPath() + " catalogue");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.output == builtInPage());
    // An extra argument must make the command exit with 2; its error text goes to /dev/null to
    // keep the test output quiet.
    EXPECT_EQ(runCommand(hanucPath() + " catalogue extra 2>/dev/null").exitCode, 2);
}

TEST(CatalogueMarkdown, WritesEntriesInTheLanguagesOwnWords) {
    const auto page = builtInPage();
    const char* rows[] = {
        "| `대화창보여(문자, 문자, ㄷㅇ…, ㄷㅂ…)` | 함수 | 실수 |",
        "| `문자창보여(문자)` | 절차 |  |",
        "| `현재시간` | 함수 | 실수 |",
        "| `난수씨앗` | 속성 | 실수 |",
        "| `생성해(종류, 문자, 문자)` | 함수 | 종류 |",
        "| `제거해(ㅎ객체)` | 절차 |  |",
        "| `작업창소멸(문자)` | 함수 | (알리지 않음) |",
        "| `활성화` | 속성 | 진리 (읽기 전용) |",
        "| `종류` | 속성 | ㅅㅂ… (읽기 전용) |",
        "| `연결종류` | 속성 | 실수 (읽으면 문자) |",
        "| `객체들(실수)` | 함수 | 객체 |",
        "| `수평스크롤` | 속성 | TControlScrollBar |",
        "| `표양식` | 속성 | 표양식 |",
        "| `그려(실수, 실수, ㅎ비트맵)` | 절차 |  |",
        "| `추가(문자)` | 절차 |  |",
        "### TQVForm (`ㅎ창`): 멤버 58개",
        "### TQVOSDialog: 멤버 12개",
        "### `ㄷㅇ…` (1226): 5개",
        "| `ㅇㅊ음각` | \"ㅇㅊ음각\" |",
        "| `HKEY_CLASSES_ROOT` | -2147483648 |",
        "| `ㅎ질의` | 2127 |",
    };
    // Each row is looked for as a plain substring of the UTF-8 page, and a missing row is named in
    // the failure.
    for (const char* row : rows)
        EXPECT_TRUE(contains(page, row)) << row;
}

} // namespace
} // namespace hanu::test
