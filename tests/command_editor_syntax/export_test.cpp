// The document formats against golden files, and the save dialog's naming rule.
#include "editors/command_editor/syntax/highlight_export.h"

#include "support/paths.h"

#include <gtest/gtest.h>

namespace hanu::editors::syntax {
namespace {

const std::vector<std::string> kLines = {
    "// 인사 <하기>",
    "만일(이름 = \"a&b\") { 창1.제목 := #13 + $1F; }",
    "",
    "\t{\\}",
};

std::string Golden(const std::string& name) {
    return test::readFileBytes(test::sourcePath("tests/command_editor_syntax/golden/" + name));
}

TEST(Export, FormatsMatchGoldenFiles) {
    EXPECT_EQ(ExportHtml(kLines, "\"창1.단추1\" :   클릭했을때"), Golden("source.htm"));
    EXPECT_EQ(ExportRtf(kLines), Golden("source.rtf"));
    EXPECT_EQ(ExportText(kLines), Golden("source.txt"));
}

TEST(Export, RtfEscapesCharactersBeyondTheBasicPlane) {
    EXPECT_NE(ExportRtf(std::vector<std::string>{"\xF0\x9F\x98\x80"}).find("\\u-10179?\\u-8704?"), std::string::npos);
}

TEST(Export, FilterChoosesFormatAndExtension) {
    struct Case {
        const char* chosen;
        int filter;
        const char* expected;
    };
    const Case cases[] = {
        {"/tmp/Source", 1, "/tmp/Source.htm"},
        {"/tmp/Source.txt", 2, "/tmp/Source.rtf"},
        {"/tmp/a.b/Source", 3, "/tmp/a.b/Source.txt"},
        {"/tmp/x.html", 1, "/tmp/x.htm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameForFormat(c.chosen, FormatOfFilter(c.filter)), c.expected) << c.chosen;
}

} // namespace
} // namespace hanu::editors::syntax
